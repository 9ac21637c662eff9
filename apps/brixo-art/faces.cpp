// The general managers' portraits, "dialogs/faces/gm0.jpg".."gm71.jpg": head
// and shoulders in a suit before an office backdrop, every feature drawn from
// the face's number (skin, build of the head, eyes, brows, nose, mouth, hair
// and its colour, age lines, glasses, moustache or beard, shirt, tie and
// suit). Faces 36..71 take over after many seasons: a younger generation,
// with some women among them.
#include "art_kit.h"
#include "art_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

// Registers one picture job per manager number; when a job runs, Make_Face turns the number into a
// FACE record and Face_Picture paints that record on an 80 by 100 canvas. The record is settled
// before painting starts, and the painters only read it. They work from back to front on one
// shared QPainter, so a later layer hides the edges of an earlier one and their order is part of
// the drawing. Pens and brushes carry over from one step to the next, while clips and shifts are
// undone with save and restore. Eyes, nose and mouth sit at fixed heights, and the head outline
// varies only a little around them.
constexpr double FACE_W = 80;
constexpr double FACE_H = 100;
// The vertical axis of the portrait. Paired parts are placed at CX plus or minus an offset, mostly
// through a loop over -1 and 1, where -1 is the left side of the picture.
constexpr double CX = 40;

// LONG and BOB are dealt only to women and the other styles only to men. A new style needs a place
// in the tables of Make_Face and a case in Draw_Hair, and also in Draw_Back_Hair if it falls
// behind the head.
enum class HAIR { SIDE_PART, SHORT, RECEDING, BALD, BUZZ, SLICKED, CURLY, LONG, BOB };

struct FACE {
    QColor skin;
    QColor hair;
    QColor eyes;
    QColor suit;
    QColor shirt;
    QColor tie;
    // Also the colour of the dots when the tie has dots instead of stripes.
    QColor tieStripe;
    QColor backdrop;
    HAIR hair_style = HAIR::SHORT;
    double top = 20;       // crown of the head
    double chin = 68;      // bottom of the chin
    // Measured from CX to one side, so 18 gives a head from x 22 to x 58. Ears, eyes, hair and
    // glasses are placed from it as well.
    double halfWidth = 18; // at the cheekbones
    double jaw = 0.78;     // jaw width as a share of the cheeks
    // In canvas units. Y grows downwards and the value is subtracted, so a positive lift raises
    // the brows.
    double browLift = 0;   // raised or lowered brows
    double smile = 0;      // -1 stern .. 1 broad smile
    double age = 0.5;      // 0 young .. 1 old (lines, grey)
    bool bGlasses = false;
    bool bMoustache = false;
    bool bBeard = false;
    bool bWoman = false;
    bool bTieStripes = false;
    bool bTieDots = false;
};

// Ordered from light to dark. Make_Face tests the red channel against 190 and 200; no entry lies
// between the two, so both tests split the table after the fourth colour (206 against 184).
const std::array<QColor, 8> SKINS = {{{246, 214, 190},
                                      {236, 196, 166},
                                      {224, 178, 142},
                                      {206, 158, 118},
                                      {184, 134, 96},
                                      {156, 106, 72},
                                      {124, 82, 54},
                                      {96, 62, 42}}};
// The order matters, because Make_Face picks by position: 0 and 1 are the darkest, 0 to 4 are the
// natural colours, and 5 and 6 are the greys reserved for age.
const std::array<QColor, 7> HAIRS = {{{28, 22, 20},
                                      {66, 44, 30},
                                      {110, 74, 44},
                                      {196, 160, 100},
                                      {150, 70, 40},
                                      {150, 148, 146},
                                      {222, 220, 214}}};
// Entries 0 and 3 are the two browns that Make_Face names by index for darker skins, so they must
// keep their places.
const std::array<QColor, 4> EYES = {{{88, 56, 30}, {60, 100, 150}, {80, 110, 70}, {40, 28, 20}}};
const std::array<QColor, 6> SUITS = {
    {{30, 40, 70}, {46, 48, 54}, {24, 24, 28}, {84, 86, 92}, {74, 56, 40}, {40, 54, 48}}};
const std::array<QColor, 4> SHIRTS = {{{246, 246, 244}, {206, 222, 242}, {242, 236, 220}, {236, 214, 220}}};
const std::array<QColor, 8> TIES = {{{170, 24, 30},
                                     {24, 50, 130},
                                     {200, 160, 40},
                                     {30, 100, 60},
                                     {110, 30, 90},
                                     {200, 90, 30},
                                     {90, 90, 100},
                                     {20, 110, 150}}};
const std::array<QColor, 6> BACKDROPS = {
    {{70, 92, 130}, {110, 84, 60}, {60, 100, 90}, {110, 60, 66}, {90, 94, 104}, {50, 70, 110}}};

// Draws every trait from one random stream seeded with the face's number. The order of the draws
// is therefore part of the result: adding, removing or moving one changes the traits drawn after
// it, and so the look of existing faces.
FACE Make_Face(int index) {
    ART_RANDOM random{Mix_Seed(0xFACE, static_cast<uint64_t>(index))};
    FACE f;
    const bool bSuccessor = index >= MANAGER_FACES / 2;
    // The && stops early for the first half of the faces, so they spend no draw here and are never
    // women.
    f.bWoman = bSuccessor && Random_Below(random, 4) == 0;
    // The ranges overlap, but a successor stays at 0.55 or below. That keeps the younger half
    // clear of the grey hair above 0.7, the grey temples above 0.6 and the OLDER hair styles above
    // 0.55.
    f.age = bSuccessor ? Random_Range(random, 0.0, 0.55) : Random_Range(random, 0.25, 1.0);
    f.skin = SKINS[static_cast<std::size_t>(Random_Below(random, static_cast<int>(SKINS.size())))];
    // Grey comes with age; dark skin mostly with dark hair.
    int hair = Random_Below(random, 5);
    // Fair or reddish hair (3 or 4) on one of the four darker skins is drawn again as 0 or 1; a
    // first draw of 0, 1 or 2 stands.
    if (f.skin.red() < 190 && hair >= 3) hair = Random_Below(random, 2);
    // Runs after the skin rule so that grey can replace any natural colour. Three in four faces
    // older than 0.7 get index 5 or 6.
    if (f.age > 0.7 && Random_Unit(random) < 0.75) hair = 5 + Random_Below(random, 2);
    f.hair = HAIRS[static_cast<std::size_t>(hair)];
    f.eyes = EYES[static_cast<std::size_t>(f.skin.red() < 200 ? (Random_Below(random, 2) ? 0 : 3)
                                                              : Random_Below(random, 4))];
    f.suit = SUITS[static_cast<std::size_t>(Random_Below(random, static_cast<int>(SUITS.size())))];
    f.shirt = SHIRTS[static_cast<std::size_t>(Random_Below(random, static_cast<int>(SHIRTS.size())))];
    f.tie = TIES[static_cast<std::size_t>(Random_Below(random, static_cast<int>(TIES.size())))];
    // Half the ties get a cream pattern, the others a darker shade of the tie itself.
    f.tieStripe = Random_Below(random, 2) ? QColor(236, 232, 220) : Darken(f.tie, 0.45);
    f.bTieStripes = Random_Below(random, 3) == 0;
    // Dots are drawn for only when there are no stripes, so a tie never carries both. The odds are
    // 2/3 times 1/4, or one tie in six.
    f.bTieDots = !f.bTieStripes && Random_Below(random, 4) == 0;
    f.backdrop =
        BACKDROPS[static_cast<std::size_t>(Random_Below(random, static_cast<int>(BACKDROPS.size())))];
    // With the crown at 18 to 22 and the chin at 66 to 70, heads are 44 to 52 units tall. The
    // fixed heights in Draw_Features and Draw_Glasses count on these narrow ranges.
    f.top = Random_Range(random, 18, 22);
    f.chin = Random_Range(random, 66, 70);
    f.halfWidth = f.bWoman ? Random_Range(random, 15.5, 17) : Random_Range(random, 16.5, 19.5);
    f.jaw = f.bWoman ? Random_Range(random, 0.62, 0.72) : Random_Range(random, 0.68, 0.9);
    f.browLift = Random_Range(random, -1.0, 1.2);
    f.smile = Random_Range(random, -0.6, 1.0);
    f.bGlasses = Random_Unit(random) < (bSuccessor ? 0.2 : 0.35);
    // This branch draws neither moustache nor beard, so both keep their false defaults.
    if (f.bWoman) {
        f.hair_style = Random_Below(random, 2) ? HAIR::LONG : HAIR::BOB;
    } else {
        static const HAIR YOUNG[] = {HAIR::SIDE_PART, HAIR::SHORT, HAIR::BUZZ, HAIR::SLICKED, HAIR::CURLY};
        static const HAIR OLDER[] = {HAIR::SIDE_PART, HAIR::SHORT, HAIR::RECEDING, HAIR::BALD, HAIR::SLICKED};
        // The 5 is the length of both tables and must change with them. BALD and RECEDING stand
        // only in OLDER, BUZZ and CURLY only in YOUNG.
        f.hair_style = f.age > 0.55 ? OLDER[Random_Below(random, 5)] : YOUNG[Random_Below(random, 5)];
        // Halves the share of curls among the four lighter skins; the extra draw is spent only
        // when the first two tests hold.
        if (f.hair_style == HAIR::CURLY && f.skin.red() >= 200 && Random_Below(random, 2))
            f.hair_style = HAIR::SHORT;
        // Moustache and beard are independent draws, so a face can have both, at about 0.22 times
        // 0.12, or one man in forty.
        f.bMoustache = Random_Unit(random) < 0.22;
        f.bBeard = Random_Unit(random) < 0.12;
    }
    return f;
}

// Runs clockwise from the crown, down the right side, round the chin and up the left as a mirror
// image. The head is widest at the fixed height 44, level with the eyes, whatever the crown and
// chin are. With halfWidth 18 and jaw 0.78, jw is 14.04 and the chin curve begins 8.7 units from
// the axis.
QPainterPath Head_Path(const FACE& f) {
    const double w = f.halfWidth;
    const double t = f.top;
    const double jw = w * f.jaw;
    QPainterPath head;
    head.moveTo(CX, t);
    head.cubicTo(CX + w * 0.95, t, CX + w, t + 12, CX + w, 44);
    head.cubicTo(CX + w, 53, CX + jw + 1, 60, CX + jw * 0.62, f.chin - 3);
    // The curve is pulled towards f.chin without touching it: its lowest point is a quarter of
    // chin - 3 plus three quarters of chin, so a chin of 68 ends at 67.25.
    head.cubicTo(CX + jw * 0.35, f.chin, CX - jw * 0.35, f.chin, CX - jw * 0.62, f.chin - 3);
    head.cubicTo(CX - jw - 1, 60, CX - w, 53, CX - w, 44);
    head.cubicTo(CX - w, t + 12, CX - w * 0.95, t, CX, t);
    head.closeSubpath();
    return head;
}

void Draw_Backdrop(QPainter& p, const FACE& f) {
    // The light sits up and to the left, as on the face. The radius of 80 about reaches the
    // farthest corner, 80.4 units away at the bottom right, so the darkest tone falls there.
    QRadialGradient g(QPointF(34, 34), 80);
    g.setColorAt(0, Lighten(f.backdrop, 0.35));
    g.setColorAt(0.6, f.backdrop);
    g.setColorAt(1, Darken(f.backdrop, 0.55));
    p.fillRect(QRectF(0, 0, FACE_W, FACE_H), g);
    // An out-of-focus office window behind the shoulder.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(With_Alpha(Lighten(f.backdrop, 0.6), 0.16));
    p.drawRoundedRect(QRectF(56, 8, 20, 34), 2, 2);
    p.setBrush(With_Alpha(Darken(f.backdrop, 0.4), 0.22));
    // Two thin dark bars divide the pane; the low alpha keeps them as soft as the glass.
    p.drawRect(QRectF(65.5, 8, 1.2, 34));
    p.drawRect(QRectF(56, 24, 20, 1.2));
    p.restore();
}

void Draw_Body(QPainter& p, const FACE& f) {
    // The torso is drawn 4 units lower than it sits, so that it runs off the bottom.
    constexpr double BOTTOM = FACE_H + 4;
    p.save();
    // Heights below are 4 more than on the canvas: BOTTOM, 104, lands exactly on the lower edge at
    // 100, and the shoulder line at 76 lands on 72.
    p.translate(0, -4);
    // Neck.
    QLinearGradient neck(QPointF(0, 60), QPointF(0, 82));
    neck.setColorAt(0, Darken(f.skin, 0.3));
    neck.setColorAt(1, Darken(f.skin, 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(neck);
    // The neck overlaps what is painted over it at both ends. On the canvas it starts at 54,
    // behind any chin between 66 and 70, and runs to 80, under the suit, so no gap opens with a
    // short head.
    p.drawRect(QRectF(CX - 8, 58, 16, 26));
    // Shoulders.
    QPainterPath suit;
    suit.moveTo(0, BOTTOM);
    suit.lineTo(0, 88);
    suit.cubicTo(2, 81, 14, 77.5, 29, 76);
    suit.lineTo(51, 76);
    suit.cubicTo(66, 77.5, 78, 81, 80, 88);
    suit.lineTo(80, BOTTOM);
    suit.closeSubpath();
    QLinearGradient cloth(QPointF(0, 76), QPointF(80, 100));
    cloth.setColorAt(0, Lighten(f.suit, 0.22));
    cloth.setColorAt(1, Darken(f.suit, 0.45));
    p.setBrush(cloth);
    p.drawPath(suit);
    // Shirt between the lapels.
    QPainterPath shirt;
    // Tapers from 20 units wide at the collar to 4 at the bottom. It lies on top of the suit, and
    // the lapels drawn later cover its slanting edges.
    shirt.moveTo(CX - 10, 76);
    shirt.lineTo(CX + 10, 76);
    shirt.lineTo(CX + 2, BOTTOM);
    shirt.lineTo(CX - 2, BOTTOM);
    shirt.closeSubpath();
    p.setBrush(f.shirt);
    p.drawPath(shirt);
    if (f.bWoman) {
        // An open collar and a fine necklace.
        QPainterPath neckline;
        neckline.moveTo(CX - 7, 76);
        neckline.lineTo(CX, 88);
        neckline.lineTo(CX + 7, 76);
        neckline.closeSubpath();
        // The V is filled with skin colour over the shirt, which makes it read as an opening. The
        // pen is still off from the neck, so it gets no outline.
        p.setBrush(Darken(f.skin, 0.12));
        p.drawPath(neckline);
        p.setPen(QPen(QColor(236, 210, 120), 0.6));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // 200 degrees over 140 the arc passes 270, the bottom of the ellipse, so the chain hangs
        // down.
        p.drawArc(QRectF(CX - 6, 72, 12, 13), 200 * 16, 140 * 16);
    } else {
        // The tie: knot and blade, with stripes or dots.
        QPainterPath blade;
        blade.moveTo(CX - 2.2, 81);
        blade.lineTo(CX + 2.2, 81);
        blade.lineTo(CX + 4, 98);
        // The point lies at 106, or 102 on the canvas, so the picture cuts the tie off before its
        // tip.
        blade.lineTo(CX, BOTTOM + 2);
        blade.lineTo(CX - 4, 98);
        blade.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(f.tie);
        p.drawPath(blade);
        // Keeps the clip to the pattern alone. Without the matching restore the knot, collar and
        // lapels would be cut to the shape of the blade.
        p.save();
        p.setClipPath(blade);
        if (f.bTieStripes) {
            p.setPen(QPen(f.tieStripe, 0.9));
            // The lines start above the blade and reach past both its sides; the clip trims them,
            // so the slanted pattern fills the tie right to its edges.
            for (double y = 76; y < 104; y += 3.2) p.drawLine(QPointF(CX - 6, y), QPointF(CX + 6, y + 4));
        } else if (f.bTieDots) {
            p.setPen(Qt::NoPen);
            p.setBrush(f.tieStripe);
            for (double y = 82; y < 100; y += 2.6) {
                // Rows where the whole part of y is odd move right by 1.3, half a dot step: 82 and
                // 84.6 stay in place, 87.2 and 89.8 shift.
                for (double x = CX - 4; x < CX + 5; x += 2.6)
                    p.drawEllipse(QPointF(x + ((int(y) & 1) ? 1.3 : 0), y), 0.45, 0.45);
            }
        }
        p.restore();
        QPainterPath knot;
        // Painted after the blade and down to 81.5, so that it hides the blade's straight top edge
        // at 81.
        knot.moveTo(CX - 3.2, 77.5);
        knot.lineTo(CX + 3.2, 77.5);
        knot.lineTo(CX + 2.2, 81.5);
        knot.lineTo(CX - 2.2, 81.5);
        knot.closeSubpath();
        p.setBrush(Darken(f.tie, 0.15));
        p.drawPath(knot);
        // Collar points.
        p.setBrush(Lighten(f.shirt, 0.3));
        p.setPen(QPen(Darken(f.shirt, 0.25), 0.4));
        QPainterPath collar;
        collar.moveTo(CX - 8, 74.5);
        collar.lineTo(CX - 3.2, 78);
        collar.lineTo(CX - 5.5, 83);
        collar.closeSubpath();
        // A second moveTo starts the mirrored point in the same path, so one call fills and
        // outlines both.
        collar.moveTo(CX + 8, 74.5);
        collar.lineTo(CX + 3.2, 78);
        collar.lineTo(CX + 5.5, 83);
        collar.closeSubpath();
        p.drawPath(collar);
    }
    // Lapels.
    p.setPen(QPen(Darken(f.suit, 0.6), 0.5));
    QPainterPath lapels;
    // Shared by men and women and painted last in the body, over the edges of the shirt. The step
    // from 86 to 84 on the outer side forms the notch.
    lapels.moveTo(CX - 10, 76);
    lapels.lineTo(CX - 3, BOTTOM);
    lapels.lineTo(CX - 12, BOTTOM);
    lapels.lineTo(CX - 14, 86);
    lapels.lineTo(CX - 11, 84);
    lapels.closeSubpath();
    lapels.moveTo(CX + 10, 76);
    lapels.lineTo(CX + 3, BOTTOM);
    lapels.lineTo(CX + 12, BOTTOM);
    lapels.lineTo(CX + 14, 86);
    lapels.lineTo(CX + 11, 84);
    lapels.closeSubpath();
    p.setBrush(Lighten(f.suit, 0.1));
    p.drawPath(lapels);
    p.restore();
}

// Hair that falls behind the head (long styles), drawn before the face.
void Draw_Back_Hair(QPainter& p, const FACE& f) {
    if (f.hair_style != HAIR::LONG && f.hair_style != HAIR::BOB) return;
    const double w = f.halfWidth;
    // Long hair reaches 84, below the shoulder line, where the body painted next covers part of
    // it. A bob ends at 66, about level with the chin.
    const double bottom = f.hair_style == HAIR::LONG ? 84 : 66;
    QPainterPath back;
    back.moveTo(CX - w - 4, bottom);
    // The outer control point lies 3 units wider than the lower end, which makes the hair swell
    // beside the face before it closes in.
    back.cubicTo(CX - w - 7, 40, CX - w, f.top - 4, CX, f.top - 4);
    back.cubicTo(CX + w, f.top - 4, CX + w + 7, 40, CX + w + 4, bottom);
    back.cubicTo(CX + w * 0.5, bottom + 2, CX - w * 0.5, bottom + 2, CX - w - 4, bottom);
    back.closeSubpath();
    QLinearGradient g(QPointF(0, f.top), QPointF(0, bottom));
    g.setColorAt(0, Lighten(f.hair, 0.15));
    g.setColorAt(1, Darken(f.hair, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(back);
}

void Draw_Head(QPainter& p, const FACE& f) {
    const double w = f.halfWidth;
    // Ears.
    for (double side : {-1.0, 1.0}) {
        QRadialGradient ear(QPointF(CX + side * (w + 1), 46), 5);
        ear.setColorAt(0, Darken(f.skin, 0.15));
        ear.setColorAt(1, Darken(f.skin, 0.32));
        p.setPen(Qt::NoPen);
        p.setBrush(ear);
        // Ears come before the head so that the face covers their inner half. With halfWidth 18 an
        // ear reaches x 61.8, leaving about 3.8 units in view.
        p.drawEllipse(QPointF(CX + side * (w + 0.6), 46.5), 3.2, 5.6);
    }
    const QPainterPath head = Head_Path(f);
    QRadialGradient face(QPointF(CX - 5, 38), 34);
    face.setColorAt(0, Lighten(f.skin, 0.16));
    face.setColorAt(0.55, f.skin);
    face.setColorAt(1, Darken(f.skin, 0.3));
    p.setBrush(face);
    p.drawPath(head);
    p.save();
    // Shadow, cheeks and beard are drawn larger than they should appear and cut to the head's
    // outline here; the restore at the end lifts the clip for the features and hair.
    p.setClipPath(head);
    // Shadow down the far side of the face and under the jaw.
    QLinearGradient side(QPointF(CX - w, 0), QPointF(CX + w, 0));
    side.setColorAt(0, QColor(0, 0, 0, 0));
    // Clear up to 70 per cent of the width, then darkening to the right edge: for halfWidth 18 the
    // shadow begins at x 47.2.
    side.setColorAt(0.7, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(CX - w, f.top, 2 * w, f.chin - f.top), side);
    // Cheeks.
    p.setPen(Qt::NoPen);
    for (double s : {-1.0, 1.0}) {
        QRadialGradient cheek(QPointF(CX + s * w * 0.55, 54), 6);
        cheek.setColorAt(0, QColor(220, 90, 80, f.bWoman ? 60 : 32));
        // The same red at zero alpha, so the blush fades out without turning grey on the way.
        cheek.setColorAt(1, QColor(220, 90, 80, 0));
        p.setBrush(cheek);
        p.drawEllipse(QPointF(CX + s * w * 0.55, 54), 6, 6);
    }
    if (f.bBeard) {
        QPainterPath beard;
        beard.moveTo(CX - w - 1, 48);
        // The beard runs 1 unit past the cheeks and below the chin, so the clip gives it exactly
        // the jaw's edge. Its upper line passes the axis at 57.25, above the mouth at 59.6, so the
        // lips must be painted afterwards.
        beard.cubicTo(CX - w, 60, CX - 8, f.chin + 1, CX, f.chin + 1);
        beard.cubicTo(CX + 8, f.chin + 1, CX + w, 60, CX + w + 1, 48);
        beard.lineTo(CX + w * 0.55, 55);
        beard.cubicTo(CX + 5, 58, CX - 5, 58, CX - w * 0.55, 55);
        beard.closeSubpath();
        p.setBrush(With_Alpha(f.hair, 0.9));
        p.drawPath(beard);
    }
    p.restore();
}

void Draw_Features(QPainter& p, const FACE& f) {
    const double eyeY = 44.5;
    // Draw_Glasses repeats this 0.4 to centre its lenses; the two must change together. Halfwidth
    // 18 puts the eyes 7.2 units from the axis, at x 32.8 and 47.2.
    const double eyeDx = f.halfWidth * 0.4;
    const QColor line = Darken(f.skin, 0.6);
    // Offsets multiplied by s point outwards on either side of the face; offsets without it stay
    // the same for both eyes.
    for (double s : {-1.0, 1.0}) {
        const QPointF eye(CX + s * eyeDx, eyeY);
        // White, iris, pupil, a glint and the upper lid.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 244, 238));
        p.drawEllipse(eye, 3.1, 1.7);
        p.setBrush(f.eyes);
        p.drawEllipse(eye + QPointF(0, 0.1), 1.45, 1.45);
        p.setBrush(QColor(12, 10, 10));
        p.drawEllipse(eye + QPointF(0, 0.1), 0.65, 0.65);
        p.setBrush(QColor(255, 255, 255, 220));
        // Not mirrored, so the glint sits at the upper left in both eyes, as from a single light.
        p.drawEllipse(eye + QPointF(-0.5, -0.45), 0.35, 0.35);
        p.setPen(QPen(Darken(f.skin, 0.72), 0.75, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From 10 degrees over 160 the arc crosses the top of the eye, giving the upper lid only.
        p.drawArc(QRectF(eye.x() - 3.3, eye.y() - 1.9, 6.6, 3.8), 10 * 16, 160 * 16);
        if (f.bWoman) {
            p.setPen(QPen(QColor(30, 20, 20), 0.5));
            p.drawLine(eye + QPointF(s * 3.1, -0.4), eye + QPointF(s * 3.8, -1.2));
        }
        // Brow.
        const double browY = eyeY - 4.2 - f.browLift;
        QPainterPath brow;
        brow.moveTo(eye.x() - s * 3.2, browY + 0.6);
        brow.quadTo(eye.x() + s * 0.2, browY - 1.1, eye.x() + s * 3.6, browY + 0.4);
        // Only the near-white hair passes both tests: fair hair has red 196 but green 160, and the
        // darker grey stops at 150. Its brows are darkened so that they still show on the skin.
        const QColor browColour = f.hair.red() > 180 && f.hair.green() > 180 ? Darken(f.hair, 0.35) : f.hair;
        p.setPen(QPen(browColour, f.bWoman ? 0.8 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);
        // Age: crow's feet and bags.
        if (f.age > 0.5) {
            // The lines strengthen with age instead of appearing at full force: alpha is about
            // 0.18 just above 0.5 and 0.35 at age 1.
            p.setPen(QPen(With_Alpha(line, 0.35 * f.age), 0.4));
            p.drawLine(eye + QPointF(s * 3.8, 0.2), eye + QPointF(s * 5.0, -0.8));
            p.drawLine(eye + QPointF(s * 3.8, 0.8), eye + QPointF(s * 5.0, 1.4));
            p.drawArc(QRectF(eye.x() - 2.4, eye.y() + 0.6, 4.8, 2.6), 200 * 16, 140 * 16);
        }
    }
    // Nose: a shadow down one side and the base.
    p.setPen(Qt::NoPen);
    QPainterPath bridge;
    // Only the right side of the nose is shaded, away from the light on the left.
    bridge.moveTo(CX + 1.2, 46);
    bridge.cubicTo(CX + 2.6, 50, CX + 3.2, 53, CX + 2.2, 55);
    bridge.lineTo(CX + 0.8, 54.5);
    bridge.cubicTo(CX + 1.4, 52, CX + 1.0, 49, CX + 0.2, 46);
    bridge.closeSubpath();
    p.setBrush(With_Alpha(Darken(f.skin, 0.35), 0.6));
    p.drawPath(bridge);
    p.setPen(QPen(With_Alpha(line, 0.7), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath base;
    base.moveTo(CX - 3.2, 54.4);
    base.cubicTo(CX - 2.2, 56, CX - 1, 55.2, CX, 55.6);
    base.cubicTo(CX + 1, 55.2, CX + 2.2, 56, CX + 3.2, 54.4);
    p.drawPath(base);
    // Smile lines with age.
    if (f.age > 0.35) {
        // Alpha grows from about 0.2 at age 0.35 to 0.4 at age 1. The forehead lines below use the
        // same pen.
        p.setPen(QPen(With_Alpha(line, 0.3 * f.age + 0.1), 0.45));
        for (double s : {-1.0, 1.0}) {
            QPainterPath fold;
            fold.moveTo(CX + s * 4.5, 54.5);
            fold.quadTo(CX + s * 7, 58, CX + s * 6.2, 61);
            p.drawPath(fold);
        }
        p.drawLine(QPointF(CX - 5, 31), QPointF(CX + 5, 31));
        if (f.age > 0.75) p.drawLine(QPointF(CX - 4, 33.5), QPointF(CX + 4, 33.5));
    }
    // Mouth.
    const double mouthY = 59.6;
    // A smile also widens the mouth: half is 5.2 at smile 1 and 4.24 at -0.6.
    const double half = 4.6 + f.smile * 0.6;
    const QColor lips = f.bWoman ? QColor(178, 62, 70) : Mix(Darken(f.skin, 0.25), QColor(170, 80, 80), 0.35);
    QPainterPath lower;
    lower.moveTo(CX - half, mouthY);
    lower.quadTo(CX, mouthY + 2.6 + f.smile * 0.6, CX + half, mouthY);
    // The return curve forms the inner edge of the lip, and its bend follows the smile. The upper
    // lip ends on the same curve, so the two meet without a gap.
    lower.quadTo(CX, mouthY + 0.9 + f.smile * 1.2, CX - half, mouthY);
    p.setPen(Qt::NoPen);
    p.setBrush(lips);
    p.drawPath(lower);
    QPainterPath upper;
    upper.moveTo(CX - half, mouthY);
    upper.quadTo(CX - 1.5, mouthY - 1.6, CX, mouthY - 1.0);
    upper.quadTo(CX + 1.5, mouthY - 1.6, CX + half, mouthY);
    upper.quadTo(CX, mouthY + f.smile * 1.2, CX - half, mouthY);
    p.setBrush(Darken(lips, 0.12));
    p.drawPath(upper);
    p.setPen(QPen(Darken(lips, 0.55), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath parting;
    // Corners and middle move in opposite directions. At smile 1 the corners are at 59.1 and the
    // middle at 60.05, turned up; at -0.6 they are at 59.96 and about 59.33... turned down.
    parting.moveTo(CX - half, mouthY - f.smile * 0.5);
    parting.quadTo(CX, mouthY + f.smile * 1.4, CX + half, mouthY - f.smile * 0.5);
    p.drawPath(parting);
    if (f.bMoustache) {
        QPainterPath m;
        // Follows the mouth so that the hair lies over the upper lip.
        m.moveTo(CX - 6, 58.6);
        m.cubicTo(CX - 4, 55.4, CX - 1, 55.8, CX, 56.6);
        m.cubicTo(CX + 1, 55.8, CX + 4, 55.4, CX + 6, 58.6);
        m.cubicTo(CX + 3, 57.6, CX - 3, 57.6, CX - 6, 58.6);
        p.setPen(Qt::NoPen);
        p.setBrush(f.hair);
        p.drawPath(m);
    }
}

void Draw_Hair(QPainter& p, const FACE& f) {
    const double w = f.halfWidth;
    const double t = f.top;
    QLinearGradient g(QPointF(CX - w, t - 4), QPointF(CX + w, t + 20));
    g.setColorAt(0, Lighten(f.hair, 0.22));
    g.setColorAt(0.5, f.hair);
    g.setColorAt(1, Darken(f.hair, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Fills one closed shape with the current pen and brush: up over the crown and down to the
    // right, then back along the hairline. volume is the height above the crown; hairline and
    // temple are heights on the canvas. A positive sweep raises the hairline on the right and
    // lowers it on the left: with top 20, a side part has its hairline at 28, ending at 26.4 on
    // the right.
    const auto cap = [&](double volume, double hairline, double temple, double sweep) {
        QPainterPath hair;
        hair.moveTo(CX - w - 0.8, 47);
        hair.cubicTo(CX - w - 2, 30, CX - w * 0.8, t - volume, CX, t - volume);
        hair.cubicTo(CX + w * 0.8, t - volume, CX + w + 2, 30, CX + w + 0.8, 47);
        hair.lineTo(CX + w - 0.8, 47);
        hair.cubicTo(CX + w - 1, 40, CX + w - 1.5, temple, CX + w * 0.55, hairline - sweep);
        hair.cubicTo(CX + w * 0.1, hairline - 1.5 - sweep, CX - w * 0.4, hairline + sweep, CX - w + 1.8,
                     temple);
        hair.cubicTo(CX - w + 0.8, 40, CX - w + 0.8, 44, CX - w + 0.8, 47);
        hair.closeSubpath();
        p.drawPath(hair);
    };
    switch (f.hair_style) {
    case HAIR::SIDE_PART:
        cap(3.5, t + 8, 34, 1.6);
        // Set after cap has run; a pen set earlier would outline the whole head of hair.
        p.setPen(QPen(With_Alpha(Darken(f.hair, 0.5), 0.7), 0.5));
        p.drawLine(QPointF(CX - w * 0.45, t - 2.6), QPointF(CX - w * 0.5, t + 6));
        break;
    case HAIR::SHORT:
        cap(2.5, t + 7.5, 35, 0);
        break;
    case HAIR::SLICKED: {
        cap(4, t + 6.5, 34, 0.4);
        p.setPen(QPen(With_Alpha(Lighten(f.hair, 0.5), 0.45), 0.45));
        for (int i = -3; i <= 3; ++i) {
            // Seven combed strands that spread slightly towards the back: the outermost goes from
            // 9.6 units off the axis at the forehead to 10.8 at the crown.
            p.drawLine(QPointF(CX + i * 3.2, t + 5.5), QPointF(CX + i * 3.6, t - 2.5));
        }
        break;
    }
    case HAIR::BUZZ:
        // Replaces the gradient before cap uses it; at 0.85 alpha a little of the scalp shows
        // through.
        p.setBrush(With_Alpha(f.hair, 0.85));
        cap(1.0, t + 7, 36, 0);
        break;
    case HAIR::CURLY: {
        cap(3, t + 7, 35, 0);
        p.setBrush(Lighten(f.hair, 0.1));
        // A separate stream seeded from the head's width, since FACE carries no number. The same
        // face gets the same curls each time: a width of 18.25 gives seed 18250.
        ART_RANDOM random{static_cast<uint64_t>(f.halfWidth * 1000)};
        for (int i = 0; i < 40; ++i) {
            // About 189 to 350 degrees. The sine is negative throughout and y grows downwards, so
            // the curls land on the upper half of the head, in a ring between 0.7 and 1 of its
            // size.
            const double a = Random_Range(random, 3.3, 6.1);
            const double r = Random_Range(random, 0.7, 1.0);
            const QPointF at(CX + std::cos(a) * (w + 1) * r, t + 14 + std::sin(a) * 17 * r);
            p.drawEllipse(at, 1.6, 1.6);
        }
        break;
    }
    case HAIR::RECEDING: {
        // A high, M-shaped hairline.
        QPainterPath hair;
        hair.moveTo(CX - w - 0.8, 47);
        hair.cubicTo(CX - w - 2, 30, CX - w * 0.8, t - 2, CX, t - 2);
        hair.cubicTo(CX + w * 0.8, t - 2, CX + w + 2, 30, CX + w + 0.8, 47);
        hair.lineTo(CX + w - 0.8, 47);
        // The inner edge climbs to t + 2.5 on each side of the axis and dips to about t + 4.4 in
        // the middle, which leaves the two bare corners.
        hair.cubicTo(CX + w - 2, 36, CX + w * 0.5, t + 6, CX + w * 0.35, t + 2.5);
        hair.cubicTo(CX + w * 0.2, t + 5, CX - w * 0.2, t + 5, CX - w * 0.35, t + 2.5);
        hair.cubicTo(CX - w * 0.5, t + 6, CX - w + 2, 36, CX - w + 0.8, 47);
        hair.closeSubpath();
        p.drawPath(hair);
        break;
    }
    case HAIR::BALD: {
        // Only the fringe above the ears, and a shine on the scalp.
        for (double s : {-1.0, 1.0}) {
            QPainterPath side;
            side.moveTo(CX + s * (w + 0.9), 48);
            // The patches keep the gradient brush set at the top, and must come before the shine
            // replaces it.
            side.cubicTo(CX + s * (w + 1.8), 38, CX + s * (w - 1), 31, CX + s * (w - 4), 29);
            side.cubicTo(CX + s * (w - 2.5), 34, CX + s * (w - 0.8), 40, CX + s * (w - 0.5), 48);
            side.closeSubpath();
            p.drawPath(side);
        }
        QRadialGradient shine(QPointF(CX - 4, t + 5), 7);
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(shine);
        p.drawEllipse(QPointF(CX - 4, t + 5), 7, 4);
        break;
    }
    case HAIR::LONG:
    case HAIR::BOB: {
        // A fringe swept to one side over the forehead.
        QPainterPath fringe;
        fringe.moveTo(CX - w - 1.5, 50);
        // The top at t - 4 matches Draw_Back_Hair, so the front and back layers join in one
        // outline; change both together.
        fringe.cubicTo(CX - w - 2.5, 30, CX - w * 0.8, t - 4, CX, t - 4);
        fringe.cubicTo(CX + w * 0.8, t - 4, CX + w + 2.5, 30, CX + w + 1.5, 50);
        fringe.lineTo(CX + w - 1.2, 50);
        fringe.cubicTo(CX + w - 1, 38, CX + w * 0.6, t + 9, CX + w * 0.2, t + 10);
        fringe.cubicTo(CX - w * 0.3, t + 9, CX - w * 0.6, t + 6, CX - w * 0.75, t + 12);
        fringe.cubicTo(CX - w + 1, 34, CX - w + 1, 42, CX - w + 1.2, 50);
        fringe.closeSubpath();
        p.drawPath(fringe);
        break;
    }
    }
    // Grey at the temples with age.
    if (f.age > 0.6 && f.hair.red() < 140 && f.hair_style != HAIR::BALD) {
        // The alpha starts near 14 at age 0.6 and reaches 70 at age 1. The limit on red skips
        // fair, reddish and already grey hair, where the patches would hardly show or look wrong.
        p.setBrush(QColor(190, 190, 190, static_cast<int>(140 * (f.age - 0.5))));
        p.setPen(Qt::NoPen);
        for (double s : {-1.0, 1.0}) p.drawEllipse(QPointF(CX + s * (w - 0.6), 40), 1.8, 5);
    }
}

void Draw_Glasses(QPainter& p, const FACE& f) {
    if (!f.bGlasses) return;
    const double eyeDx = f.halfWidth * 0.4;
    p.setPen(QPen(QColor(30, 28, 30), 0.7));
    p.setBrush(QColor(200, 220, 240, 40));
    for (double s : {-1.0, 1.0}) {
        // Each lens is 8.8 wide and centred on the eye. On the narrowest head, halfWidth 15.5, the
        // gap between the lenses is 3.6, just the width of the bridge arc below.
        p.drawRoundedRect(QRectF(CX + s * eyeDx - 4.4, 41.6, 8.8, 6.2), 2.2, 2.2);
        // The arm runs from the lens's outer edge to just past the side of the head, so it ends at
        // the ear at any head width.
        p.drawLine(QPointF(CX + s * (eyeDx + 4.4), 43.2), QPointF(CX + s * (f.halfWidth + 0.4), 43.8));
    }
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(CX - 1.8, 42.4, 3.6, 2.4), 20 * 16, 140 * 16);
    // A reflection on the lenses.
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.5));
    for (double s : {-1.0, 1.0})
        p.drawLine(QPointF(CX + s * eyeDx - 2.8, 46.4), QPointF(CX + s * eyeDx - 0.8, 42.6));
}

QImage Face_Picture(const FACE& f) {
    // The lambda holds f by reference, so it must run before this function returns. Back hair
    // comes before the body and head that overlap it, hair after the brows and forehead lines, and
    // glasses over both.
    return Paint_Picture(FACE_W, FACE_H, 2.0, [&f](QPainter& p) {
        Draw_Backdrop(p, f);
        Draw_Back_Hair(p, f);
        Draw_Body(p, f);
        Draw_Head(p, f);
        Draw_Features(p, f);
        Draw_Hair(p, f);
        Draw_Glasses(p, f);
        Draw_Vignette(p, QRectF(0, 0, FACE_W, FACE_H), 0.35);
    });
}

} // namespace

void Make_Manager_Faces(ART_OUTPUT& out) {
    for (int i = 0; i < MANAGER_FACES; ++i) {
        // The job copies i, so it still has its own number if it runs after the loop has moved on.
        // The number both names the file and seeds the face, which ties each portrait to its file.
        Add_Picture(out, "dialogs/faces/gm" + std::to_string(i) + ".jpg",
                    [i] { return Face_Picture(Make_Face(i)); });
    }
}
