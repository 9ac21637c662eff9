// The headless back end: records every message and progress step, and answers
// questions from a script (tests) or with a default (the command line).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Recorded_Message {
    std::string title;
    std::string text;
    MESSAGE_BUTTONS buttons;
};

class Headless_Platform : public Platform_Backend {
  public:
    int Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                    MESSAGE_ICON icon) override;
    void Progress_Opened(const std::string& caption, int32_t maximum) override;
    void Progress_Changed(const std::string& label, int32_t position) override;
    void Progress_Closed() override;
    int64_t Seconds_Since_1970() override;

    // Answers given to the next questions, in order; when the script is empty
    // a question is answered with its first button (OK or Yes).
    void Script_Answers(std::initializer_list<int> answers) { m_Answers.insert(m_Answers.end(), answers); }
    // A fixed clock for reproducible logs (0: the real clock).
    void Set_Clock(int64_t seconds) { m_Clock = seconds; }
    // When set, messages are also printed to standard error (the command line).
    void Set_Echo(bool bEcho) { m_bEcho = bEcho; }
    void Clear();

    std::vector<Recorded_Message> messages;
    std::vector<std::string> progressCaptions;
    std::vector<std::string> progressLabels;
    int progressOpen = 0;

  private:
    std::deque<int> m_Answers;
    int64_t m_Clock = 0;
    bool m_bEcho = false;
};
