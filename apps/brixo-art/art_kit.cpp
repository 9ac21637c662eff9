/*
 * Paints pictures from code with QPainter and turns them into JPEG or PNG files. Paint_Picture
 * makes an opaque black canvas, scales the painter to design units and hands it to a callback,
 * which calls the drawing functions here; the finished image can then go through Add_Grain and on
 * to Save_Jpeg or Save_Png. The random details come from an ART_RANDOM passed by reference, so
 * each draw moves the stream on, and adding, dropping or reordering a draw changes everything
 * drawn from it afterwards. Larger scenes are layered back to front from the smaller functions,
 * which makes the order of the painting calls part of the result.
 */
#include "art_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <numbers>
#include <vector>

namespace {

int Clamp_Byte(double v) {
    return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

// Hashes the pair with the splitmix64 finisher; the arithmetic wraps modulo 2^64 by design. The
// added constant keeps the pair 0, 0 from coming out as 0, which the shifts and multiplications
// alone would leave unchanged. For a fixed a, different values of b give different results,
// because every step can be inverted.
uint64_t Mix_Seed(uint64_t a, uint64_t b) {
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The state advances by a fixed odd step, so it passes through all 2^64 values before repeating;
// the mixing works on a copy and leaves the state a plain counter.
double Random_Unit(ART_RANDOM& random) {
    random.state += 0x9E3779B97F4A7C15ull;
    uint64_t z = random.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
    // result is (2^53 - 1) / 2^53, so 1.0 is not reached.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// Uses one draw per call, even when lo equals hi, so the stream stays in step whatever the range.
double Random_Range(ART_RANDOM& random, double lo, double hi) {
    return lo + (hi - lo) * Random_Unit(random);
}

// Scales a unit draw and truncates: with n = 6 a draw of 0.99 gives 5.94 and so 5. For n of 1 or
// less it returns 0 without touching the stream. The cap holds the result to n - 1 however the
// product rounds.
int Random_Below(ART_RANDOM& random, int n) {
    if (n <= 1) return 0;
    return std::min(n - 1, static_cast<int>(Random_Unit(random) * n));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](int x, int y) { return Clamp_Byte(x + (y - x) * t); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The white target borrows the alpha of c, so the blend leaves transparency as it was; Darken does
// the same with black.
QColor Lighten(const QColor& c, double t) {
    return Mix(c, QColor(255, 255, 255, c.alpha()), t);
}

// Amounts to multiplying red, green and blue by 1 - t, which Draw_Crowd uses to turn a light level
// into a darkening.
QColor Darken(const QColor& c, double t) {
    return Mix(c, QColor(0, 0, 0, c.alpha()), t);
}

// Replaces the alpha rather than multiplying it. Callers that want to fade a translucent colour
// multiply by alphaF() first, as Draw_Glow does.
QColor With_Alpha(const QColor& c, double alpha) {
    QColor out = c;
    out.setAlpha(Clamp_Byte(alpha * 255.0));
    return out;
}

// Weighted sum of the channels with weights that add up to 1, so white gives 1 and black 0; green
// counts most. Alpha is ignored.
double Brightness(const QColor& c) {
    return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0;
}

// Parsing is left to QColor, so colour names such as "red" pass as well as hex forms; text it
// cannot parse yields the fallback.
QColor From_Hex(const std::string& text, const QColor& fallback) {
    const QColor c(QString::fromStdString(text));
    return c.isValid() ? c : fallback;
}

QImage Paint_Picture(double width, double height, double pixelsPerUnit,
                     const std::function<void(QPainter&)>& draw) {
    // The pixel size is rounded to whole pixels: 636 x 438 units at 2 pixels per unit give 1272 x
    // 876.
    QImage image(static_cast<int>(std::lround(width * pixelsPerUnit)),
                 static_cast<int>(std::lround(height * pixelsPerUnit)), QImage::Format_ARGB32_Premultiplied);
    // Starts opaque, so places the callback leaves unpainted come out black and not as
    // uninitialised memory.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Set before the callback runs, so all its coordinates, pen widths and font sizes are in
    // design units.
    p.scale(pixelsPerUnit, pixelsPerUnit);
    draw(p);
    // Ends painting explicitly, so that the painter has let go of the image before it is returned.
    p.end();
    return image;
}

// Adds one random offset per pixel to all three colour channels alike, so the grain changes
// lightness and not hue. With strength 10 the offset runs from -5 up to just under 5. A strength
// of 0 or less leaves the image untouched.
void Add_Grain(QImage& image, int strength, uint64_t seed) {
    if (strength <= 0) return;
    ART_RANDOM random{seed};
    for (int y = 0; y < image.height(); ++y) {
        // Reading rows as QRgb requires a 32-bit format, which Paint_Picture's images have.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double n = (Random_Unit(random) - 0.5) * strength;
            const QRgb px = row[x];
            row[x] = qRgba(Clamp_Byte(qRed(px) + n), Clamp_Byte(qGreen(px) + n), Clamp_Byte(qBlue(px) + n),
                           qAlpha(px));
        }
    }
}

// Compresses in memory with libjpeg, whose calls depend on order: the error handler before the
// create call, size and colour space before the defaults, and quality and other settings between
// the defaults and the start.
std::vector<uint8_t> Jpeg_Bytes(const QImage& image, int quality) {
    // Drops alpha and packs three bytes per pixel, which has to agree with input_components and
    // JCS_RGB below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* pBuffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // libjpeg allocates and grows this buffer itself; pBuffer and size hold their final values
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &pBuffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Spends an extra pass on Huffman tables fitted to this picture, for a smaller file at the
    // same quality.
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. Rows go in one at a time
    // through constScanLine because QImage pads each row to a multiple of four bytes.
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows; it only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The output buffer outlives jpeg_destroy_compress and belongs to the caller, so it is copied
    // here and then released with free, matching libjpeg's malloc.
    std::vector<uint8_t> bytes(pBuffer, pBuffer + size);
    std::free(pBuffer);
    return bytes;
}

// Encodes the whole picture before opening the file, then reports success only if every byte was
// written and the close succeeded.
bool Save_Jpeg(const QImage& image, const std::filesystem::path& file, int quality) {
    const std::vector<uint8_t> bytes = Jpeg_Bytes(image, quality);
    std::FILE* pFile = std::fopen(file.string().c_str(), "wb");
    if (!pFile) return false;
    const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    // fclose stands first so that it runs even after a short write; the other way round, && would
    // skip it and leave the file open. Its result matters because buffered data may reach the disk
    // only at this point.
    return std::fclose(pFile) == 0 && bWritten;
}

// The format is named outright, so the file's extension does not decide it.
bool Save_Png(const QImage& image, const std::filesystem::path& file) {
    return image.save(QString::fromStdString(file.string()), "PNG");
}

// Sized in pixels rather than points, so the screen's dpi has no influence; under Paint_Picture's
// scaling one such pixel is one design unit. The weight is bold in both font functions.
QFont Sans_Font(int pixels, bool bItalic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(bItalic);
    return font;
}

QFont Serif_Font(int pixels, bool bItalic) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(bItalic);
    return font;
}

// Paints with fillRect, which leaves the painter's pen and brush alone. Translucent colours blend
// over what is there, as the shading at the foot of Draw_Stadium relies on.
void Fill_Vertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void Draw_Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    // Falls off quickly at first, leaving a small bright core in a wide faint halo: a colour of
    // alpha 0.8 is down to 0.36 at a quarter of the radius. The last stop reaches zero, so the
    // disc shows no rim.
    g.setColorAt(0.25, With_Alpha(colour, colour.alphaF() * 0.45));
    g.setColorAt(1, With_Alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void Draw_Vignette(QPainter& p, const QRectF& r, double strength) {
    // The radius is half the diagonal, so the full strength is reached exactly at the corners. In
    // a 400 x 300 rectangle it is 250: the middle of a short side lies at 0.8 and gets about 56%
    // of the strength, the middle of a long side at 0.6 and gets about 11%.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, With_Alpha(Qt::black, strength));
    p.fillRect(r, g);
}

void Draw_Panel(QPainter& p, const QRectF& r, double alpha, const QColor& edge, const QColor& tint) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, With_Alpha(tint, alpha));
    // The bottom keeps 35% of the tint's brightness, so a blue of 44 becomes 15, while the alpha
    // stays the same from top to bottom.
    g.setColorAt(1, With_Alpha(Darken(tint, 0.65), alpha));
    p.setBrush(g);
    p.setPen(QPen(With_Alpha(edge, 0.85), 0.8));
    p.drawRoundedRect(r, 3, 3);
    // A faint light line inside the top edge, as on a glass panel.
    p.setPen(QPen(QColor(255, 255, 255, 28), 0.8));
    // The inset of 3 at both ends matches the corner radius, so the line stops where the corners
    // begin to curve.
    p.drawLine(QPointF(r.left() + 3, r.top() + 1.2), QPointF(r.right() - 3, r.top() + 1.2));
    p.restore();
}

// Each tone supplies three colours, and the rest of the drawing is shared. A new PLATE value needs
// its own case, since the colours have no usable default.
void Draw_Plate(QPainter& p, const QRectF& r, PLATE tone, double radius) {
    QColor hi, mid, lo;
    switch (tone) {
    case PLATE::SILVER:
        hi = QColor(246, 248, 252), mid = QColor(200, 206, 216), lo = QColor(150, 158, 172);
        break;
    case PLATE::CREAM:
        hi = QColor(255, 251, 236), mid = QColor(236, 224, 190), lo = QColor(196, 178, 132);
        break;
    case PLATE::GOLD:
        hi = QColor(255, 240, 170), mid = QColor(232, 190, 80), lo = QColor(166, 118, 30);
        break;
    case PLATE::STEEL:
        hi = QColor(214, 222, 236), mid = QColor(160, 172, 192), lo = QColor(110, 122, 146);
        break;
    }
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, hi);
    g.setColorAt(0.45, mid);
    // The two close stops around the middle make a soft crease, which reads as a polished surface.
    g.setColorAt(0.55, Darken(mid, 0.06));
    g.setColorAt(1, lo);
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 24, 34, 230), 0.9));
    p.drawRoundedRect(r, radius, radius);
    // Bevel: light along the top, dark along the bottom.
    const QRectF inner = r.adjusted(1.1, 1.1, -1.1, -1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    p.drawLine(QPointF(inner.left() + radius / 2, inner.top()),
               QPointF(inner.right() - radius / 2, inner.top()));
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.7));
    p.drawLine(QPointF(inner.left() + radius / 2, inner.bottom()),
               QPointF(inner.right() - radius / 2, inner.bottom()));
    p.restore();
}

// Lights the first row and then every second one; the clip trims a last stripe that would run past
// the bottom. With rows of 10 in a height of 45, stripes start at 0, 20 and 40, and the last is
// cut to 5. rowHeight has to be above zero, as the loop advances by twice its value.
void Draw_Row_Stripes(QPainter& p, const QRectF& r, double rowHeight, double alpha) {
    p.save();
    p.setClipRect(r);
    for (double y = r.top(); y < r.bottom(); y += 2 * rowHeight) {
        p.fillRect(QRectF(r.left(), y, r.width(), rowHeight), With_Alpha(QColor(150, 180, 255), alpha));
    }
    p.restore();
}

// Works on the text as a path: shape it at the origin, shrink it if it is too wide, move it into
// the box, then paint shadow, outline and fill in that order.
void Draw_Lettering(QPainter& p, const QString& text, const QFont& font, const QRectF& box, int alignment,
                    const LETTERING& style) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    QTransform shape;
    // Since y grows downwards, letter tops have negative y and a negative shear moves them right:
    // with slant 0.2 a point 20 above the baseline moves 4 to the right. QTransform applies the
    // later call first, so the stretch happens before the shear and does not alter the lean.
    shape.shear(-style.slant, 0);
    shape.scale(style.stretch, 1.0);
    path = shape.map(path);
    QRectF bounds = path.boundingRect();
    // Text without visible ink, such as spaces, has nothing to fit or paint, and its zero width
    // must not reach the division below.
    if (bounds.isEmpty()) return;
    // Leaves outlineWidth free on each side for the part of the stroke that lies outside the
    // letters.
    const double room = box.width() - 2 * style.outlineWidth;
    // Shrinks both directions equally and does not enlarge; the height of the box plays no part.
    // In a box 100 wide with an outline of 2 the room is 96, so text 120 wide is scaled by 0.8.
    const double fit = bounds.width() > room ? room / bounds.width() : 1.0;
    QTransform place;
    place.scale(fit, fit);
    path = place.map(path);
    bounds = path.boundingRect();
    // Centring is the default on both axes, and the flags override it. Placement uses the bounds
    // of the ink and not the font's metrics, so a string with descenders sits on a different
    // baseline from one without.
    double dx = box.center().x() - bounds.center().x();
    if (alignment & Qt::AlignLeft) dx = box.left() + style.outlineWidth - bounds.left();
    if (alignment & Qt::AlignRight) dx = box.right() - style.outlineWidth - bounds.right();
    double dy = box.center().y() - bounds.center().y();
    if (alignment & Qt::AlignTop) dy = box.top() + style.outlineWidth - bounds.top();
    if (alignment & Qt::AlignBottom) dy = box.bottom() - style.outlineWidth - bounds.bottom();
    path.translate(dx, dy);
    bounds = path.boundingRect();

    p.save();
    p.setPen(Qt::NoPen);
    if (style.shadowOffset != QPointF(0, 0)) {
        p.setBrush(style.shadow);
        // The shadow gets the same wide stroke as the outline, so its silhouette matches the
        // outlined letters.
        p.setPen(style.outlineWidth > 0
                     ? QPen(style.shadow, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : Qt::NoPen);
        p.drawPath(path.translated(style.shadowOffset));
    }
    if (style.outlineWidth > 0) {
        // A stroke is centred on the path, so twice the width leaves outlineWidth showing outside;
        // the inner half is covered by the fill painted last.
        p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(style.outline);
        p.drawPath(path);
    }
    QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
    g.setColorAt(0, style.top);
    g.setColorAt(0.5, Mix(style.top, style.bottom, 0.55));
    // Two stops only 0.02 apart make a sharp step, like a horizon mirrored in metal. With
    // Chrome_Lettering the red channel drops there from 181 to 153.
    g.setColorAt(0.52, Darken(Mix(style.top, style.bottom, 0.6), 0.12));
    g.setColorAt(1, style.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// The shadow value is used for both axes, so the shadow falls diagonally; 0 turns it off, because
// Draw_Lettering skips a zero offset. Stretch and slant keep their defaults for the caller to
// change.
LETTERING Chrome_Lettering(double outline, double shadow) {
    LETTERING s;
    s.top = QColor(255, 255, 255);
    s.bottom = QColor(120, 140, 170);
    s.outline = QColor(10, 14, 30);
    s.outlineWidth = outline;
    s.shadowOffset = QPointF(shadow, shadow);
    return s;
}

LETTERING Gold_Lettering(double outline, double shadow) {
    LETTERING s;
    s.top = QColor(255, 246, 190);
    s.bottom = QColor(190, 128, 24);
    s.outline = QColor(40, 22, 4);
    s.outlineWidth = outline;
    s.shadowOffset = QPointF(shadow, shadow);
    return s;
}

// Draws the ball lying flat around the origin; the painter's translation and rotation put it in
// place, with positive angles turning it clockwise.
void Draw_Football(QPainter& p, QPointF centre, double length, double angleDegrees) {
    const double half = length / 2;
    const double depth = length * 0.30;
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    QPainterPath ball;
    ball.moveTo(-half, 0);
    // The curve reaches three quarters of its control height: at length 100, depth is 30 and the
    // ball rises 0.75 * 31.5, about 23.6, above its axis.
    ball.cubicTo(-half * 0.55, -depth * 1.05, half * 0.55, -depth * 1.05, half, 0);
    ball.cubicTo(half * 0.55, depth * 1.05, -half * 0.55, depth * 1.05, -half, 0);
    QRadialGradient leather(QPointF(-half * 0.25, -depth * 0.45), length * 0.7);
    leather.setColorAt(0, QColor(196, 112, 58));
    leather.setColorAt(0.45, QColor(130, 62, 26));
    leather.setColorAt(1, QColor(52, 22, 8));
    p.setPen(QPen(QColor(30, 12, 4), length * 0.02));
    p.setBrush(leather);
    p.drawPath(ball);
    // The white bands near the tips and the laces on top.
    p.setClipPath(ball);
    p.setPen(QPen(QColor(240, 236, 226), length * 0.035));
    for (double s : {-1.0, 1.0}) {
        const double x = s * half * 0.62;
        // The factor s mirrors the tilt as well as the position: at length 100 the right band runs
        // from x = 29 at the top to 33 at the bottom, the left one from -29 to -33.
        p.drawLine(QPointF(x - s * length * 0.02, -depth), QPointF(x + s * length * 0.02, depth));
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(245, 242, 235), length * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-half * 0.28, -depth * 0.42), QPointF(half * 0.28, -depth * 0.42));
    p.setPen(QPen(QColor(245, 242, 235), length * 0.022, Qt::SolidLine, Qt::RoundCap));
    // Seven stitches reach out to 0.24 of half, just inside the ends of the lace line at 0.28.
    for (int i = -3; i <= 3; ++i) {
        const double x = i * half * 0.08;
        p.drawLine(QPointF(x, -depth * 0.55), QPointF(x, -depth * 0.29));
    }
    // A soft highlight.
    QRadialGradient shine(QPointF(-half * 0.3, -depth * 0.55), length * 0.25);
    shine.setColorAt(0, QColor(255, 230, 200, 110));
    shine.setColorAt(1, QColor(255, 230, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(ball);
    p.restore();
}

void Draw_Trophy(QPainter& p, const QRectF& r, const QColor& metal) {
    const double w = r.width();
    const double h = r.height();
    const double cx = r.center().x();
    // X takes a fraction of the width measured from the centre line, Y a fraction of the height
    // measured from the top, so the trophy scales with r. For a rectangle 100 x 200 at the origin,
    // X(-0.36) is 14 and Y(0.86) is 172.
    const auto X = [&](double f) { return cx + f * w; };
    const auto Y = [&](double f) { return r.top() + f * h; };
    // One gradient across the full width serves base, stem and ball, so the light falls on all
    // parts from the same side.
    QLinearGradient shine(QPointF(r.left(), 0), QPointF(r.right(), 0));
    shine.setColorAt(0, Darken(metal, 0.55));
    shine.setColorAt(0.3, Lighten(metal, 0.75));
    shine.setColorAt(0.45, Lighten(metal, 0.25));
    shine.setColorAt(0.7, metal);
    shine.setColorAt(1, Darken(metal, 0.6));
    p.save();
    p.setPen(QPen(Darken(metal, 0.75), w * 0.012));
    p.setBrush(shine);
    // Base: two stepped blocks.
    p.drawRect(QRectF(X(-0.36), Y(0.86), w * 0.72, h * 0.14));
    p.drawRect(QRectF(X(-0.28), Y(0.78), w * 0.56, h * 0.08));
    // Stem and knot.
    QPainterPath stem;
    stem.moveTo(X(-0.16), Y(0.78));
    stem.cubicTo(X(-0.05), Y(0.7), X(-0.06), Y(0.6), X(-0.05), Y(0.5));
    stem.lineTo(X(0.05), Y(0.5));
    stem.cubicTo(X(0.06), Y(0.6), X(0.05), Y(0.7), X(0.16), Y(0.78));
    stem.closeSubpath();
    p.drawPath(stem);
    p.drawEllipse(QPointF(cx, Y(0.6)), w * 0.08, h * 0.025);
    // The football standing on its tip on top.
    QPainterPath ball;
    ball.moveTo(cx, Y(0.02));
    // The ball ends at 0.52, a little below the top of the stem at 0.5, and is painted later, so
    // it hides the joint.
    ball.cubicTo(X(0.42), Y(0.1), X(0.42), Y(0.42), cx, Y(0.52));
    ball.cubicTo(X(-0.42), Y(0.42), X(-0.42), Y(0.1), cx, Y(0.02));
    p.drawPath(ball);
    // The seams and laces, and the shine down the ball.
    p.save();
    p.setClipPath(ball);
    p.setPen(QPen(Darken(metal, 0.35), w * 0.012));
    p.setBrush(Qt::NoBrush);
    // The side seams are parts of two large ellipses whose inner edges pass 0.04 of the width from
    // the centre line; the clip keeps just the arcs on the ball.
    p.drawEllipse(QPointF(X(0.34), Y(0.27)), w * 0.3, h * 0.3);
    p.drawEllipse(QPointF(X(-0.34), Y(0.27)), w * 0.3, h * 0.3);
    QLinearGradient gleam(QPointF(X(-0.2), 0), QPointF(X(0.05), 0));
    gleam.setColorAt(0, QColor(255, 255, 255, 0));
    gleam.setColorAt(0.5, QColor(255, 255, 255, 110));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(X(-0.2), Y(0.0), w * 0.25, h * 0.52), gleam);
    p.restore();
    p.setPen(QPen(Darken(metal, 0.45), w * 0.02, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, Y(0.13)), QPointF(cx, Y(0.41)));
    // The six cross marks lie from 0.15 to 0.40 of the height, within the lace line from 0.13 to
    // 0.41.
    for (int i = 0; i < 6; ++i) {
        const double y = Y(0.15 + 0.05 * i);
        p.drawLine(QPointF(X(-0.05), y), QPointF(X(0.05), y));
    }
    p.restore();
    Draw_Glow(p, QPointF(X(-0.08), Y(0.2)), w * 0.18, QColor(255, 255, 240, 120));
}

void Draw_Firework(QPainter& p, QPointF centre, double radius, const QColor& colour, uint64_t seed) {
    ART_RANDOM random{seed};
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Gives 28 to 41 rays.
    const int rays = 28 + Random_Below(random, 14);
    for (int i = 0; i < rays; ++i) {
        // Even spacing with a little jitter. At 41 rays the spacing is about 0.153 radians and two
        // neighbours can close in by at most 0.12, so rays do not change places.
        const double a = 2 * std::numbers::pi * i / rays + Random_Range(random, -0.06, 0.06);
        const double len = radius * Random_Range(random, 0.65, 1.0);
        const QPointF tip =
            centre + QPointF(std::cos(a) * len, std::sin(a) * len + len * len / radius * 0.12);
        QLinearGradient g(centre, tip);
        g.setColorAt(0, With_Alpha(colour, 0.0));
        g.setColorAt(0.6, With_Alpha(colour, 0.5));
        g.setColorAt(1, With_Alpha(Lighten(colour, 0.5), 0.95));
        p.setPen(QPen(QBrush(g), radius * 0.022, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + (tip - centre) * 0.2, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(With_Alpha(Lighten(colour, 0.7), 0.9));
        p.drawEllipse(tip, radius * 0.02, radius * 0.02);
    }
    p.restore();
    Draw_Glow(p, centre, radius * 0.5, With_Alpha(colour, 0.35));
}

void Draw_Confetti(QPainter& p, const QRectF& r, int count, uint64_t seed) {
    static const QColor COLOURS[] = {{255, 215, 60},  {240, 60, 60},  {70, 140, 255},
                                     {255, 255, 255}, {90, 210, 120}, {255, 140, 40}};
    // The literal 6 passed to Random_Below further down has to match the number of entries in
    // COLOURS.
    ART_RANDOM random{seed};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(Random_Range(random, r.left(), r.right()),
                         Random_Range(random, r.top(), r.bottom()));
        const double size = Random_Range(random, 1.6, 3.6);
        // Each piece gets its own save and restore; otherwise its move, turn and squash would
        // carry over to the next.
        p.save();
        p.translate(at);
        p.rotate(Random_Range(random, 0, 180));
        // Squashes the piece along its own axis, because the rotation is already set, so it looks
        // tilted in the air.
        p.scale(1.0, Random_Range(random, 0.25, 1.0));
        p.setBrush(With_Alpha(COLOURS[Random_Below(random, 6)], Random_Range(random, 0.55, 0.95)));
        p.drawRect(QRectF(-size / 2, -size / 3, size, size * 0.66));
        p.restore();
    }
    p.restore();
}

void Draw_Spotlight(QPainter& p, QPointF source, QPointF target, double spread, const QColor& colour) {
    const QPointF dir = target - source;
    const double len = std::hypot(dir.x(), dir.y());
    // Without a direction there is no beam, and the division by len below needs it above zero.
    if (len <= 0) return;
    // The beam's direction turned by a right angle and scaled to spread, so the far end is twice
    // spread wide. From (0, 0) to (0, 100) with spread 20 it is (-20, 0), and the corners lie at x
    // = -20 and 20.
    const QPointF side(-dir.y() / len * spread, dir.x() / len * spread);
    QPainterPath beam;
    beam.moveTo(source);
    beam.lineTo(target + side);
    beam.lineTo(target - side);
    beam.closeSubpath();
    QLinearGradient g(source, target);
    g.setColorAt(0, With_Alpha(colour, colour.alphaF()));
    // Fading to nothing at the target hides the straight far edge of the triangle.
    g.setColorAt(1, With_Alpha(colour, 0));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(beam);
    p.restore();
}

namespace {

// The crowd: small dots of muted colours over a dark deck, lit towards the
// field, with the odd camera flash.
void Draw_Crowd(QPainter& p, const QRectF& deck, ART_RANDOM& random, double light) {
    static const QColor SHIRTS[] = {{200, 40, 40},  {230, 230, 230}, {40, 70, 160},  {240, 200, 60},
                                    {60, 60, 60},   {30, 120, 60},   {220, 120, 40}, {150, 150, 170},
                                    {120, 30, 120}, {200, 170, 140}};
    Fill_Vertical(p, deck, QColor(14, 14, 22), QColor(26, 26, 36));
    p.save();
    p.setPen(Qt::NoPen);
    const double step = 2.2;
    for (double y = deck.top() + 0.6; y < deck.bottom() - 0.6; y += step) {
        const double depth = (y - deck.top()) / deck.height(); // 0 top, 1 bottom (nearer the field)
        // The top row gets 0.35 of the light and the bottom close to 0.85.
        const double lit = light * (0.35 + 0.5 * depth);
        // A fresh random start for each row keeps the dots from lining up in columns.
        for (double x = deck.left() + Random_Range(random, 0, step); x < deck.right(); x += step) {
            QColor c = SHIRTS[Random_Below(random, 10)];
            // Keeps lit times a random share of the shirt's brightness: with light 1 halfway down,
            // lit is 0.6, and a red of 200 becomes at most 120.
            c = Darken(c, 1.0 - lit * Random_Range(random, 0.55, 1.0));
            p.setBrush(c);
            p.drawRect(QRectF(x, y + Random_Range(random, -0.4, 0.4), 1.3, 1.5));
        }
    }
    // One flash for each 1800 square units, rounded down: a deck of 600 x 40 gets 13, and one
    // below 1800 gets none.
    for (int i = 0; i < static_cast<int>(deck.width() * deck.height() / 1800); ++i) {
        const QPointF at(Random_Range(random, deck.left(), deck.right()),
                         Random_Range(random, deck.top(), deck.bottom()));
        Draw_Glow(p, at, Random_Range(random, 1.5, 3.5), QColor(255, 255, 255, 200));
    }
    p.restore();
}

// A ribbon board: a glowing band in the accent colour with bright marks.
void Draw_Ribbon(QPainter& p, const QRectF& band, const QColor& accent, ART_RANDOM& random) {
    Fill_Vertical(p, band, Lighten(accent, 0.35), Darken(accent, 0.35));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // Marks are at most 20 wide and start at least 24 apart, so they do not touch. The last may
    // run past the band and relies on the caller's clip.
    for (double x = band.left() + Random_Range(random, 2, 12); x < band.right();
         x += Random_Range(random, 24, 60)) {
        const double w = Random_Range(random, 8, 20);
        p.drawRect(QRectF(x, band.top() + band.height() * 0.3, w, band.height() * 0.4));
    }
    p.restore();
    // The radius is half the band's width, far more than its height, so the glow spills onto its
    // surroundings. Draw_Stadium paints the lower deck afterwards, which leaves the spill showing
    // on the upper one.
    Draw_Glow(p, band.center(), band.width() * 0.5, With_Alpha(accent, 0.08));
}

void Draw_Light_Tower(QPainter& p, QPointF top, double size, double baseY) {
    p.save();
    // The mast.
    QPainterPath mast;
    mast.moveTo(top.x() - size * 0.06, top.y() + size * 0.3);
    mast.lineTo(top.x() + size * 0.06, top.y() + size * 0.3);
    mast.lineTo(top.x() + size * 0.14, baseY);
    mast.lineTo(top.x() - size * 0.14, baseY);
    mast.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 10, 18));
    p.drawPath(mast);
    // The bank of lamps.
    const QRectF bank(top.x() - size * 0.5, top.y() - size * 0.18, size, size * 0.42);
    p.setBrush(QColor(20, 22, 30));
    p.drawRect(bank.adjusted(-0.6, -0.6, 0.6, 0.6));
    const int cols = 6;
    const int rows = 3;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Places each lamp in the middle of its cell: with size 60 the columns are 10 apart
            // and start 5 from the left edge.
            const QPointF lamp(bank.left() + (c + 0.5) * bank.width() / cols,
                               bank.top() + (r + 0.5) * bank.height() / rows);
            p.setBrush(QColor(255, 252, 235));
            p.drawEllipse(lamp, size * 0.055, size * 0.055);
        }
    }
    p.restore();
    Draw_Glow(p, bank.center(), size * 2.6, QColor(255, 246, 220, 95));
    // A small strong glow over a large weak one: the first makes the lamps dazzle, the second
    // lights the air around them.
    Draw_Glow(p, bank.center(), size * 0.9, QColor(255, 255, 245, 170));
    // Lens streaks.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QLinearGradient streak(QPointF(bank.center().x() - size * 3, 0),
                           QPointF(bank.center().x() + size * 3, 0));
    streak.setColorAt(0, QColor(255, 250, 230, 0));
    streak.setColorAt(0.5, QColor(255, 250, 230, 110));
    streak.setColorAt(1, QColor(255, 250, 230, 0));
    p.fillRect(QRectF(bank.center().x() - size * 3, bank.center().y() - 0.5, size * 6, 1.0), streak);
    p.restore();
}

} // namespace

void Draw_Stadium(QPainter& p, const QRectF& area, const STADIUM& style) {
    // Mixing in a constant gives the stadium a different stream from a function that uses the same
    // seed directly, such as Draw_Firework.
    ART_RANDOM random{Mix_Seed(style.seed, 77)};
    const double w = area.width();
    const double h = area.height();
    const double horizonY = area.top() + h * style.horizon;
    // Both lines derive from the height: with h = 400 and the default style the horizon lies 220
    // below the top and the stands begin at 108.
    const double standsTop = horizonY - h * style.standsHeight;
    p.save();
    // The field stripes, glows and lamp streaks extend beyond the area on purpose and are cut
    // here.
    p.setClipRect(area);

    // Sky and a few stars.
    Fill_Vertical(p, QRectF(area.left(), area.top(), w, standsTop - area.top() + 2), style.skyTop,
                  style.skyBottom);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < static_cast<int>(w / 6); ++i) {
        const QPointF at(area.left() + Random_Unit(random) * w,
                         area.top() + Random_Unit(random) * (standsTop - area.top()) * 0.7);
        p.setBrush(QColor(255, 255, 255, 40 + Random_Below(random, 120)));
        const double s = Random_Range(random, 0.3, 0.8);
        p.drawEllipse(at, s, s);
    }

    // The far stands: roof, upper deck, ribbon board, lower deck, wall.
    QPainterPath roof;
    roof.moveTo(area.left(), standsTop - h * 0.03);
    roof.cubicTo(area.left() + w * 0.3, standsTop + h * 0.01, area.left() + w * 0.7, standsTop + h * 0.01,
                 area.right(), standsTop - h * 0.03);
    roof.lineTo(area.right(), horizonY);
    roof.lineTo(area.left(), horizonY);
    roof.closeSubpath();
    p.setBrush(QColor(10, 12, 20));
    p.drawPath(roof);
    p.save();
    // Keeps camera flashes and the ribbon's glow from spilling over the roof's edge into the sky.
    p.setClipPath(roof);
    const double deckH = horizonY - standsTop;
    const QRectF upper(area.left(), standsTop + deckH * 0.06, w, deckH * 0.44);
    const QRectF ribbon(area.left(), upper.bottom(), w, deckH * 0.07);
    const QRectF lower(area.left(), ribbon.bottom(), w, deckH * 0.37);
    // Takes whatever is left, so the wall ends exactly on the horizon, where the field begins.
    const QRectF wall(area.left(), lower.bottom(), w, horizonY - lower.bottom());
    Draw_Crowd(p, upper, random, 0.75);
    Draw_Ribbon(p, ribbon, style.accent, random);
    Draw_Crowd(p, lower, random, 1.0);
    Fill_Vertical(p, wall, Darken(style.accent, 0.55), Darken(style.accent, 0.75));
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.5));
    p.drawLine(wall.topLeft(), wall.topRight());
    p.restore();
    // The roof's edge, lit from below.
    p.setPen(QPen(QColor(120, 130, 160, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    // The same curve as the top of the roof path above; the two have to change together.
    edge.moveTo(area.left(), standsTop - h * 0.03);
    edge.cubicTo(area.left() + w * 0.3, standsTop + h * 0.01, area.left() + w * 0.7, standsTop + h * 0.01,
                 area.right(), standsTop - h * 0.03);
    p.drawPath(edge);

    // The field in perspective, lit by the towers.
    const QRectF field(area.left(), horizonY, w, area.bottom() - horizonY);
    const double vanishY = horizonY - h * 1.1;
    const double cx = area.left() + w * 0.5;
    const double spacing = w / 9.0;
    const auto topX = [&](double bottomX) {
        const double t = (horizonY - vanishY) / (area.bottom() - vanishY);
        return cx + (bottomX - cx) * t;
    };
    const QColor grassA = Darken(QColor(52, 128, 58), 1.0 - 0.8 * style.fieldLight);
    const QColor grassB = Darken(QColor(40, 108, 46), 1.0 - 0.8 * style.fieldLight);
    // Twenty stripes of a ninth of the width reach about 1.1 widths to each side at the bottom,
    // because the narrowing towards the horizon would otherwise leave the far corners bare.
    for (int k = -10; k < 10; ++k) {
        const double x0 = cx + k * spacing;
        const double x1 = x0 + spacing;
        QPainterPath stripe;
        stripe.moveTo(topX(x0), horizonY);
        stripe.lineTo(topX(x1), horizonY);
        stripe.lineTo(x1, area.bottom());
        stripe.lineTo(x0, area.bottom());
        stripe.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush((k & 1) ? grassA : grassB);
        p.drawPath(stripe);
    }
    p.setPen(QPen(QColor(240, 244, 236, 200), 0.9));
    // Runs one further than the stripes, since 20 stripes have 21 edges.
    for (int k = -10; k <= 10; ++k) {
        const double x0 = cx + k * spacing;
        p.drawLine(QPointF(topX(x0), horizonY), QPointF(x0, area.bottom()));
    }
    // Hash marks and the near sideline.
    p.setPen(QPen(QColor(240, 244, 236, 150), 0.7));
    for (double depth : {0.35, 0.62}) {
        const double y = horizonY + field.height() * depth;
        // The row's scale relative to the bottom edge. It narrows the spacing and shortens the
        // marks together, so they stay in line with the yard lines, five steps to a stripe.
        const double t = (y - vanishY) / (area.bottom() - vanishY);
        for (int k = -50; k <= 50; ++k) {
            const double x = cx + k * spacing / 5 * t;
            p.drawLine(QPointF(x, y - 0.8 * t), QPointF(x, y + 0.8 * t));
        }
    }
    p.setPen(QPen(QColor(240, 244, 236, 210), 1.4));
    p.drawLine(QPointF(area.left(), horizonY + 1.2), QPointF(area.right(), horizonY + 1.2));
    // Light on the grass and haze over it.
    QRadialGradient pool(QPointF(cx, horizonY + field.height() * 0.35), w * 0.55);
    pool.setColorAt(0, QColor(255, 255, 230, static_cast<int>(40 * style.fieldLight)));
    pool.setColorAt(1, QColor(255, 255, 230, 0));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.fillRect(field, pool);
    // Straddles the horizon, to soften the hard line between wall and grass.
    QLinearGradient haze(QPointF(0, horizonY - h * 0.06), QPointF(0, horizonY + h * 0.05));
    haze.setColorAt(0, QColor(160, 170, 200, 0));
    haze.setColorAt(0.5, QColor(160, 170, 200, 40));
    haze.setColorAt(1, QColor(160, 170, 200, 0));
    p.fillRect(QRectF(area.left(), horizonY - h * 0.06, w, h * 0.11), haze);
    p.restore();
    // Comes after the restore because it needs normal blending; black added in Plus mode would not
    // darken the grass.
    Fill_Vertical(p, QRectF(area.left(), area.bottom() - field.height() * 0.35, w, field.height() * 0.35),
                  QColor(0, 0, 0, 0), QColor(0, 0, 0, 120));

    // Light towers above the roof.
    for (int i = 0; i < style.towers; ++i) {
        // Spreads the towers from 0.08 to 0.92 of the width: four stand at 0.08, 0.36, 0.64 and
        // 0.92. A single tower goes in the middle, which also avoids dividing by zero.
        const double fx = style.towers == 1 ? 0.5 : 0.08 + 0.84 * i / (style.towers - 1);
        const QPointF top(area.left() + w * fx, standsTop - h * Random_Range(random, 0.13, 0.18));
        Draw_Light_Tower(p, top, h * 0.06, standsTop);
    }
    p.restore();
}
