// A drawing context that draws nothing and records every call with its
// coordinates, for tests to assert on. Text is measured with fixed metrics:
// every character (a tab: eight) is (font height + 1) / 2 pixels wide and a
// line is the font's height high.
#pragma once

#include "platform/draw_context.h"

#include <string>
#include <string_view>
#include <vector>

enum DRAW_KIND : int { DRAW_TEXT, DRAW_FILL, DRAW_FRAME, DRAW_LINE, DRAW_PICTURE };

struct DRAW_CALL {
    DRAW_KIND kind;
    Rect rect;           // the box, rectangle or destination; a line's two ends as left, top, right, bottom
    std::string text;    // the text, or the picture's name
    Colour colour;       // text, fill, frame or line colour
    int nFont = 0;       // text
    uint32_t format = 0; // text
    int32_t width = 0;   // frame and line width
    Rect source;         // picture
};

class Recording_Context : public Draw_Context {
  public:
    Recording_Context(int32_t width, int32_t height) : m_Width(width), m_Height(height) {}

    int32_t Width() const override { return m_Width; }
    int32_t Height() const override { return m_Height; }
    void Draw_Text(std::string_view text, const Rect& box, uint32_t format) override;
    Rect Measure_Text(std::string_view text, const Rect& box, uint32_t format) override;
    void Fill_Rect(const Rect& rect, Colour colour) override;
    void Frame_Rect(const Rect& rect, Colour colour, int32_t width) override;
    void Draw_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override;
    void Draw_Picture(const Picture& picture, const Rect& dest, const Rect& source) override;

    std::vector<DRAW_CALL> calls;
    // The calls of one kind, in order.
    std::vector<DRAW_CALL> Calls_Of(DRAW_KIND kind) const;
    // The first text call drawing exactly this text, or nullptr.
    const DRAW_CALL* Find_Text(std::string_view text) const;
    void Clear() { calls.clear(); }

  private:
    int32_t m_Width;
    int32_t m_Height;
};

// The fixed metrics: the width of one line of text in a font.
int32_t Headless_Text_Width(std::string_view line, int nFont);
