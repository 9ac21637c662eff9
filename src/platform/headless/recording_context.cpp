/*
 * Stands in for a real drawing surface: each drawing call becomes one entry in a list, in call
 * order, and nothing is painted. Measuring adds no entry; it breaks the text into lines and
 * multiplies by the fixed character width and font height, so results don't depend on installed
 * fonts. Colour and font are stored with each text call, so later selections leave earlier entries
 * unchanged.
 */
#include "platform/headless/recording_context.h"

#include "platform/fonts.h"
#include "platform/picture.h"

namespace {

// Half the font height, rounded up: a height of 13 gives 7.
int32_t Char_Width(int nFont) {
    return (Program_Font_Height(nFont) + 1) / 2;
}

// The lines the text takes: split at line breaks (unless single-line) and,
// with word breaks, wrapped greedily at the width.
std::vector<std::string> Lay_Out_Lines(std::string_view text, int32_t width, uint32_t format, int nFont) {
    std::vector<std::string> lines;
    // Empty text takes no lines and so measures zero high; the loop below would otherwise add one
    // empty line.
    if (text.empty()) return lines;
    const bool bSingle = format & TEXT_SINGLE_LINE;
    const bool bWrap = (format & TEXT_WORD_BREAK) && !bSingle;
    std::size_t start = 0;
    // The test includes the end of the text, so a trailing line break adds an empty last line:
    // "a\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = bSingle ? std::string_view::npos : text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!bWrap) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size()) {
                std::size_t blank = paragraph.find(' ', pos);
                if (blank == std::string_view::npos) blank = paragraph.size();
                const std::string_view word = paragraph.substr(pos, blank - pos);
                const std::string candidate =
                    line.empty() ? std::string(word) : line + " " + std::string(word);
                // With characters 7 wide and a width of 40, "ab cd ef" breaks before "ef": "ab cd"
                // takes 35, the whole 56. A word too wide by itself stays whole on its own line,
                // since an empty line is never broken.
                if (!line.empty() && Headless_Text_Width(candidate, nFont) > width) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = candidate;
                }
                pos = blank + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

int32_t Headless_Text_Width(std::string_view line, int nFont) {
    int32_t chars = 0;
    for (char c : line) chars += c == '\t' ? 8 : 1;
    return chars * Char_Width(nFont);
}

void Recording_Context::Draw_Text(std::string_view text, const Rect& box, uint32_t format) {
    calls.push_back({DRAW_TEXT, box, std::string(text), Text_Colour(), Selected_Font(), format, 0, {}});
}

// Only the box's width and top left corner matter. The result may be wider than the box when a
// line cannot be broken.
Rect Recording_Context::Measure_Text(std::string_view text, const Rect& box, uint32_t format) {
    const std::vector<std::string> lines = Lay_Out_Lines(text, box.Width(), format, Selected_Font());
    int32_t width = 0;
    for (const std::string& line : lines) {
        const int32_t w = Headless_Text_Width(line, Selected_Font());
        if (w > width) width = w;
    }
    const int32_t height = static_cast<int32_t>(lines.size()) * Program_Font_Height(Selected_Font());
    return {box.left, box.top, box.left + width, box.top + height};
}

void Recording_Context::Fill_Rect(const Rect& rect, Colour colour) {
    calls.push_back({DRAW_FILL, rect, {}, colour, 0, 0, 0, {}});
}

void Recording_Context::Frame_Rect(const Rect& rect, Colour colour, int32_t width) {
    calls.push_back({DRAW_FRAME, rect, {}, colour, 0, 0, width, {}});
}

void Recording_Context::Draw_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                                  int32_t width) {
    calls.push_back({DRAW_LINE, {x1, y1, x2, y2}, {}, colour, 0, 0, width, {}});
}

void Recording_Context::Draw_Picture(const Picture& picture, const Rect& dest, const Rect& source) {
    // Only the name is kept, not the pixels.
    calls.push_back({DRAW_PICTURE, dest, picture.name, {}, 0, 0, 0, source});
}

std::vector<DRAW_CALL> Recording_Context::Calls_Of(DRAW_KIND kind) const {
    std::vector<DRAW_CALL> result;
    for (const DRAW_CALL& call : calls) {
        if (call.kind == kind) result.push_back(call);
    }
    return result;
}

// The pointer leads into the call list, so recording another call or clearing the list can
// invalidate it.
const DRAW_CALL* Recording_Context::Find_Text(std::string_view text) const {
    for (const DRAW_CALL& call : calls) {
        if (call.kind == DRAW_TEXT && call.text == text) return &call;
    }
    return nullptr;
}
