// The pictures of the dialogs: the three concession stands' wares over the
// Concessions columns, the three broadcast policies, and the background of
// the scouting report window, laid out on its 559 x 419 design grid with
// calm areas where the report writes.
#include "art_kit.h"
#include "art_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace {

// Sizes in drawing units. The pictures here are painted at 2 pixels per unit, so a stand's 96 x 72
// becomes 192 x 144 pixels and the report's 559 x 419 becomes 1118 x 838.
constexpr double STAND_W = 96;
constexpr double STAND_H = 72;
constexpr double TV_W = 120;
constexpr double TV_H = 90;
constexpr double REPORT_W = 559;
constexpr double REPORT_H = 419;

// A warm concourse out of focus: the backdrop of the concession pictures.
void Draw_Concourse(QPainter& p, double w, double h, uint64_t seed) {
    Fill_Vertical(p, QRectF(0, 0, w, h), QColor(60, 30, 16), QColor(20, 10, 6));
    // The three stands pass different seeds (31, 41 and 51), so their backdrops do not repeat the
    // same lights.
    ART_RANDOM random{seed};
    for (int i = 0; i < 14; ++i) {
        // The lights keep to the upper 60 per cent. On a stand of height 72 a centre lies at 43.2
        // at the lowest, and a glow of radius 14 could reach 57.2, just past the counter's edge at
        // 56.16; the counter is painted afterwards and covers that.
        const QPointF at(Random_Range(random, 0, w), Random_Range(random, 0, h * 0.6));
        const QColor c = Random_Below(random, 2) ? QColor(255, 200, 120, 70) : QColor(255, 240, 200, 55);
        Draw_Glow(p, at, Random_Range(random, 6, 14), c);
    }
    // The counter the wares stand on.
    Fill_Vertical(p, QRectF(0, h * 0.78, w, h * 0.22), QColor(150, 104, 60), QColor(70, 44, 22));
    p.setPen(QPen(QColor(255, 220, 170, 120), 0.6));
    p.drawLine(QPointF(0, h * 0.78), QPointF(w, h * 0.78));
}

QImage Beer_Picture() {
    return Paint_Picture(STAND_W, STAND_H, 2.0, [](QPainter& p) {
        Draw_Concourse(p, STAND_W, STAND_H, 31);
        // A pint glass: beer, bubbles, a head of foam and the glass's shine.
        QPainterPath glass;
        // The glass ends at y = 62, below the counter's back edge at 56.16, so it appears to stand
        // on the counter and not behind it.
        glass.moveTo(34, 12);
        glass.lineTo(62, 12);
        glass.lineTo(58, 62);
        glass.lineTo(38, 62);
        glass.closeSubpath();
        // The gradient runs across the glass, dark at both sides and bright left of the middle,
        // which makes the flat shape look round.
        QLinearGradient beer(QPointF(34, 0), QPointF(62, 0));
        beer.setColorAt(0, QColor(170, 96, 10));
        beer.setColorAt(0.4, QColor(246, 180, 40));
        beer.setColorAt(1, QColor(150, 80, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(beer);
        p.drawPath(glass);
        ART_RANDOM random{32};
        p.setBrush(QColor(255, 240, 190, 150));
        for (int i = 0; i < 40; ++i) {
            const double y = Random_Range(random, 22, 60);
            // The glass is narrowest at the bottom, from 38 to 58, so bubbles between 40 and 56
            // stay inside it at any height.
            p.drawEllipse(QPointF(Random_Range(random, 40, 56), y), 0.5, 0.5);
        }
        QPainterPath foam;
        foam.moveTo(32, 20);
        foam.cubicTo(29, 16, 31, 11, 35, 11);
        for (int i = 0; i < 6; ++i) {
            const double x = 35 + i * 4.4;
            // The curve rises to three quarters of its control points' height, so the bumps stand
            // about 4.9 and 3.4 units above y = 11 in turn. Six bumps of 4.4 run from x = 35 to
            // 61.4, where the right side of the foam takes over.
            const double rise = (i & 1) ? 4.5 : 6.5;
            foam.cubicTo(x + 0.4, 11 - rise, x + 4.0, 11 - rise, x + 4.4, 11);
        }
        foam.cubicTo(65, 11, 66, 17, 63, 20);
        foam.cubicTo(55, 23, 42, 23, 32, 20);
        foam.closeSubpath();
        QLinearGradient head(QPointF(0, 6), QPointF(0, 22));
        head.setColorAt(0, QColor(255, 255, 250));
        head.setColorAt(1, QColor(236, 222, 190));
        p.setBrush(head);
        // Painted after the beer and the bubbles, so that the foam, wider than the glass, hides
        // the rim and any bubble near the surface.
        p.drawPath(foam);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
        p.drawLine(QPointF(38, 24), QPointF(40.5, 58));
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.7));
        // The second pass over the glass is for its outline alone. Without clearing the brush, the
        // foam's gradient would fill the glass and hide the beer.
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        // Drops running down the glass.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        for (int i = 0; i < 10; ++i)
            p.drawEllipse(QPointF(Random_Range(random, 40, 57), Random_Range(random, 24, 58)), 0.7, 1.0);
        Draw_Vignette(p, QRectF(0, 0, STAND_W, STAND_H), 0.4);
    });
}

QImage Food_Picture() {
    return Paint_Picture(STAND_W, STAND_H, 2.0, [](QPainter& p) {
        Draw_Concourse(p, STAND_W, STAND_H, 41);
        // A carton of fries behind.
        p.setPen(Qt::NoPen);
        ART_RANDOM random{42};
        for (int i = 0; i < 12; ++i) {
            const double x = 58 + i * 1.9;
            // Saved and restored for each fry, because translate and rotate add to what is already
            // set and the fries would otherwise drift away.
            p.save();
            p.translate(x, 30);
            p.rotate(Random_Range(random, -12, 12));
            QLinearGradient fry(QPointF(-1.2, 0), QPointF(1.2, 0));
            fry.setColorAt(0, QColor(220, 160, 50));
            fry.setColorAt(1, QColor(250, 214, 110));
            p.setBrush(fry);
            // The fry is 20 long whatever its height above the rim, so one that rises 8 goes 12
            // down and one that rises 14 goes 6 down. The carton, painted next, hides the lower
            // ends.
            p.drawRect(QRectF(-1.2, -Random_Range(random, 8, 14), 2.4, 20));
            p.restore();
        }
        QPainterPath carton;
        carton.moveTo(55, 30);
        carton.lineTo(83, 30);
        carton.lineTo(80, 58);
        carton.lineTo(58, 58);
        carton.closeSubpath();
        p.setBrush(QColor(200, 30, 34));
        p.drawPath(carton);
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(QRectF(61, 38, 16, 4));
        // The hot dog: bun, sausage, a zigzag of mustard.
        p.save();
        // From here to the restore the origin is the middle of the hot dog, so its parts are
        // placed around zero and tilt together.
        p.translate(34, 46);
        p.rotate(-8);
        QLinearGradient bun(QPointF(0, -10), QPointF(0, 10));
        bun.setColorAt(0, QColor(232, 176, 100));
        bun.setColorAt(1, QColor(170, 104, 40));
        p.setBrush(bun);
        p.drawRoundedRect(QRectF(-26, -2, 52, 12), 6, 6);
        QLinearGradient dog(QPointF(0, -7), QPointF(0, 3));
        dog.setColorAt(0, QColor(210, 90, 60));
        dog.setColorAt(1, QColor(130, 40, 24));
        p.setBrush(dog);
        // The sausage is 58 long against the bun's 52, so 3 units stick out at either end.
        p.drawRoundedRect(QRectF(-29, -6, 58, 9), 4.5, 4.5);
        p.setPen(QPen(QColor(250, 206, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath mustard;
        mustard.moveTo(-22, -2);
        // The points step 5 to the right from x = -22 to 23 and alternate between y = -5 and -2.5,
        // which stays on the sausage's upper half.
        for (int i = 0; i < 9; ++i) mustard.lineTo(-22 + (i + 1) * 5, (i & 1) ? -2.5 : -5);
        // An open path is still filled when a brush is set, so it is cleared to leave a line of
        // mustard and not a patch.
        p.setBrush(Qt::NoBrush);
        p.drawPath(mustard);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 196, 130));
        // The near lip of the bun begins at y = 3, where the sausage ends, and comes last so that
        // the sausage seems to lie in the bun.
        p.drawRoundedRect(QRectF(-26, 3, 52, 6), 3, 3);
        p.restore();
        Draw_Vignette(p, QRectF(0, 0, STAND_W, STAND_H), 0.4);
    });
}

QImage Souvenir_Picture() {
    return Paint_Picture(STAND_W, STAND_H, 2.0, [](QPainter& p) {
        Draw_Concourse(p, STAND_W, STAND_H, 51);
        // A pennant on its stick.
        p.setPen(QPen(QColor(90, 60, 30), 1.2));
        p.drawLine(QPointF(10, 8), QPointF(10, 60));
        QPainterPath pennant;
        pennant.moveTo(10, 9);
        pennant.lineTo(52, 20);
        pennant.lineTo(10, 31);
        pennant.closeSubpath();
        QLinearGradient cloth(QPointF(10, 0), QPointF(52, 0));
        cloth.setColorAt(0, QColor(30, 60, 150));
        cloth.setColorAt(1, QColor(20, 36, 100));
        p.setPen(QPen(QColor(240, 200, 60), 0.8));
        p.setBrush(cloth);
        p.drawPath(pennant);
        LETTERING gold = Gold_Lettering(0.3, 0.4);
        gold.slant = 0.1;
        Draw_Lettering(p, QStringLiteral("#1"), Sans_Font(9, true), QRectF(14, 14, 20, 12), Qt::AlignCenter,
                       gold);
        // A jersey with its number.
        QPainterPath jersey;
        // The outline is symmetrical about x = 66 (44 and 88, 53 and 79), and the number's box
        // from 55 to 77 has the same middle. Move one side and the other, the stripes and the
        // number have to follow.
        jersey.moveTo(52, 22);
        jersey.lineTo(60, 18);
        jersey.cubicTo(63, 22, 69, 22, 72, 18);
        jersey.lineTo(80, 22);
        jersey.lineTo(88, 32);
        jersey.lineTo(82, 37);
        jersey.lineTo(79, 33);
        jersey.lineTo(79, 60);
        jersey.lineTo(53, 60);
        jersey.lineTo(53, 33);
        jersey.lineTo(50, 37);
        jersey.lineTo(44, 32);
        jersey.closeSubpath();
        QLinearGradient shirt(QPointF(44, 18), QPointF(88, 60));
        shirt.setColorAt(0, QColor(220, 40, 44));
        shirt.setColorAt(1, QColor(120, 16, 20));
        p.setPen(QPen(QColor(60, 8, 10), 0.7));
        p.setBrush(shirt);
        p.drawPath(jersey);
        // The sleeve stripes mirror each other about the same middle: 45.5 and 86.5 are both 20.5
        // away from 66.
        p.setPen(QPen(QColor(250, 250, 250), 1.4));
        p.drawLine(QPointF(45.5, 33.5), QPointF(51, 37.5));
        p.drawLine(QPointF(86.5, 33.5), QPointF(81, 37.5));
        LETTERING white;
        white.top = QColor(255, 255, 255);
        white.bottom = QColor(220, 220, 226);
        white.outline = QColor(20, 24, 60);
        white.outlineWidth = 0.7;
        Draw_Lettering(p, QStringLiteral("03"), Sans_Font(16, true), QRectF(55, 30, 22, 22), Qt::AlignCenter,
                       white);
        Draw_Vignette(p, QRectF(0, 0, STAND_W, STAND_H), 0.4);
    });
}

// A television of the day: a wooden cabinet, a rounded screen and a stand.
QRectF Draw_Television(QPainter& p) {
    const QRectF cabinet(16, 14, 72, 54);
    QLinearGradient wood(cabinet.topLeft(), cabinet.bottomLeft());
    wood.setColorAt(0, QColor(70, 72, 80));
    wood.setColorAt(1, QColor(26, 26, 30));
    p.setPen(QPen(QColor(10, 10, 12), 0.8));
    p.setBrush(wood);
    p.drawRoundedRect(cabinet, 5, 5);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(QRectF(36, 68, 32, 4));
    p.drawRect(QRectF(28, 72, 48, 3));
    // Knobs.
    for (int i = 0; i < 2; ++i) {
        p.setBrush(QColor(150, 150, 156));
        // The knobs at x = 81 sit in the strip between the screen's black surround, which ends at
        // 76.5, and the cabinet's side at 88.
        p.drawEllipse(QPointF(81, 40 + i * 10), 2.4, 2.4);
    }
    const QRectF screen(21, 19, 54, 44);
    p.setBrush(QColor(0, 0, 0));
    // The surround is 1.5 units larger than the screen on each side, so a black rim remains once
    // the caller paints into the returned rectangle.
    p.drawRoundedRect(screen.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
    // The caller gets the inner screen without a picture on it, and Broadcast_Picture decides what
    // to show there.
    return screen;
}

// The game on screen: the field from the broadcast camera.
void Draw_Screen_Field(QPainter& p, const QRectF& screen) {
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(screen, 5, 5);
    // The clip gives the stadium and the glass the screen's round corners. It must end with the
    // restore below, or what is drawn beside the set afterwards would be cut away.
    p.setClipPath(clip);
    STADIUM s;
    s.seed = 61;
    s.horizon = 0.42;
    s.standsHeight = 0.3;
    s.towers = 2;
    Draw_Stadium(p, screen, s);
    // Two rows of players as dots in their colours.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(230, 230, 240));
        // With the left edge at 21 the players stand from x = 33 to 63. The rows are 4 apart and a
        // player is 3.6 tall, so the two teams do not overlap.
        p.drawEllipse(QPointF(screen.left() + 12 + i * 5, screen.top() + 30), 1.2, 1.8);
        p.setBrush(QColor(210, 40, 40));
        p.drawEllipse(QPointF(screen.left() + 13 + i * 5, screen.top() + 34), 1.2, 1.8);
    }
    // The screen's curved glass.
    QRadialGradient glass(screen.topLeft() + QPointF(14, 8), 40);
    glass.setColorAt(0, QColor(255, 255, 255, 70));
    glass.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(screen, glass);
    p.restore();
}

void Draw_Studio(QPainter& p) {
    // Fills the whole picture, so it has to be painted before the set.
    QRadialGradient g(QPointF(52, 36), 80);
    g.setColorAt(0, QColor(60, 76, 130));
    g.setColorAt(1, QColor(8, 12, 30));
    p.fillRect(QRectF(0, 0, TV_W, TV_H), g);
}

void Draw_Tower(QPainter& p, QPointF base, double height) {
    p.setPen(QPen(QColor(200, 60, 50), 1.0));
    const QPointF top(base.x(), base.y() - height);
    p.drawLine(base + QPointF(-5, 0), top);
    p.drawLine(base + QPointF(5, 0), top);
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        // The legs close in evenly from 5 units at the base to nothing at the top, so a bar's half
        // width shrinks the same way and it ends on the legs: halfway up it is 2.5.
        const double hw = 5 * (1 - t);
        p.drawLine(QPointF(base.x() - hw, base.y() - height * t),
                   QPointF(base.x() + hw, base.y() - height * t));
    }
    p.setPen(QPen(QColor(255, 230, 160, 180), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int r = 1; r <= 3; ++r) {
        const double radius = 4.0 * r;
        // Qt counts arc angles in sixteenths of a degree, with zero at the right. This arc runs
        // from -40 to 40 degrees and the next from 140 to 220, so the waves open to both sides of
        // the mast.
        p.drawArc(QRectF(top.x() - radius, top.y() - radius, 2 * radius, 2 * radius), -40 * 16, 80 * 16);
        p.drawArc(QRectF(top.x() - radius, top.y() - radius, 2 * radius, 2 * radius), 140 * 16, 80 * 16);
    }
    Draw_Glow(p, top, 4, QColor(255, 60, 40, 220));
}

QImage Broadcast_Picture(int policy) {
    return Paint_Picture(TV_W, TV_H, 2.0, [policy](QPainter& p) {
        Draw_Studio(p);
        const QRectF screen = Draw_Television(p);
        // Policy 2 shows a dead screen; the other values show the game, and 0 and 1 then add their
        // own sign beside the set.
        if (policy == 2) {
            // Blackout: a dead screen with a little static and a ban sign.
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(screen, 5, 5);
            p.setClipPath(clip);
            p.fillRect(screen, QColor(8, 8, 10));
            ART_RANDOM random{71};
            for (int i = 0; i < 220; ++i) {
                // The greys stay below 90 of 255, so the screen still looks switched off.
                const int grey = Random_Below(random, 90);
                p.fillRect(QRectF(Random_Range(random, screen.left(), screen.right()),
                                  Random_Range(random, screen.top(), screen.bottom()), 0.8, 0.5),
                           QColor(grey, grey, grey));
            }
            p.restore();
            p.setPen(QPen(QColor(220, 30, 30), 4.0));
            // The brush left by the set is black, and the circle would be filled with it and hide
            // the static.
            p.setBrush(Qt::NoBrush);
            const QPointF c = screen.center();
            p.drawEllipse(c, 17, 17);
            // The stroke's ends are 12 * 1.414 = 17 units from the centre, so they meet the
            // circle; a new radius needs new ends.
            p.drawLine(c + QPointF(-12, -12), c + QPointF(12, 12));
        } else {
            Draw_Screen_Field(p, screen);
        }
        // From a base at (104, 84) the mast's top is at y = 24. The widest wave has a radius of 12
        // and spans x = 92 to 116, between the cabinet's side at 88 and the picture's edge at 120.
        if (policy == 0) Draw_Tower(p, QPointF(104, 84), 60);
        if (policy == 1) {
            // Pay television: a coin slot with gold coins beside the set.
            for (int i = 0; i < 4; ++i) {
                // The coins are drawn from the bottom up, 4.5 apart but 6 high, so each covers the
                // back of the one below and they read as a stack.
                const QRectF coin(95, 74 - i * 4.5, 18, 6);
                QLinearGradient g(coin.topLeft(), coin.topRight());
                g.setColorAt(0, QColor(150, 100, 20));
                g.setColorAt(0.4, QColor(255, 226, 120));
                g.setColorAt(1, QColor(140, 92, 18));
                p.setPen(QPen(QColor(80, 50, 8), 0.5));
                p.setBrush(g);
                p.drawEllipse(coin);
            }
            LETTERING gold = Gold_Lettering(0.8, 1.0);
            Draw_Lettering(p, QStringLiteral("$"), Serif_Font(30), QRectF(92, 20, 24, 34), Qt::AlignCenter,
                           gold);
        }
        Draw_Vignette(p, QRectF(0, 0, TV_W, TV_H), 0.35);
    });
}

// The scouting report: a dark clipboard with a play diagram, plates for the
// rating labels and the statistics heading, calm rows for the seasons.
QImage Scouting_Picture() {
    QImage image = Paint_Picture(REPORT_W, REPORT_H, 2.0, [](QPainter& p) {
        const QRectF all(0, 0, REPORT_W, REPORT_H);
        // The background and the diagram come first; the panels and plates are laid over them
        // afterwards.
        QRadialGradient g(QPointF(200, 120), 520);
        g.setColorAt(0, QColor(30, 48, 92));
        g.setColorAt(1, QColor(6, 10, 26));
        p.fillRect(all, g);
        // A chalk play diagram, very faint.
        p.save();
        p.setPen(QPen(QColor(200, 220, 255, 22), 1.6));
        p.setBrush(Qt::NoBrush);
        // Seven circles from x = 170 to 386; the two routes below start at the outermost ones, so
        // moving the row means moving the routes.
        for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(170 + i * 36, 300), 7, 7);
        for (int i = 0; i < 6; ++i) {
            const QPointF x(186 + i * 38, 262);
            p.drawLine(x + QPointF(-6, -6), x + QPointF(6, 6));
            p.drawLine(x + QPointF(-6, 6), x + QPointF(6, -6));
        }
        QPainterPath route;
        route.moveTo(170, 300);
        route.cubicTo(150, 250, 130, 200, 180, 160);
        // A second moveTo begins a separate curve in the same path, so no line joins the two
        // routes.
        route.moveTo(386, 300);
        route.cubicTo(400, 240, 440, 230, 470, 180);
        p.drawPath(route);
        p.restore();
        // Header: the far stands under the lights, dimmed behind the name.
        STADIUM s;
        s.seed = 82;
        s.horizon = 1.0;
        s.standsHeight = 0.75;
        s.towers = 6;
        Draw_Stadium(p, QRectF(0, 0, REPORT_W, 31), s);
        // The veil grows denser downwards, from alpha 170 to 230, so the stands show faintly at
        // the top and fade towards the gold line at y = 31.
        QLinearGradient head(QPointF(0, 0), QPointF(0, 31));
        head.setColorAt(0, QColor(20, 34, 80, 170));
        head.setColorAt(0.5, QColor(10, 18, 50, 200));
        head.setColorAt(1, QColor(6, 10, 30, 230));
        p.fillRect(QRectF(0, 0, REPORT_W, 31), head);
        p.fillRect(QRectF(0, 31, REPORT_W, 1.5), QColor(214, 172, 70));
        // Facts, ratings and the scout's sentence.
        Draw_Panel(p, QRectF(6, 36, 390, 90), 0.55, QColor(120, 140, 190));
        // The labels' plate and the narrow panel beside it share the same top and height and touch
        // at x = 500, so a label and its value can stand in one row.
        Draw_Plate(p, QRectF(400, 37, 100, 84), PLATE::SILVER, 3);
        Draw_Panel(p, QRectF(500, 37, 28, 84), 0.7, QColor(214, 172, 70));
        p.setPen(QPen(QColor(90, 96, 112, 150), 0.6));
        // Five lines at y = 54, 67, 80, 93 and 106 part the plate into six rows, 13 units from one
        // line to the next.
        for (int r = 1; r < 6; ++r) p.drawLine(QPointF(403, 40 + 13 * r + 1), QPointF(497, 40 + 13 * r + 1));
        Draw_Panel(p, QRectF(10, 129, 539, 51), 0.45, QColor(120, 140, 190));
        // Statistics.
        Draw_Plate(p, QRectF(5, 180, 549, 17), PLATE::SILVER, 2);
        Draw_Panel(p, QRectF(5, 197, 549, 196), 0.6, QColor(120, 140, 190));
        // The stripes are inset by one unit at the left, right and bottom, so they do not paint
        // over the panel's border.
        Draw_Row_Stripes(p, QRectF(6, 197, 547, 195), 14, 0.06);
        Draw_Vignette(p, all, 0.3);
    });
    // Applied to the finished image, so the grain lies over the panels as well as the background.
    Add_Grain(image, 5, 81);
    return image;
}

} // namespace

void Make_Dialog_Pictures(ART_OUTPUT& out) {
    struct STAND {
        const char* name;
        QImage (*make)();
    };
    // The table holds drawing functions that take no argument, the scouting report among them. The
    // broadcast pictures need their policy number and are queued separately below.
    static const STAND STANDS[] = {{"dialogs/misc/beer.jpg", Beer_Picture},
                                   {"dialogs/misc/food.jpg", Food_Picture},
                                   {"dialogs/misc/souvenir.jpg", Souvenir_Picture},
                                   {"dialogs/scouting/scouting.jpg", Scouting_Picture}};
    for (const STAND& stand : STANDS) {
        Add_Picture(out, stand.name, stand.make);
    }
    for (int policy = 0; policy < 3; ++policy) {
        // The number in the name is the policy that Broadcast_Picture draws, so "brdcst2.jpg" is
        // the blackout. It is captured by value, since the drawing runs after this loop is over.
        Add_Picture(out, "dialogs/misc/brdcst" + std::to_string(policy) + ".jpg",
                    [policy] { return Broadcast_Picture(policy); });
    }
}
