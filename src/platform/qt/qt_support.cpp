/*
 * Carries the platform's text, fonts, drawing flags, cursors and screen area over into Qt's types.
 * Text passes one character at a time through the Windows-1252 table, in both directions. Program
 * fonts are measured, rescaled and then kept in a cache, while the dialog font has a fixed pixel
 * size from which the dialog units are worked out once.
 */
#include "platform/qt/qt_support.h"

#include "base/arithmetic.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "platform/text_encoding.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <map>
#include <tuple>

namespace {

constexpr int DIALOG_FONT_PIXELS = 11;

const char* Family(FONT_FACE face) {
    switch (face) {
    case FACE_TIMES_NEW_ROMAN:
        return "Liberation Serif";
    case FACE_COURIER_NEW:
        return "Liberation Mono";
    case FACE_ARIAL:
        break;
    }
    return "Liberation Sans";
}

QFont Make_Font(FONT_FACE face, int32_t cellHeight, bool bSmooth) {
    QFont font(QString::fromLatin1(Family(face)));
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(bSmooth ? QFont::PreferAntialias : QFont::NoAntialias);
    const int32_t height = Max(cellHeight, 1);
    font.setPixelSize(height);
    const int lineHeight = QFontMetrics(font).height();
    // The first size was only a trial: a pixel size leaves the line taller or shorter than the
    // cell, so it is scaled by wanted over measured height. A cell of 20 whose line measures 23
    // gets 20 * 20 / 23, about 17 pixels.
    if (lineHeight > 0) font.setPixelSize(Max(1, Mul_Div(height, height, lineHeight)));
    return font;
}

} // namespace

QString To_QString(std::string_view text) {
    QString s;
    s.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) s.append(QChar(Windows_1252_To_Unicode(static_cast<uint8_t>(c))));
    return s;
}

std::string From_QString(const QString& text) {
    std::string s;
    // Goes through UTF-32 so that a character outside the 16-bit range is one unit and becomes one
    // "?", not two.
    const std::u32string wide = text.toStdU32String();
    s.reserve(wide.size());
    for (char32_t c : wide) s.push_back(static_cast<char>(Unicode_To_Windows_1252(c)));
    return s;
}

QFont Program_QFont(int nFont) {
    static std::map<std::tuple<int, int32_t, bool>, QFont> s_Cache;
    // An invalid number falls back to font 0, which also keeps the index into PROGRAM_FONTS in
    // range.
    const int n = Valid_Font(nFont) ? nFont : 0;
    const int32_t height = Program_Font_Height(n);
    const bool bSmooth = Font_Smoothing();
    // Height and smoothing belong to the key, so changing either makes a new font instead of
    // returning a stale one.
    const auto key = std::make_tuple(n, height, bSmooth);
    auto it = s_Cache.find(key);
    if (it == s_Cache.end())
        it = s_Cache.emplace(key, Make_Font(PROGRAM_FONTS[n].face, height, bSmooth)).first;
    return it->second;
}

QFont Dialog_QFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(DIALOG_FONT_PIXELS);
    return font;
}

DIALOG_UNITS Dialog_Base_Units() {
    static const DIALOG_UNITS s_Units = [] {
        const QFontMetrics metrics(Dialog_QFont());
        const int width =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Average letter width, rounded to nearest: 52 letters 338 pixels wide give 338 / 26 = 13,
        // then (13 + 1) / 2 = 7 for an average of 6.5.
        return DIALOG_UNITS{(width / 26 + 1) / 2, metrics.height()};
    }();
    return s_Units;
}

int Qt_Text_Flags(uint32_t format) {
    int flags = 0;
    if (format & TEXT_CENTRE) {
        flags |= Qt::AlignHCenter;
    } else if (format & TEXT_RIGHT) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    if (format & TEXT_VCENTRE) {
        flags |= Qt::AlignVCenter;
    } else if (format & TEXT_BOTTOM) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & TEXT_SINGLE_LINE) {
        flags |= Qt::TextSingleLine;
    } else if (format & TEXT_WORD_BREAK) {
        flags |= Qt::TextWordWrap;
    }
    if (format & TEXT_EXPAND_TABS) flags |= Qt::TextExpandTabs;
    if (format & TEXT_NO_CLIP) flags |= Qt::TextDontClip;
    return flags;
}

QString Text_For_Format(std::string_view text, uint32_t format) {
    QString s = To_QString(text);
    if (format & TEXT_SINGLE_LINE) {
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return s;
}

QString Without_Mnemonics(const QString& text) {
    QString s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows, so "A&&B" gives "A&B"; a single "&" at the very
        // end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        s.append(text[i]);
    }
    return s;
}

Qt::CursorShape Cursor_Shape(int kind) {
    switch (kind) {
    case CURSOR_130:
    case CURSOR_131:
    case CURSOR_132:
        return Qt::PointingHandCursor;
    case CURSOR_HOURGLASS:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

Rect Work_Area(const QWidget* pWindow) {
    const QScreen* pScreen = pWindow ? pWindow->screen() : QGuiApplication::primaryScreen();
    return pScreen ? From_QRect(pScreen->availableGeometry()) : Rect{};
}
