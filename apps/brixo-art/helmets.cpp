// Team helmets in side view: the shell in the team's first colour, stripes
// and a lettered emblem in its second, a facemask and chin strap, on a light
// studio backdrop that suits both the news pages and the team lists. The
// home team's helmet ("a") faces the other way, towards the visitor's on
// the Games page. The bottom of every picture stays plain, because the Games
// page writes the team name in black across it.
#include "art_kit.h"
#include "art_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace {

// Gives each team one style, chosen from its colours and its position in the list, and registers
// two picture jobs that share it, one facing each way. Helmet_Picture lays down the backdrop and
// floor shadow, then paints shell, strap and mask under a transform that may mirror them, and last
// the emblem outside that transform. The helmet is drawn once, facing right; the outline from
// Shell_Path serves as fill, clip and edge, and other parts repeat some of its points, so a change
// of shape has to be made in several places.
constexpr double HELMET_W = 96;
constexpr double HELMET_H = 86;

// Style_For casts a number from 0 to 3 to this type, so a new pattern needs a higher limit there
// and a case in Draw_Shell.
enum class STRIPES { SINGLE, BORDERED, TWIN, WHITE_CENTRE };
// Cast from 0 to 2 in the same way; Draw_Emblem has the matching cases.
enum class EMBLEM { LETTER, BADGE, WHITE_LETTER };

struct HELMET_STYLE {
    QColor shell;
    QColor trim;
    QColor mask;
    STRIPES stripes = STRIPES::SINGLE;
    EMBLEM emblem = EMBLEM::LETTER;
    QString letter;
    bool bSerif = false;
};

// The look depends on nTeam as well as the colours, so moving a team in the list gives it other
// stripes, emblem and mask. The draws come from one stream, and their order must stay fixed to
// keep existing helmets unchanged.
HELMET_STYLE Style_For(const TEAM_ART& team, int nTeam) {
    HELMET_STYLE s;
    s.shell = team.primary;
    s.trim = team.secondary;
    s.letter = team.letter;
    if (team.bNeutral) {
        // Neutral teams leave before any draw: a grey mask, a single stripe and a plain sans
        // letter from the defaults.
        s.mask = QColor(150, 154, 162);
        return s;
    }
    ART_RANDOM random{Mix_Seed(0x4E1, static_cast<uint64_t>(nTeam))};
    s.stripes = static_cast<STRIPES>(Random_Below(random, 4));
    // BADGE is only provisional. If shell and trim differ by less than 0.12 in brightness, say
    // 0.30 and 0.38, it is turned into LETTER at the end.
    s.emblem = static_cast<EMBLEM>(Random_Below(random, 3));
    s.bSerif = Random_Below(random, 3) == 0;
    const double trim = Brightness(s.trim);
    switch (Random_Below(random, 4)) {
    case 0:
        // The trim serves as mask colour only in the middle range; a very dark or very light one
        // gives way to grey.
        s.mask = trim > 0.2 && trim < 0.9 ? s.trim : QColor(150, 154, 162);
        break;
    case 1:
        s.mask = QColor(236, 236, 232);
        break;
    case 2:
        s.mask = QColor(34, 34, 38);
        break;
    default:
        s.mask = QColor(150, 154, 162);
        break;
    }
    // A letter of the shell's own colour on a badge of the same colour would vanish.
    if (std::abs(Brightness(s.shell) - trim) < 0.12 && s.emblem == EMBLEM::BADGE) s.emblem = EMBLEM::LETTER;
    return s;
}

// Starts at the lower back and goes over the dome to the brow at (87, 38), round the face opening
// and back along the lower edge. Draw_Shell repeats the stretch from (77, 70) to (12, 60) for the
// rim, and Draw_Facemask starts from (84, 42) and (77, 70); they must move with it.
QPainterPath Shell_Path() {
    QPainterPath shell;
    shell.moveTo(12, 60);
    shell.cubicTo(6, 36, 20, 8, 48, 7);
    shell.cubicTo(70, 6, 86, 20, 87, 38);
    shell.lineTo(84, 42);
    shell.cubicTo(76, 44, 70, 52, 70, 60);
    shell.lineTo(77, 70);
    shell.cubicTo(68, 75, 54, 73, 46, 67);
    shell.lineTo(40, 63);
    shell.cubicTo(32, 67, 20, 68, 12, 60);
    shell.closeSubpath();
    return shell;
}

// An open line for the middle of the stripes. Both ends lie outside the shell, so the clip hides
// the flat caps. Near the top it runs only 3 units inside the edge, so wide stripes are trimmed
// there.
QPainterPath Crown_Path() {
    QPainterPath crown;
    crown.moveTo(12, 70);
    crown.cubicTo(10, 58, 10, 52, 14, 40);
    crown.cubicTo(18, 22, 30, 10, 48, 10);
    crown.cubicTo(68, 9, 82, 21, 86, 37);
    crown.lineTo(90, 50);
    return crown;
}

// Leaves its pen set and the brush off, so whatever is filled next must set both again.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Mask_Bar(QPainter& p, const QPainterPath& bar, const QColor& colour) {
    // Three passes along one line: the dark 3.8 stroke shows 0.6 on each side of the 2.6 bar, and
    // a thin highlight moved up and left makes it look round.
    p.setPen(QPen(Darken(colour, 0.6), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bar);
    p.setPen(QPen(With_Alpha(Lighten(colour, 0.7), 0.8), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bar.translated(-0.4, -0.6));
}

void Draw_Facemask(QPainter& p, const QColor& colour) {
    // The face behind the mask, in shadow.
    QPainterPath opening;
    opening.moveTo(84, 42);
    opening.lineTo(93, 46);
    opening.cubicTo(96, 54, 96, 66, 91, 74);
    opening.lineTo(77, 70);
    opening.cubicTo(70, 60, 70, 52, 76, 45);
    opening.closeSubpath();
    QLinearGradient inside(QPointF(72, 42), QPointF(94, 74));
    inside.setColorAt(0, QColor(40, 40, 46));
    inside.setColorAt(1, QColor(12, 12, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawPath(opening);

    QPainterPath frame;
    frame.moveTo(80, 44);
    frame.lineTo(93, 46);
    frame.cubicTo(96.5, 54, 96.5, 66, 91, 74);
    frame.cubicTo(87, 78.5, 80, 78, 76, 73);
    Mask_Bar(p, frame, colour);
    // The three bars share one path, so each pass covers them all before the next begins. Drawn
    // one by one, the dark edge of a later bar would cut across an earlier one.
    QPainterPath bars;
    bars.moveTo(73, 55);
    bars.lineTo(95.6, 56);
    bars.moveTo(73.5, 64.5);
    bars.lineTo(95, 65);
    bars.moveTo(83, 45);
    bars.cubicTo(81, 55, 81, 66, 84, 76.5);
    Mask_Bar(p, bars, colour);
}

void Draw_Chin_Strap(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 34), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(54, 64), QPointF(82, 76));
    QRadialGradient cup(QPointF(85, 76), 5);
    cup.setColorAt(0, QColor(255, 255, 255));
    cup.setColorAt(1, QColor(190, 192, 198));
    p.setPen(QPen(QColor(60, 62, 70), 0.6));
    p.setBrush(cup);
    // Painted after the strap and reaching left to 81.8, so that it covers the strap's end at 82.
    p.drawEllipse(QPointF(86, 77), 4.2, 3.0);
}

void Draw_Shell(QPainter& p, const HELMET_STYLE& s) {
    const QPainterPath shell = Shell_Path();
    // Dark shells get the stronger lift, or their dome would look flat: the brightest point is
    // lightened by 0.8 instead of 0.65.
    const double lift = Brightness(s.shell) < 0.2 ? 0.35 : 0.2;
    QRadialGradient body(QPointF(36, 22), 72);
    body.setColorAt(0, Lighten(s.shell, 0.45 + lift));
    body.setColorAt(0.3, Lighten(s.shell, lift * 0.5));
    body.setColorAt(0.7, s.shell);
    body.setColorAt(1, Darken(s.shell, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shell);

    p.save();
    // Holds for the stripes and the rim, which both run over the edge.
    p.setClipPath(shell);
    const QPainterPath crown = Crown_Path();
    const QColor white(246, 246, 242);
    switch (s.stripes) {
    case STRIPES::SINGLE:
        Stroke(p, crown, s.trim, 6.5);
        break;
    case STRIPES::BORDERED:
        Stroke(p, crown, white, 9.5);
        // Each wider stroke goes first and the narrower one covers its middle. Here 1.75 units of
        // white stay on either side of the trim.
        Stroke(p, crown, s.trim, 6.0);
        break;
    case STRIPES::TWIN: {
        Stroke(p, crown, s.trim, 9.0);
        // The shell's own colour splits the 9-unit stripe into two bands of 2.5 with a gap of 4,
        // before the clip trims the outer one.
        Stroke(p, crown, s.shell, 4.0);
        break;
    }
    case STRIPES::WHITE_CENTRE:
        Stroke(p, crown, s.trim, 10.0);
        Stroke(p, crown, white, 3.2);
        break;
    }
    // Shading over the stripes, so that they follow the dome.
    QRadialGradient shade(QPointF(40, 26), 60);
    shade.setColorAt(0, QColor(255, 255, 255, 40));
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(shell);
    // The rubber edge along the bottom.
    QPainterPath rim;
    rim.moveTo(77, 70);
    rim.cubicTo(68, 75, 54, 73, 46, 67);
    rim.lineTo(40, 63);
    rim.cubicTo(32, 67, 20, 68, 12, 60);
    // Centred on the outline, so the clip keeps just the inner half, 1.3 of the 2.6 units.
    Stroke(p, rim, QColor(20, 20, 24, 220), 2.6);
    p.restore();

    // The ear hole and a specular highlight.
    p.setPen(QPen(Darken(s.shell, 0.7), 0.8));
    p.setBrush(Lighten(s.shell, 0.15));
    p.drawEllipse(QPointF(50, 52), 4.0, 4.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(QPointF(50, 52), 2.2, 2.2);
    p.save();
    p.translate(33, 20);
    p.rotate(-28);
    QRadialGradient gloss(QPointF(0, 0), 13);
    gloss.setColorAt(0, QColor(255, 255, 255, 190));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    // Squeezes the circle and its gradient together into an ellipse 13 by about 4.9, tilted by the
    // rotation above.
    p.scale(1.0, 0.38);
    p.drawEllipse(QPointF(0, 0), 13, 13);
    p.restore();
    p.setPen(QPen(Darken(s.shell, 0.7), 0.9));
    p.setBrush(Qt::NoBrush);
    // Drawn after the clip is lifted; inside it the outline would lose its outer half.
    p.drawPath(shell);
}

void Draw_Emblem(QPainter& p, const HELMET_STYLE& s, QPointF centre) {
    // Without a letter nothing is drawn, not even the badge.
    if (s.letter.isEmpty()) return;
    // centre is given in picture coordinates, after mirroring, and the box of 28 by 26 is set
    // around it.
    const QRectF box(centre.x() - 14, centre.y() - 13, 28, 26);
    const QFont font = s.bSerif ? Serif_Font(24) : Sans_Font(24, true);
    LETTERING letter;
    letter.shadow = QColor(0, 0, 0, 110);
    letter.shadowOffset = QPointF(0.8, 0.9);
    letter.slant = s.bSerif ? 0.0 : 0.12;
    switch (s.emblem) {
    case EMBLEM::LETTER:
        letter.top = Lighten(s.trim, 0.25);
        letter.bottom = Darken(s.trim, 0.2);
        letter.outline = QColor(246, 246, 242);
        letter.outlineWidth = 1.2;
        break;
    case EMBLEM::BADGE: {
        QRadialGradient badge(centre - QPointF(3, 4), 16);
        badge.setColorAt(0, Lighten(s.trim, 0.3));
        badge.setColorAt(1, Darken(s.trim, 0.25));
        p.setPen(QPen(QColor(246, 246, 242), 1.4));
        p.setBrush(badge);
        p.drawEllipse(centre, 12.5, 12.5);
        letter.top = Lighten(s.shell, 0.2);
        letter.bottom = Darken(s.shell, 0.15);
        letter.outline = QColor(246, 246, 242);
        letter.outlineWidth = 0.6;
        letter.shadowOffset = QPointF(0, 0);
        // Draws with the smaller font and a box 4 units tighter on each side, then returns,
        // because the shared call at the end would add the full-size letter on top.
        Draw_Lettering(p, s.letter, s.bSerif ? Serif_Font(19) : Sans_Font(19, true),
                       box.adjusted(4, 4, -4, -4), Qt::AlignCenter, letter);
        return;
    }
    case EMBLEM::WHITE_LETTER:
        letter.top = QColor(255, 255, 255);
        letter.bottom = QColor(214, 216, 222);
        letter.outline = s.trim;
        letter.outlineWidth = 1.3;
        break;
    }
    Draw_Lettering(p, s.letter, font, box, Qt::AlignCenter, letter);
}

QImage Helmet_Picture(const HELMET_STYLE& style, bool bFacingLeft) {
    return Paint_Picture(HELMET_W, HELMET_H, 2.0, [&](QPainter& p) {
        QRadialGradient backdrop(QPointF(46, 34), 70);
        backdrop.setColorAt(0, QColor(244, 246, 250));
        backdrop.setColorAt(0.6, QColor(214, 218, 226));
        backdrop.setColorAt(1, QColor(168, 174, 188));
        p.fillRect(QRectF(0, 0, HELMET_W, HELMET_H), backdrop);
        QRadialGradient floor(QPointF(50, 72), 36);
        floor.setColorAt(0, QColor(0, 0, 0, 90));
        floor.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        // Moving to 72 and back makes the squeeze leave that height in place: the circle of radius
        // 36 becomes a flat shadow from about 66 to 78.
        p.translate(0, 72);
        p.scale(1.0, 0.16);
        p.translate(0, -72);
        p.setPen(Qt::NoPen);
        p.setBrush(floor);
        p.drawEllipse(QPointF(50, 72), 36, 36);
        p.restore();

        // The helmet, kept clear of the bottom of the picture.
        QTransform place;
        if (bFacingLeft) {
            // QTransform applies the step added last first: a point is scaled, then shifted, then
            // mirrored, so the flip works on the finished position and x becomes 96 - x.
            place.translate(HELMET_W, 0);
            place.scale(-1, 1);
        }
        place.translate(1, -2);
        // Brings the chin cup's lowest edge from 80 to 74 of the 86 units, which leaves the strip
        // below it free for the name.
        place.scale(0.95, 0.95);
        p.save();
        // The true combines this with the transform the painter already has instead of replacing
        // it.
        p.setTransform(place, true);
        Draw_Shell(p, style);
        Draw_Chin_Strap(p);
        Draw_Facemask(p, style.mask);
        p.restore();
        // The emblem reads the right way round on both sides.
        const QPointF centre = place.map(QPointF(44, 34));
        // Only the position is mapped, not the painter, so the letter is never mirrored. (44, 34)
        // becomes (42.8, 30.3), or (53.2, 30.3) when facing left.
        Draw_Emblem(p, style, centre);
    });
}

} // namespace

void Make_Helmets(ART_OUTPUT& out, const std::vector<TEAM_ART>& teams) {
    for (int t = 0; t < static_cast<int>(teams.size()); ++t) {
        // Chosen once per team, so both directions show the same helmet. The jobs copy the style,
        // since this one ends with the loop pass. Team 0 gives helmet0.jpg and, mirrored,
        // helmet0a.jpg.
        const HELMET_STYLE style = Style_For(teams[t], t);
        for (int variant = 0; variant < 2; ++variant) {
            Add_Picture(
                out, "helmets/helmet" + std::to_string(t) + (variant == 1 ? "a" : "") + ".jpg",
                [style, variant] { return Helmet_Picture(style, variant == 1); }, 92);
        }
    }
}
