// Conversions between the platform's types and Qt's, and the program fonts
// as Qt fonts.
#pragma once

#include "platform/dialog_template.h"
#include "platform/draw_context.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

class QWidget;

QString To_QString(std::string_view windows1252);
std::string From_QString(const QString& text);
inline QColor To_QColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}
inline QRect To_QRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
inline Rect From_QRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Program font nFont at its current height: bold Liberation Sans, Serif or
// Mono, sized so that a line (ascent + descent) is the font's cell height.
QFont Program_QFont(int nFont);
// The dialog font and its base units.
QFont Dialog_QFont();
DIALOG_UNITS Dialog_Base_Units();

// Qt's alignment and text flags for TEXT_FORMAT flags, and the text as drawn
// (a single line has its line breaks turned to blanks).
int Qt_Text_Flags(uint32_t format);
QString Text_For_Format(std::string_view text, uint32_t format);
// The Qt cursor of a cursor kind (CURSOR_KIND of platform/page.h).
Qt::CursorShape Cursor_Shape(int kind);
// The work area of the screen a window is on (the primary screen when there
// is no window).
Rect Work_Area(const QWidget* pWindow);

// A caption with its "&" accelerator marks removed ("&&" stays one "&").
QString Without_Mnemonics(const QString& text);
