// The game's own marks: the Sports Brixo emblem on the default news page
// ("SportsBrixoLogo.jpg"), the dialog background tile
// ("SportsBrixoLogoPattern.jpg"), the welcome dialog's splash, the program
// icon and the three cursors of the news pages.
#include "art_kit.h"
#include "art_pictures.h"
#include "platform/page.h"
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// These are units, not pixels: Splash_Picture paints them at 2.0 pixels a unit, so the file is 640
// x 400.
constexpr double SPLASH_W = 320;
constexpr double SPLASH_H = 200;
// The repeat distance of the tile. Pattern_Picture sets its corner footballs exactly this far
// apart, which is what makes neighbouring tiles join.
constexpr double PATTERN_SIZE = 48;
const int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
// The cursors' hot spot is the tip of the pointing finger, at (9, 1) of 32 x 32.
constexpr double CURSOR_SIZE = 32;

} // namespace

// The publisher's emblem: a gold ring, a night-blue disc with a football and
// a red banner across it bearing the name.
void Draw_Brixo_Emblem(QPainter& p, QPointF centre, double radius) {
    // Each measure below is a multiple of the radius, so one drawing serves the logo (112), the
    // intro (50) and the splash (17). The gradient's centre sits up and to the left of the ring's,
    // which puts the light there.
    QRadialGradient ring(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.4);
    ring.setColorAt(0, QColor(255, 244, 180));
    ring.setColorAt(0.5, QColor(222, 170, 60));
    ring.setColorAt(1, QColor(120, 76, 10));
    p.setPen(QPen(QColor(40, 24, 4), radius * 0.02));
    p.setBrush(ring);
    p.drawEllipse(centre, radius, radius);
    // At 0.86 of the radius the disc leaves a gold rim of 0.14, or 7 units for a radius of 50. The
    // ring's dark pen is still set and outlines the disc as well.
    QRadialGradient disc(centre - QPointF(radius * 0.2, radius * 0.35), radius);
    disc.setColorAt(0, QColor(60, 90, 170));
    disc.setColorAt(1, QColor(8, 16, 50));
    p.setBrush(disc);
    p.drawEllipse(centre, radius * 0.86, radius * 0.86);
    // The ball goes in before the banner, so that the banner can lie across its lower part.
    Draw_Football(p, centre - QPointF(0, radius * 0.3), radius * 1.15, -22);
    // The banner runs out past the ring on both sides.
    const QRectF banner(centre.x() - radius * 1.32, centre.y() - radius * 0.02, radius * 2.64, radius * 0.5);
    // The side is also the outward direction, so one set of formulas gives both tails. With a
    // radius of 100 the banner ends 132 from the centre, the tail's points reach 162 and its notch
    // comes back to 150. A caller therefore needs 1.62 radii of room to the left and right, not
    // one.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? banner.left() : banner.right();
        QPainterPath tail;
        tail.moveTo(x, banner.top() + radius * 0.12);
        tail.lineTo(x + side * radius * 0.3, banner.top() + radius * 0.12);
        tail.lineTo(x + side * radius * 0.18, banner.center().y() + radius * 0.06);
        tail.lineTo(x + side * radius * 0.3, banner.bottom() + radius * 0.12);
        tail.lineTo(x, banner.bottom() + radius * 0.12);
        tail.closeSubpath();
        p.setPen(QPen(QColor(40, 4, 4), radius * 0.015));
        p.setBrush(QColor(120, 14, 18));
        p.drawPath(tail);
    }
    // The banner follows the tails so that its gold outline covers the edges where they join it.
    // The tails hang 0.12 of the radius lower, which makes them look folded behind.
    QLinearGradient red(banner.topLeft(), banner.bottomLeft());
    red.setColorAt(0, QColor(236, 60, 56));
    red.setColorAt(1, QColor(140, 16, 20));
    p.setPen(QPen(QColor(255, 220, 120), radius * 0.02));
    p.setBrush(red);
    p.drawRect(banner);
    LETTERING chrome = Chrome_Lettering(radius * 0.025, radius * 0.03);
    chrome.slant = 0.15;
    // The font size is cut to a whole number: a radius of 17 gives 5.78 and so 5, a radius of 112
    // gives 38.
    Draw_Lettering(p, QStringLiteral("SPORTS BRIXO"), Sans_Font(static_cast<int>(radius * 0.34), true),
                   banner.adjusted(radius * 0.06, radius * 0.04, -radius * 0.06, -radius * 0.04),
                   Qt::AlignCenter, chrome);
    // Three stars under the banner.
    p.setPen(Qt::NoPen);
    // This brush and the missing pen are still set when the function returns, so a caller has to
    // set its own before it draws on.
    p.setBrush(QColor(255, 226, 120));
    for (int i = -1; i <= 1; ++i) {
        // The outer stars sit a little higher than the middle one, to follow the curve of the
        // disc: with a radius of 100 they are 64 below the centre and the middle one 68.
        const QPointF c = centre + QPointF(i * radius * 0.22, radius * 0.68 - std::abs(i) * radius * 0.04);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, starting straight up because y grows downwards. Even
            // points lie on the outer circle and odd ones on the inner, which gives five tips.
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            const double r = (k & 1) ? radius * 0.035 : radius * 0.085;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            if (k == 0) {
                star.moveTo(pt);
            } else {
                star.lineTo(pt);
            }
        }
        star.closeSubpath();
        p.drawPath(star);
    }
}

// "FOOTBALL BRIXO" in chrome over "2003" in gold.
void Draw_Game_Title(QPainter& p, const QRectF& box) {
    // Letter sizes and edges follow the box's height alone. A box 56 high gives a font of 28 for
    // the name and rows of 32.48 and 23.52, which together fill the height.
    LETTERING chrome = Chrome_Lettering(box.height() * 0.03, box.height() * 0.04);
    chrome.slant = 0.16;
    chrome.stretch = 0.92;
    const QRectF top(box.left(), box.top(), box.width(), box.height() * 0.58);
    Draw_Lettering(p, QStringLiteral("FOOTBALL BRIXO"), Sans_Font(static_cast<int>(box.height() * 0.5), true),
                   top, Qt::AlignCenter, chrome);
    LETTERING gold = Gold_Lettering(box.height() * 0.025, box.height() * 0.035);
    gold.slant = 0.16;
    // The year takes the middle 40 percent of the width: in a box from 50 to 270 it runs from 116
    // to 204.
    const QRectF bottom(box.left() + box.width() * 0.3, top.bottom(), box.width() * 0.4, box.height() * 0.42);
    Draw_Lettering(p, QStringLiteral("2003"), Sans_Font(static_cast<int>(box.height() * 0.4), true), bottom,
                   Qt::AlignCenter, gold);
}

namespace {

QImage Logo_Picture() {
    const QRectF page(0, 0, PAGE_WIDTH, PAGE_HEIGHT);
    return Paint_Picture(PAGE_WIDTH, PAGE_HEIGHT, PAGE_PIXELS_PER_UNIT, [&page](QPainter& p) {
        QRadialGradient sky(QPointF(318, 170), 420);
        sky.setColorAt(0, QColor(40, 64, 140));
        sky.setColorAt(0.55, QColor(12, 22, 64));
        sky.setColorAt(1, QColor(2, 4, 16));
        p.fillRect(page, sky);
        // Rays from behind the emblem.
        p.save();
        // Plus adds the rays' light to the sky instead of covering it. The mode has to be restored
        // before the emblem, or the emblem would be added to the sky too and look washed out.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const QPointF centre(318, 160);
        for (int i = 0; i < 18; ++i) {
            // The 18 rays start 20 degrees apart and each is 5 degrees wide. They reach 560 units,
            // but their gradient is clear from 400 on, so their cut ends don't show.
            const double a = 2 * std::numbers::pi * i / 18;
            const double b = a + std::numbers::pi / 36;
            QPainterPath ray;
            ray.moveTo(centre);
            ray.lineTo(centre + QPointF(std::cos(a), std::sin(a)) * 560);
            ray.lineTo(centre + QPointF(std::cos(b), std::sin(b)) * 560);
            ray.closeSubpath();
            QRadialGradient g(centre, 400);
            g.setColorAt(0, QColor(120, 150, 255, 60));
            g.setColorAt(1, QColor(120, 150, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(ray);
        }
        p.restore();
        // The glow is wider than the emblem (170 against 112) and lies under it, so it shows as a
        // halo.
        Draw_Glow(p, centre, 170, QColor(255, 230, 160, 70));
        Draw_Brixo_Emblem(p, centre, 112);
        Draw_Game_Title(p, QRectF(118, 300, 400, 104));
    });
}

// The dialog background tile: the dialog lavender with a faint embossed
// football, seamless when repeated.
QImage Pattern_Picture() {
    // One pixel a unit keeps the tile at a whole 48 x 48 pixels, as an exact repeat needs.
    return Paint_Picture(PATTERN_SIZE, PATTERN_SIZE, 1.0, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, PATTERN_SIZE, PATTERN_SIZE),
                   QColor(DIALOG_BACKGROUND.red, DIALOG_BACKGROUND.green, DIALOG_BACKGROUND.blue));
        const auto emboss = [&p](QPointF at, double length) {
            QPainterPath ball;
            const double half = length / 2;
            // This is the height of the curve's control points, not of the ball: a cubic with both
            // of them at the same height reaches three quarters of it. A length of 20 gives a
            // depth of 6 and a ball 9 high.
            const double depth = length * 0.3;
            ball.moveTo(-half, 0);
            ball.cubicTo(-half * 0.55, -depth, half * 0.55, -depth, half, 0);
            ball.cubicTo(half * 0.55, depth, -half * 0.55, depth, -half, 0);
            // The path is built round the origin and QTransform applies the last call first, so
            // the ball turns about its own centre and then moves to its place.
            QTransform t;
            t.translate(at.x(), at.y());
            t.rotate(-30);
            const QPainterPath placed = t.map(ball);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(214, 214, 252), 1.0));
            // A light line shifted up and left and a dark one shifted down and right make the ball
            // look raised. The shifts come after the turn, so the light falls from the same side
            // whatever the angle.
            p.drawPath(placed.translated(-0.6, -0.6));
            p.setPen(QPen(QColor(172, 172, 222), 1.0));
            p.drawPath(placed.translated(0.6, 0.6));
            p.setPen(QPen(QColor(182, 182, 232), 0.8));
            // The laces are built in the ball's own coordinates and go through the same transform,
            // so they stay on its long axis.
            p.drawPath(t.map([&] {
                QPainterPath laces;
                laces.moveTo(-half * 0.3, 0);
                laces.lineTo(half * 0.3, 0);
                for (int i = -2; i <= 2; ++i) {
                    laces.moveTo(i * half * 0.12, -depth * 0.22);
                    laces.lineTo(i * half * 0.12, depth * 0.22);
                }
                return laces;
            }()));
        };
        // One in the middle and quarters at the corners: a diamond lattice.
        emboss(QPointF(PATTERN_SIZE / 2, PATTERN_SIZE / 2), 20);
        // The image's edge cuts each corner ball to a quarter, and the three tiles that meet there
        // supply the rest. Whatever crosses one edge must be drawn again at the opposite edge, or
        // a seam appears.
        for (double x : {0.0, PATTERN_SIZE}) {
            for (double y : {0.0, PATTERN_SIZE}) emboss(QPointF(x, y), 20);
        }
    });
}

QImage Splash_Picture() {
    QImage image = Paint_Picture(SPLASH_W, SPLASH_H, 2.0, [](QPainter& p) {
        const QRectF all(0, 0, SPLASH_W, SPLASH_H);
        STADIUM s;
        s.seed = 91;
        s.horizon = 0.66;
        s.standsHeight = 0.3;
        s.towers = 4;
        s.accent = QColor(200, 40, 40);
        Draw_Stadium(p, all, s);
        // A dark veil of 70 in 255 over the stadium, so that the title and the ball stand out.
        p.fillRect(all, QColor(0, 0, 20, 70));
        // A ball in flight with its trail.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int i = 0; i < 6; ++i) {
            QLinearGradient trail(QPointF(40, 140), QPointF(250, 40));
            trail.setColorAt(0, QColor(255, 200, 120, 0));
            trail.setColorAt(1, QColor(255, 220, 160, 60));
            p.setPen(QPen(QBrush(trail), 1.2));
            p.drawLine(QPointF(40, 146 + i * 2.2), QPointF(252, 50 + i * 2.2));
        }
        p.restore();
        Draw_Football(p, QPointF(262, 48), 46, -26);
        Draw_Game_Title(p, QRectF(20, 60, 280, 84));
        // The publisher's emblem small at the bottom right, over a dark strip
        // along the bottom where the version is written.
        Fill_Vertical(p, QRectF(0, 170, SPLASH_W, 30), QColor(0, 0, 0, 0), QColor(0, 0, 0, 200));
        // With its tails this emblem reaches x 311.5 of 320 and, with its ring, y 193 of 200. A
        // larger radius needs a new centre.
        Draw_Brixo_Emblem(p, QPointF(284, 176), 17);
        Draw_Vignette(p, all, 0.45);
    });
    // The grain goes on the finished picture, after the painting, so it covers the title and the
    // emblem as well as the stadium.
    Add_Grain(image, 5, 92);
    return image;
}

QImage Icon_Picture(int size) {
    return Paint_Picture(size, size, 1.0, [size](QPainter& p) {
        // The margin outside the ring has to hold half of its outline. At 16 pixels the margin is
        // 0.32 and half the pen 0.3, because the pen is never thinner than 0.6; from 32 pixels on
        // the pen grows with the size.
        const double r = size * 0.48;
        const QPointF c(size / 2.0, size / 2.0);
        // Source replaces pixels, so this fill really clears the square; in the usual mode a
        // transparent fill changes nothing. The corners outside the ring must stay clear in the
        // PNG.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(0, 0, size, size), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QRadialGradient ring(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
        ring.setColorAt(0, QColor(255, 244, 180));
        ring.setColorAt(0.5, QColor(222, 170, 60));
        ring.setColorAt(1, QColor(120, 76, 10));
        p.setPen(QPen(QColor(40, 24, 4), std::max(0.6, size * 0.02)));
        p.setBrush(ring);
        p.drawEllipse(c, r, r);
        QRadialGradient disc(c - QPointF(r * 0.2, r * 0.35), r);
        disc.setColorAt(0, QColor(60, 90, 170));
        disc.setColorAt(1, QColor(8, 16, 50));
        p.setBrush(disc);
        p.drawEllipse(c, r * 0.84, r * 0.84);
        Draw_Football(p, c, r * 1.45, -35);
    });
}

// A white glove pointing up; the tip of the finger is the hot spot.
QPainterPath Hand_Path() {
    QPainterPath hand;
    hand.moveTo(7.5, 3);
    // The fingertip. The curve's top is at about (9.5, 1.2), close beside the hot spot, so moving
    // it means moving the hot spot too.
    hand.cubicTo(7.5, 0.6, 11.5, 0.6, 11.5, 3);
    hand.lineTo(11.5, 11);
    hand.cubicTo(12, 9, 15, 9, 15.2, 11.6);
    hand.cubicTo(15.8, 10, 18.6, 10.2, 18.8, 12.6);
    hand.cubicTo(19.6, 11.4, 22.4, 11.8, 22.4, 14.4);
    hand.lineTo(22.4, 20);
    hand.cubicTo(22.4, 24, 20, 27, 17, 27.5);
    hand.lineTo(11, 27.5);
    hand.cubicTo(8.5, 27, 6.5, 24, 4, 20);
    hand.lineTo(1.6, 16);
    hand.cubicTo(0.8, 14.2, 3, 12.6, 4.6, 14);
    hand.lineTo(7.5, 17);
    // Closing the path draws the left side of the pointing finger, from (7.5, 17) up to (7.5, 3).
    hand.closeSubpath();
    return hand;
}

void Draw_Hand(QPainter& p) {
    const QPainterPath hand = Hand_Path();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(hand.translated(1.2, 1.2));
    QLinearGradient glove(QPointF(0, 0), QPointF(24, 28));
    glove.setColorAt(0, QColor(255, 255, 255));
    glove.setColorAt(1, QColor(214, 216, 224));
    p.setPen(QPen(QColor(0, 0, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glove);
    p.drawPath(hand);
    p.setPen(QPen(QColor(60, 60, 70), 0.7));
    // The creases stand at x 11.5, 15.2 and 18.8, where the finger curves of Hand_Path meet, and
    // have to move with them.
    p.drawLine(QPointF(11.5, 12), QPointF(11.5, 16));
    p.drawLine(QPointF(15.2, 12.4), QPointF(15.2, 16));
    p.drawLine(QPointF(18.8, 13.2), QPointF(18.8, 16.5));
    // The cuff.
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(QColor(200, 30, 34));
    p.drawRoundedRect(QRectF(10, 25.5, 10.5, 4.5), 1, 1);
}

void Draw_Cursor_Arrow(QPainter& p, QPointF tip, bool bUp) {
    QPainterPath a;
    // The sign says on which side of the tip the body lies. Pointing up from y 1.5 the arrow ends
    // at 8.5; pointing down from 22 it starts at 15, so the pair leaves a gap between them.
    const double d = bUp ? 1 : -1;
    a.moveTo(tip);
    a.lineTo(tip + QPointF(3.6, d * 4));
    a.lineTo(tip + QPointF(1.4, d * 4));
    a.lineTo(tip + QPointF(1.4, d * 7));
    a.lineTo(tip + QPointF(-1.4, d * 7));
    a.lineTo(tip + QPointF(-1.4, d * 4));
    a.lineTo(tip + QPointF(-3.6, d * 4));
    a.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 60));
    p.drawPath(a);
}

// 130: the hand with arrows up and down (paging through a report); 131: the
// hand with a small list (choosing a column); 132: the plain hand (buttons).
QImage Cursor_Picture(int resource) {
    QImage image(static_cast<int>(CURSOR_SIZE), static_cast<int>(CURSOR_SIZE),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage of a given size holds undefined pixels, so it has to be cleared before anything
    // is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Draw_Hand(p);
    if (resource == 130) {
        Draw_Cursor_Arrow(p, QPointF(27.5, 1.5), true);
        Draw_Cursor_Arrow(p, QPointF(27.5, 22), false);
    } else if (resource == 131) {
        p.setPen(QPen(QColor(0, 0, 0), 0.9));
        p.setBrush(QColor(255, 214, 60));
        p.drawRect(QRectF(22.5, 2.5, 8, 9));
        p.setPen(QPen(QColor(0, 0, 0), 1.0));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(24, 5 + i * 2.5), QPointF(29, 5 + i * 2.5));
    }
    // Painting ends before the image is returned, so that no painter is active on it when it is
    // handed over.
    p.end();
    return image;
}

} // namespace

void Make_Builtin_Pictures(ART_OUTPUT& out) {
    // Nothing is drawn here. Write_Files calls the function later, perhaps on another thread, so
    // the drawing functions keep no shared state that changes.
    Add_Picture(out, "SportsBrixoLogo.jpg", Logo_Picture, 80);
    Add_Picture(out, "SportsBrixoLogoPattern.jpg", Pattern_Picture, 85);
}

void Make_Brand_Pictures(ART_OUTPUT& out) {
    Add_Picture(out, "dialogs/splash/brixo.jpg", Splash_Picture);
    for (int size : ICON_SIZES) {
        const std::string edge = std::to_string(size);
        // The size is captured by value because the function runs long after this loop has ended.
        // An edge of 48 gives "icons/hicolor/48x48/apps/brixo.png".
        Add_Picture(out, "icons/hicolor/" + edge + "x" + edge + "/apps/brixo.png",
                    [size] { return Icon_Picture(size); });
    }
    for (int resource : {130, 131, 132}) {
        Add_Picture(out, "cursors/cursor" + std::to_string(resource) + ".png",
                    [resource] { return Cursor_Picture(resource); });
    }
}
