// The drawing kit every picture of the game is made with: deterministic
// random numbers, colour arithmetic, picture canvases and their JPEG and PNG
// files, and the recurring pieces of the art (stadiums at night, panels and
// plates for text, metallic lettering, footballs, trophies, fireworks).
// Pictures are drawn in their own design units (a news page is 636 x 438)
// and rendered at a fixed number of pixels per unit.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// Random numbers of the art alone (splitmix64): the pictures depend only on
// their seeds, never on the game's generator.
struct ART_RANDOM {
    uint64_t state = 0;
};
double Random_Unit(ART_RANDOM& random); // [0, 1)
double Random_Range(ART_RANDOM& random, double lo, double hi);
int Random_Below(ART_RANDOM& random, int n); // 0..n-1
uint64_t Mix_Seed(uint64_t a, uint64_t b);

QColor Mix(const QColor& a, const QColor& b, double t); // t 0 gives a, 1 gives b
QColor Lighten(const QColor& c, double t);
QColor Darken(const QColor& c, double t);
QColor With_Alpha(const QColor& c, double alpha);                 // alpha 0..1
double Brightness(const QColor& c);                               // perceived, 0..1
QColor From_Hex(const std::string& text, const QColor& fallback); // "#rrggbb"

// A picture of width x height design units rendered at the given pixels
// per unit; the painter comes antialiased and scaled.
QImage Paint_Picture(double width, double height, double pixelsPerUnit,
                     const std::function<void(QPainter&)>& draw);
// Film grain of the given strength (0..255), so that large gradients do not
// band; the same seed gives the same grain.
void Add_Grain(QImage& image, int strength, uint64_t seed);
std::vector<uint8_t> Jpeg_Bytes(const QImage& image, int quality);
bool Save_Jpeg(const QImage& image, const std::filesystem::path& file, int quality);
bool Save_Png(const QImage& image, const std::filesystem::path& file);

// Fonts of the Liberation family (metric-compatible with the program's own).
QFont Sans_Font(int pixels, bool bItalic = false);
QFont Serif_Font(int pixels, bool bItalic = false);

void Fill_Vertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// Light added to what lies below: a soft round glow.
void Draw_Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
// Darkens the edges of the rectangle towards black.
void Draw_Vignette(QPainter& p, const QRectF& r, double strength);

// A calm dark panel for light text (alpha 0..1 of its fill, navy unless tinted).
void Draw_Panel(QPainter& p, const QRectF& r, double alpha, const QColor& edge,
                const QColor& tint = QColor(10, 18, 44));
enum class PLATE { SILVER, CREAM, GOLD, STEEL };
// A light bevelled plate for black text (labels, buttons, headings).
void Draw_Plate(QPainter& p, const QRectF& r, PLATE tone, double radius = 3.0);
// Rows of faint alternating stripes (every other row lit).
void Draw_Row_Stripes(QPainter& p, const QRectF& r, double rowHeight, double alpha);

// Lettering drawn as outlines: filled with a vertical gradient, an outline
// and a drop shadow; the text is fitted into the box (shrunk to its width)
// and placed by the alignment flags. Stretch below 1 condenses it.
struct LETTERING {
    QColor top = Qt::white;
    QColor bottom = Qt::white;
    QColor outline = Qt::black;
    double outlineWidth = 0;
    QColor shadow = QColor(0, 0, 0, 160);
    QPointF shadowOffset{0, 0};
    double stretch = 1.0;
    double slant = 0.0; // horizontal shear, positive leans right
};
void Draw_Lettering(QPainter& p, const QString& text, const QFont& font, const QRectF& box, int alignment,
                    const LETTERING& style);
LETTERING Chrome_Lettering(double outline, double shadow);
LETTERING Gold_Lettering(double outline, double shadow);

void Draw_Football(QPainter& p, QPointF centre, double length, double angleDegrees);
void Draw_Trophy(QPainter& p, const QRectF& r, const QColor& metal);
void Draw_Firework(QPainter& p, QPointF centre, double radius, const QColor& colour, uint64_t seed);
void Draw_Confetti(QPainter& p, const QRectF& r, int count, uint64_t seed);
// Beams of light from a point, fanning downwards.
void Draw_Spotlight(QPainter& p, QPointF source, QPointF target, double spread, const QColor& colour);

// A stadium at night seen from the stands across the field: sky, light
// towers, the far stands with their crowd and ribbon boards, the field in
// perspective with its stripes and yard lines.
struct STADIUM {
    uint64_t seed = 1;
    double horizon = 0.55; // share of the height where the far stands meet the field
    double standsHeight = 0.28;
    QColor skyTop{6, 10, 28};
    QColor skyBottom{38, 44, 92};
    QColor accent{200, 40, 40};
    int towers = 4;
    double fieldLight = 1.0;
};
void Draw_Stadium(QPainter& p, const QRectF& area, const STADIUM& style);
