// A drawing surface in pixels: the main window's client area (or its back
// buffer), an owner-drawn dialog control, or a list item. Both back ends
// implement it; screens and pages draw through it and never see the toolkit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct Picture;

// Rectangles are left, top, right, bottom; right and bottom lie just outside.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Moved(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A length on a design grid of gridSize units shown at size pixels:
// Mul_Div(v, size, gridSize), v itself when the two sizes are equal.
int32_t Scale_To_Size(int32_t v, int32_t gridSize, int32_t size);
// A rectangle on a gridWidth x gridHeight design grid shown on a surface of
// width x height pixels, each axis on its own.
Rect Scale_Rect(const Rect& r, int32_t gridWidth, int32_t gridHeight, int32_t width, int32_t height);

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour BLACK{0, 0, 0};
inline constexpr Colour WHITE{255, 255, 255};

// Text format flags. Text is never scanned for '&' prefixes: an ampersand in
// a team or player name is drawn as it stands.
enum TEXT_FORMAT : uint32_t {
    TEXT_LEFT = 0x0,
    TEXT_CENTRE = 0x1,
    TEXT_RIGHT = 0x2,
    TEXT_VCENTRE = 0x4, // also centres several lines as a block
    TEXT_BOTTOM = 0x8,
    TEXT_WORD_BREAK = 0x10,
    TEXT_SINGLE_LINE = 0x20, // line breaks are drawn as blanks
    TEXT_EXPAND_TABS = 0x40,
    TEXT_NO_CLIP = 0x100,
    TEXT_END_ELLIPSIS = 0x8000,
};

// Program font numbers are 0..9 (platform/fonts.h). Text is Windows-1252.
class Draw_Context {
  public:
    virtual ~Draw_Context() = default;

    // The surface's size in pixels.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    // The selected program font and text colour, used by the text calls.
    void Select_Font(int nFont) { m_nFont = nFont; }
    int Selected_Font() const { return m_nFont; }
    void Set_Text_Colour(Colour colour) { m_TextColour = colour; }
    Colour Text_Colour() const { return m_TextColour; }

    // Draws text into a box with the selected font and colour.
    virtual void Draw_Text(std::string_view text, const Rect& box, uint32_t format) = 0;
    // The rectangle the text would take: left and top of the box, right and
    // bottom grown or shrunk to the text (lines wrap at the box's width with
    // TEXT_WORD_BREAK).
    virtual Rect Measure_Text(std::string_view text, const Rect& box, uint32_t format) = 0;

    virtual void Fill_Rect(const Rect& rect, Colour colour) = 0;
    // An outline of the given width drawn inside the rectangle.
    virtual void Frame_Rect(const Rect& rect, Colour colour, int32_t width) = 0;
    virtual void Draw_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) = 0;
    // Stretches the source rectangle of the picture onto the destination.
    virtual void Draw_Picture(const Picture& picture, const Rect& dest, const Rect& source) = 0;

    // Saves and restores the selected font and text colour (nested).
    void Save_State();
    void Restore_State();

  private:
    struct STATE {
        int nFont;
        Colour textColour;
    };
    int m_nFont = 0;
    Colour m_TextColour = BLACK;
    std::vector<STATE> m_Saved;
};
