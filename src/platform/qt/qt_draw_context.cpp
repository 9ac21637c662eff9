/*
 * Draws text, fills, frames, lines and pictures with whichever QPainter is set at the moment, and
 * measures text with font metrics alone. Drawing calls do nothing while the painter is null, but
 * Measure_Text still answers then. Draw_Text and Measure_Text take the font and the prepared
 * string from the same helpers, so that a measured box fits the text drawn in it.
 */
#include "platform/qt/qt_draw_context.h"

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/qt/qt_support.h"

#include <QFontMetrics>
#include <QImage>
#include <climits>

namespace {

QFont Selected_QFont(int nFont) {
    return nFont == DIALOG_FONT ? Dialog_QFont() : Program_QFont(nFont);
}

} // namespace

void Qt_Draw_Context::Draw_Text(std::string_view text, const Rect& box, uint32_t format) {
    if (!m_pPainter || text.empty()) return;
    const QFont font = Selected_QFont(Selected_Font());
    QString s = Text_For_Format(text, format);
    // The ellipsis is cut in here, against the box width, and only for single-line text; wrapped
    // text is never shortened.
    if ((format & TEXT_END_ELLIPSIS) && (format & TEXT_SINGLE_LINE)) {
        s = QFontMetrics(font).elidedText(s, Qt::ElideRight, box.Width());
    }
    m_pPainter->setFont(font);
    m_pPainter->setPen(To_QColor(Text_Colour()));
    m_pPainter->drawText(To_QRect(box), Qt_Text_Flags(format), s);
}

Rect Qt_Draw_Context::Measure_Text(std::string_view text, const Rect& box, uint32_t format) {
    if (text.empty()) return {box.left, box.top, box.left, box.top};
    const QFontMetrics metrics(Selected_QFont(Selected_Font()));
    // TEXT_SINGLE_LINE overrides TEXT_WORD_BREAK: only wrapping text is held to the box width,
    // other text is measured as if there were no right edge.
    const bool bWrap = (format & TEXT_WORD_BREAK) && !(format & TEXT_SINGLE_LINE);
    const int flags = Qt_Text_Flags(format & (TEXT_WORD_BREAK | TEXT_SINGLE_LINE | TEXT_EXPAND_TABS));
    const QRect area(0, 0, bWrap ? box.Width() : INT_MAX / 4, INT_MAX / 4);
    const QRect used = metrics.boundingRect(area, flags, Text_For_Format(text, format));
    // Only the size is taken from Qt and anchored at the box's corner: text 50 by 12 in a box at
    // left 10 gives left 10, right 60.
    return {box.left, box.top, box.left + used.width(), box.top + used.height()};
}

void Qt_Draw_Context::Fill_Rect(const Rect& rect, Colour colour) {
    if (m_pPainter) m_pPainter->fillRect(To_QRect(rect), To_QColor(colour));
}

void Qt_Draw_Context::Frame_Rect(const Rect& rect, Colour colour, int32_t width) {
    if (!m_pPainter || width <= 0) return;
    const QColor c = To_QColor(colour);
    const QRect r = To_QRect(rect);
    m_pPainter->fillRect(QRect(r.left(), r.top(), r.width(), width), c);
    // QRect::bottom() and right() name the last pixel inside, hence the + 1: at x 10 with width
    // 20, right() is 29, and a frame of 2 starts at 28.
    m_pPainter->fillRect(QRect(r.left(), r.bottom() + 1 - width, r.width(), width), c);
    m_pPainter->fillRect(QRect(r.left(), r.top(), width, r.height()), c);
    m_pPainter->fillRect(QRect(r.right() + 1 - width, r.top(), width, r.height()), c);
}

void Qt_Draw_Context::Draw_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                                int32_t width) {
    if (!m_pPainter) return;
    m_pPainter->setPen(QPen(To_QColor(colour), width));
    m_pPainter->drawLine(x1, y1, x2, y2);
}

void Qt_Draw_Context::Draw_Picture(const Picture& picture, const Rect& dest, const Rect& source) {
    if (!m_pPainter || picture.Empty()) return;
    // The QImage only refers to the picture's pixels, which is enough because it does not outlive
    // this call.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                       picture.width * 4, QImage::Format_RGB32);
    m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_pPainter->drawImage(To_QRect(dest), image, To_QRect(source));
}
