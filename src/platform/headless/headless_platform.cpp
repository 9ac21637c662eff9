#include "platform/headless/headless_platform.h"

#include <cstdio>

int Headless_Platform::Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                                   MESSAGE_ICON) {
    messages.push_back({title, text, buttons});
    if (m_bEcho) std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    if (!m_Answers.empty()) {
        int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    return (buttons == MB_YES_NO || buttons == MB_YES_NO_CANCEL) ? ID_YES : ID_OK;
}

void Headless_Platform::Progress_Opened(const std::string& caption, int32_t) {
    progressCaptions.push_back(caption);
    ++progressOpen;
}

void Headless_Platform::Progress_Changed(const std::string& label, int32_t) { progressLabels.push_back(label); }

void Headless_Platform::Progress_Closed() {
    if (progressOpen > 0) --progressOpen;
}

int64_t Headless_Platform::Seconds_Since_1970() {
    return m_Clock ? m_Clock : Platform_Backend::Seconds_Since_1970();
}

void Headless_Platform::Clear() {
    messages.clear();
    progressCaptions.clear();
    progressLabels.clear();
    progressOpen = 0;
    m_Answers.clear();
}
