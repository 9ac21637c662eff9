// The drawing context over a QPainter: the window, the back buffer, an
// owner-drawn control or list row, or an offscreen picture.
#pragma once

#include "platform/draw_context.h"

#include <QPainter>

class Qt_Draw_Context : public Draw_Context {
  public:
    Qt_Draw_Context(QPainter* pPainter, int32_t width, int32_t height)
        : m_pPainter(pPainter), m_Width(width), m_Height(height) {}

    // The back buffer's context keeps its identity while its painter comes and goes.
    void Set_Painter(QPainter* pPainter) { m_pPainter = pPainter; }
    void Set_Size(int32_t width, int32_t height) {
        m_Width = width;
        m_Height = height;
    }

    int32_t Width() const override { return m_Width; }
    int32_t Height() const override { return m_Height; }
    void Draw_Text(std::string_view text, const Rect& box, uint32_t format) override;
    Rect Measure_Text(std::string_view text, const Rect& box, uint32_t format) override;
    void Fill_Rect(const Rect& rect, Colour colour) override;
    void Frame_Rect(const Rect& rect, Colour colour, int32_t width) override;
    void Draw_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override;
    void Draw_Picture(const Picture& picture, const Rect& dest, const Rect& source) override;

  private:
    QPainter* m_pPainter;
    int32_t m_Width;
    int32_t m_Height;
};
