// The news pages' backgrounds. Each page is drawn on the 636 x 438 page the
// program lays its text on, so every rectangle below is the one the page
// draws into: light plates where the program writes black labels, calm dark
// panels where it writes its coloured tables, and the decoration in between.
#include "art_kit.h"
#include "art_pictures.h"
#include "platform/page.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The painting code works in page units, not pixels; Paint_Picture gets the scale separately. Most
// rectangles below are literal numbers for a 636 x 438 page, so changing PAGE_WIDTH or PAGE_HEIGHT
// alone would move the backdrop but leave the plates and panels where they are.
const QRectF PAGE(0, 0, PAGE_WIDTH, PAGE_HEIGHT);
const QColor NIGHT(2, 6, 20);
const QColor PANEL_EDGE(120, 140, 190);
const QColor GOLD_EDGE(214, 172, 70);
const QColor LEAGUE_0(117, 5, 5);
const QColor LEAGUE_1(75, 105, 151);

// Grain goes on after the painter has finished, so it lies over everything the callback drew,
// plates and lettering included. Level_Button calls Paint_Picture directly and so gets no grain.
QImage Page(uint64_t seed, const std::function<void(QPainter&)>& draw) {
    QImage image = Paint_Picture(PAGE_WIDTH, PAGE_HEIGHT, PAGE_PIXELS_PER_UNIT, draw);
    Add_Grain(image, 7, seed);
    return image;
}

// Lays NIGHT over what is already painted, so it has to come after the stadium and before the
// plates, panels and titles that should keep their full brightness.
void Dim(QPainter& p, const QRectF& r, double alpha) {
    p.fillRect(r, With_Alpha(NIGHT, alpha));
}

// Saves and restores the painter because the font and pen set here would otherwise stay in force
// for the caller's next lines. The text is centred in the rectangle unless the caller passes other
// alignment flags.
void Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
          int alignment = Qt::AlignCenter) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, alignment, text);
    p.restore();
}

// A plate with its own black label (for the labels the page itself does not write).
void Plate_Label(QPainter& p, const QRectF& r, const QString& text, int pixels) {
    Draw_Plate(p, r, PLATE::SILVER);
    Text(p, r, text, Sans_Font(pixels), QColor(10, 12, 20));
}

// A horizontal band of brushed metal.
void Brushed_Band(QPainter& p, const QRectF& r, uint64_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(0.35, QColor(214, 218, 226));
    g.setColorAt(0.7, QColor(188, 194, 206));
    g.setColorAt(1, QColor(150, 158, 174));
    p.fillRect(r, g);
    ART_RANDOM random{seed};
    p.save();
    // Three streaks for each unit of height, so the 46-unit band of the standings page gets 138.
    for (int i = 0; i < static_cast<int>(r.height() * 3); ++i) {
        const double y = Random_Range(random, r.top(), r.bottom());
        // A streak may start up to 100 units left of the band, so the left edge is crossed by
        // streaks already under way instead of showing a row of beginnings. Nothing clips them on
        // the right, where one can run up to 220 units past the band; the standings band spans the
        // page, so that excess falls outside the picture.
        const double x = Random_Range(random, r.left() - 100, r.right());
        p.setPen(QPen(Random_Unit(random) < 0.5 ? QColor(255, 255, 255, 70) : QColor(90, 96, 110, 40), 0.4));
        p.drawLine(QPointF(x, y), QPointF(x + Random_Range(random, 40, 220), y));
    }
    // The light top line and dark bottom line give the band its bevel. Both sit half a unit
    // inward, so the 0.8-wide strokes stay within the rectangle's height.
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.drawLine(r.topLeft() + QPointF(0, 0.5), r.topRight() + QPointF(0, 0.5));
    p.setPen(QPen(QColor(40, 44, 60, 220), 0.8));
    p.drawLine(r.bottomLeft() - QPointF(0, 0.5), r.bottomRight() - QPointF(0, 0.5));
    p.restore();
}

// The program's name engraved into metal, small.
void Engraved_Wordmark(QPainter& p, const QRectF& r) {
    LETTERING engraved;
    engraved.top = QColor(70, 76, 92);
    engraved.bottom = QColor(40, 44, 58);
    // A light shadow, set slightly right and below dark letters, reads as the lit lower edge of a
    // cut. A dark shadow here would make the letters look raised instead.
    engraved.shadow = QColor(255, 255, 255, 170);
    engraved.shadowOffset = QPointF(0.6, 0.8);
    engraved.slant = 0.18;
    // The ball takes a box one and a half times as wide as the height, and the words start 4 units
    // after it. With the height of 20 used on the standings page the box is 30 wide and the text
    // begins 34 units from the left.
    const QRectF ball(r.left(), r.top(), r.height() * 1.5, r.height());
    Draw_Football(p, ball.center(), ball.width() * 0.95, -18);
    Draw_Lettering(p, QStringLiteral("FOOTBALL BRIXO 2003"), Sans_Font(15, true),
                   r.adjusted(ball.width() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, engraved);
}

// A glossy dark bar for titles in light colours.
void Title_Bar(QPainter& p, const QRectF& r, const QColor& edge) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(40, 58, 110, 235));
    // The stops at 0.48 and 0.52 are nearly together, so the colour drops almost at once across
    // the middle, which gives the glossy look. The alpha of 235 lets a little of the background
    // through.
    g.setColorAt(0.48, QColor(16, 26, 64, 235));
    g.setColorAt(0.52, QColor(8, 14, 40, 235));
    g.setColorAt(1, QColor(14, 22, 54, 235));
    p.setBrush(g);
    p.setPen(QPen(edge, 1.0));
    p.drawRoundedRect(r, 4, 4);
    // The highlight stops 4 units short of each side, the same as the corner radius, so it does
    // not poke out over the rounded corners.
    p.setPen(QPen(QColor(255, 255, 255, 50), 0.7));
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 4, r.top() + 1.5));
    p.restore();
}

// Draws faint column dividers that share one top and bottom. They are translucent, so callers draw
// them after the panels and stripes they cross; a panel painted later would cover them.
void Vertical_Rules(QPainter& p, std::initializer_list<double> xs, double top, double bottom) {
    p.save();
    p.setPen(QPen(QColor(170, 190, 240, 45), 0.7));
    for (double x : xs) p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.restore();
}

void Arrow_Button(QPainter& p, const QRectF& r, bool bUp) {
    Draw_Plate(p, r, PLATE::SILVER);
    const QPointF c = r.center();
    // The arrow scales with the button's height only. For a button 22 high this is 5.28, so the
    // triangle reaches 6.3 to each side, with its base 3.7 from the centre and its tip 4.8 on the
    // other side. Since y grows downward, an up arrow has its base at positive and its tip at
    // negative offsets.
    const double s = r.height() * 0.24;
    QPainterPath arrow;
    arrow.moveTo(c.x() - s * 1.2, c.y() + (bUp ? s * 0.7 : -s * 0.7));
    arrow.lineTo(c.x() + s * 1.2, c.y() + (bUp ? s * 0.7 : -s * 0.7));
    arrow.lineTo(c.x(), c.y() + (bUp ? -s * 0.9 : s * 0.9));
    arrow.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 20, 30));
    p.drawPath(arrow);
    p.restore();
}

// Sets only the seed and the accent; the other fields keep the defaults of STADIUM. Each page then
// changes what it needs, such as horizon or towers, before handing the struct to Draw_Stadium.
STADIUM Night_Stadium(uint64_t seed, const QColor& accent) {
    STADIUM s;
    s.seed = seed;
    s.accent = accent;
    return s;
}

QImage Standings_Page() {
    return Page(1001, [](QPainter& p) {
        STADIUM s = Night_Stadium(1001, QColor(160, 30, 36));
        s.horizon = 0.52;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.2);
        // A second, stronger darkening below the header only, growing towards the bottom where the
        // table rows are. The header strip and brushed band are painted afterwards and are not
        // dimmed.
        Fill_Vertical(p, QRectF(0, 62, 636, 376), With_Alpha(NIGHT, 0.5), With_Alpha(NIGHT, 0.78));
        Fill_Vertical(p, QRectF(0, 0, 636, 12), QColor(8, 12, 30), QColor(20, 26, 52));
        Brushed_Band(p, QRectF(0, 12, 636, 46), 1002);
        Engraved_Wordmark(p, QRectF(428, 15, 180, 20));
        Fill_Vertical(p, QRectF(0, 61, 636, 6), QColor(0, 0, 0, 140), QColor(0, 0, 0, 0));
        // The plates start at 302, 385, 468 and 551 and are 81 wide, which leaves gaps of 2 units.
        // The rules drawn below at 384, 467 and 550 run down the middle of those gaps, so the two
        // sets of numbers must change together.
        for (int i = 0; i < 4; ++i) Draw_Plate(p, QRectF(302 + 83 * i, 70, 81, 26), PLATE::SILVER);
        Draw_Panel(p, QRectF(1, 97, 299, 340), 0.35, PANEL_EDGE);
        Vertical_Rules(p, {384, 467, 550}, 98, 436);
    });
}

QImage Calendar_Page() {
    return Page(1101, [](QPainter& p) {
        STADIUM s = Night_Stadium(1101, QColor(30, 70, 170));
        s.horizon = 0.6;
        s.towers = 5;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.3);
        Fill_Vertical(p, QRectF(0, 88, 636, 350), With_Alpha(NIGHT, 0.7), With_Alpha(NIGHT, 0.86));
        Draw_Plate(p, QRectF(2.5, 0.5, 95, 85), PLATE::SILVER, 4);
        Title_Bar(p, QRectF(100, 1, 534, 40), GOLD_EDGE);
        // This plate lies inside the title bar, so it must be drawn after it or the bar would
        // cover it.
        Draw_Plate(p, QRectF(471, 5, 150, 23), PLATE::SILVER);
        // These three headings are part of the picture, while the four plates after them are left
        // blank.
        Plate_Label(p, QRectF(100, 52, 99, 36), QStringLiteral("Opponent"), 12);
        Plate_Label(p, QRectF(200, 52, 99, 36), QStringLiteral("Score"), 12);
        Plate_Label(p, QRectF(300, 52, 69, 36), QStringLiteral("Result"), 12);
        for (int i = 0; i < 4; ++i) Draw_Plate(p, QRectF(370 + 65 * i, 52, 64, 36), PLATE::SILVER);
        // The first block is 17 * 16 = 272 units high and ends at 364. That leaves room for the
        // gold line at 366 before the playoff block, which starts at 368 and runs to the page's
        // bottom edge at 438.
        Draw_Row_Stripes(p, QRectF(2, 92, 632, 17 * 16), 16, 0.07);
        Draw_Row_Stripes(p, QRectF(2, 368, 632, 70), 16, 0.07);
        p.setPen(QPen(GOLD_EDGE, 1.0));
        p.drawLine(QPointF(4, 366), QPointF(632, 366));
        LETTERING gold = Gold_Lettering(0.5, 0.8);
        Draw_Lettering(p, QStringLiteral("PLAYOFFS"), Sans_Font(12, true), QRectF(6, 369, 82, 14),
                       Qt::AlignCenter, gold);
        // The last four rules stand on the left edges of the blank plates at 370, 435, 500 and
        // 565, and the rules at 200 and 300 on those of the Score and Result plates. They come
        // last so that the row stripes do not cover them.
        Vertical_Rules(p, {90, 200, 300, 370, 435, 500, 565}, 92, 436);
    });
}

QImage Games_Page() {
    return Page(1201, [](QPainter& p) {
        STADIUM s = Night_Stadium(1201, QColor(200, 150, 30));
        s.horizon = 0.34;
        s.standsHeight = 0.2;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.45);
        // Navigation and title.
        for (double x : {2.0, 323.0}) {
            // The two columns of buttons flank the title bar: the left one ends at 58, before the
            // bar's start at 61, and the right one starts at 323, after its end at 319.
            Draw_Plate(p, QRectF(x, 8.5, 56, 14.5), PLATE::SILVER);
            Draw_Plate(p, QRectF(x, 25, 56, 16), PLATE::SILVER);
        }
        Title_Bar(p, QRectF(61, 8, 258, 34), GOLD_EDGE);
        // The line score, a scoreboard.
        Draw_Plate(p, QRectF(8, 48, 364, 17), PLATE::SILVER, 2);
        p.fillRect(QRectF(8, 66, 364, 51), QColor(6, 8, 14, 235));
        p.save();
        p.setPen(QPen(QColor(210, 170, 60, 150), 0.8));
        p.drawRect(QRectF(8, 66, 364, 51));
        p.setPen(QPen(QColor(120, 130, 160, 90), 0.7));
        // The dividers are 35 units apart. The space before the first is 139 wide, and the last
        // cell, from 322 to the board's edge at 372, is 50 wide.
        for (double x : {147.0, 182.0, 217.0, 252.0, 287.0, 322.0})
            p.drawLine(QPointF(x, 67), QPointF(x, 116));
        p.drawLine(QPointF(9, 93), QPointF(371, 93));
        p.restore();
        // The two helmets and the team names under them.
        Draw_Panel(p, QRectF(398, 14, 226, 100), 0.55, GOLD_EDGE);
        Draw_Plate(p, QRectF(409, 91, 206, 20), PLATE::SILVER, 2);
        p.setPen(QPen(QColor(60, 66, 80), 0.8));
        p.drawLine(QPointF(512, 93), QPointF(512, 109));
        LETTERING vs = Gold_Lettering(0.6, 1.0);
        vs.slant = 0.15;
        Draw_Lettering(p, QStringLiteral("VS"), Sans_Font(14, true), QRectF(499, 46, 23, 22), Qt::AlignCenter,
                       vs);
        // Team statistics: the values either side of the labels.
        Draw_Panel(p, QRectF(396, 114, 236, 158), 0.8, PANEL_EDGE);
        // The label plate covers 464 to 558 of a panel that spans 396 to 632, leaving 68 units of
        // dark panel on the left and 74 on the right for the values.
        Draw_Plate(p, QRectF(464, 116, 94, 154), PLATE::SILVER, 2);
        p.setPen(QPen(QColor(90, 96, 112, 160), 0.6));
        // Nine lines make ten rows of 15 units: the rows start at 118 and the last ends at 268,
        // just inside the plate's lower edge at 270.
        for (int i = 1; i < 10; ++i) p.drawLine(QPointF(467, 118 + 15 * i), QPointF(555, 118 + 15 * i));
        // Scoring plays.
        Draw_Plate(p, QRectF(9, 151, 138, 24), PLATE::SILVER);
        Arrow_Button(p, QRectF(150, 153, 23, 22), true);
        Arrow_Button(p, QRectF(175, 153, 23, 22), false);
        Draw_Plate(p, QRectF(204, 153, 182, 22), PLATE::SILVER);
        // A sheet of paper on the play-by-play button.
        p.save();
        p.setPen(QPen(QColor(30, 34, 46), 0.7));
        p.setBrush(QColor(252, 252, 248));
        p.drawRect(QRectF(214, 156, 12, 16));
        // Four lines at 160, 163, 166 and 169 stand for writing, all inside the sheet, which spans
        // 156 to 172.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(216, 160 + 3 * i), QPointF(224, 160 + 3 * i));
        p.restore();
        Draw_Panel(p, QRectF(8, 177, 386, 95), 0.82, PANEL_EDGE);
        Draw_Row_Stripes(p, QRectF(9, 180, 384, 90), 15, 0.06);
        // The box scores.
        Draw_Plate(p, QRectF(9, 274, 311, 22), PLATE::SILVER);
        Draw_Plate(p, QRectF(324, 274, 308, 22), PLATE::SILVER);
        Draw_Panel(p, QRectF(8, 298, 313, 134), 0.82, PANEL_EDGE);
        Draw_Panel(p, QRectF(323, 298, 310, 134), 0.82, PANEL_EDGE);
        Draw_Row_Stripes(p, QRectF(9, 300, 311, 128), 16, 0.06);
        Draw_Row_Stripes(p, QRectF(324, 300, 308, 128), 16, 0.06);
    });
}

QImage Leaders_Page() {
    return Page(1301, [](QPainter& p) {
        STADIUM s = Night_Stadium(1301, QColor(30, 140, 90));
        s.horizon = 0.58;
        s.towers = 3;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.38);
        Title_Bar(p, QRectF(38, 9, 373, 36), GOLD_EDGE);
        Title_Bar(p, QRectF(434, 9, 161, 36), GOLD_EDGE);
        // Each point is the top left corner of a block made of a title plate and a table panel. A
        // block is 186 units high, so the upper pair, starting at 63, ends at 249, one unit above
        // the lower pair at 250.
        for (const QPointF& corner :
             {QPointF(59, 63), QPointF(333, 63), QPointF(59, 250), QPointF(333, 250)}) {
            Draw_Panel(p, QRectF(corner.x(), corner.y() + 18, 230, 168), 0.84, PANEL_EDGE);
            Draw_Row_Stripes(p, QRectF(corner.x() + 1, corner.y() + 22, 228, 160), 16, 0.06);
            // The plate is 20 high while the panel starts 18 below the corner, so they overlap by
            // 2 units. Drawing the plate last hides the panel's top edge behind it.
            Draw_Plate(p, QRectF(corner.x(), corner.y(), 230, 20), PLATE::SILVER);
        }
        // A broadcast caption up the right margin.
        p.save();
        // The order matters: the origin moves to (600, 420) first and the axes turn about that
        // point. After the quarter turn x runs up the page, so the 356-wide text box reaches from
        // y = 420 to y = 64 and covers 582 to 618 across, clear of the right panels, which end at
        // 563.
        p.translate(600, 420);
        p.rotate(-90);
        LETTERING chrome = Chrome_Lettering(0.8, 1.2);
        chrome.slant = 0.2;
        Draw_Lettering(p, QStringLiteral("STAT LEADERS"), Sans_Font(30, true), QRectF(0, -18, 356, 36),
                       Qt::AlignCenter, chrome);
        p.restore();
    });
}

// A bracket position and the top left corner of its box, in page units. The size is the same for
// every box and comes from SLOT_W and SLOT_H.
struct BRACKET_SLOT {
    int slot;
    double x, y;
};
// The numbering carries the structure of the bracket: slots j and j + 1, with j even, lead to slot
// j / 2 + 16. So 0 and 1 lead to 16, 16 and 17 to 24, and 28 and 29 to the final, 30. Slots 2, 3,
// 6, 7, 10, 11, 14 and 15 have no box. Within each column the upper half is numbered downward and
// the lower half upward from the bottom.
constexpr std::array<BRACKET_SLOT, 23> BRACKET = {{
    {0, 20, 40},    {1, 20, 80},    {4, 20, 130},   {5, 20, 170},   {8, 20, 395},   {9, 20, 355},
    {12, 20, 305},  {13, 20, 265},  {16, 140, 60},  {17, 140, 105}, {18, 140, 150}, {19, 140, 195},
    {20, 140, 375}, {21, 140, 330}, {22, 140, 285}, {23, 140, 240}, {24, 260, 85},  {25, 260, 171},
    {26, 260, 346}, {27, 260, 261}, {28, 380, 126}, {29, 380, 304}, {30, 500, 220},
}};
// The columns stand 120 units apart, so a box 101 wide leaves 19 units between columns for the
// connectors.
constexpr double SLOT_W = 101;
constexpr double SLOT_H = 38;

// Returns null for a number without a box, which is a normal result here: the connector loop tries
// all first-column numbers and skips those that are not in the table.
const BRACKET_SLOT* Find_Slot(int slot) {
    for (const BRACKET_SLOT& s : BRACKET) {
        if (s.slot == slot) return &s;
    }
    return nullptr;
}

QImage Playoffs_Page() {
    return Page(1401, [](QPainter& p) {
        STADIUM s = Night_Stadium(1401, QColor(190, 150, 40));
        s.horizon = 0.66;
        s.towers = 5;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.5);
        Draw_Spotlight(p, QPointF(-20, -20), QPointF(520, 300), 60, QColor(160, 180, 255, 50));
        Draw_Spotlight(p, QPointF(656, -20), QPointF(250, 330), 60, QColor(160, 180, 255, 40));
        // Connectors from each pair of slots to the slot its winner moves to.
        p.save();
        p.setPen(QPen(QColor(200, 210, 235, 170), 1.2));
        // Steps through the pairs up to 28 and 29. Slot 30 is the end of the bracket and leads
        // nowhere, so the loop stops before it.
        for (int j = 0; j < 30; j += 2) {
            const BRACKET_SLOT* pTarget = Find_Slot(j / 2 + 16);
            if (!pTarget) continue;
            const double tx = pTarget->x;
            const double ty = pTarget->y + SLOT_H / 2;
            for (int k : {j, j + 1}) {
                const BRACKET_SLOT* pFrom = Find_Slot(k);
                if (!pFrom) continue;
                const double fx = pFrom->x + SLOT_W;
                const double fy = pFrom->y + SLOT_H / 2;
                // The line bends halfway across the gap. From slot 0 it leaves the box at (121,
                // 59), turns at x = 130.5 and enters slot 16 at (140, 79). Slot 1 leaves at y = 99
                // and turns at the same x, so the two lines meet and enter together.
                const double mx = (fx + tx) / 2;
                p.drawPolyline(
                    QPolygonF({QPointF(fx, fy), QPointF(mx, fy), QPointF(mx, ty), QPointF(tx, ty)}));
            }
        }
        p.restore();
        for (const BRACKET_SLOT& slot : BRACKET) {
            // The final gets the gold edge. Slots below 8 and all those they lead to before the
            // final, 16 to 19, 24, 25 and 28, get the first league's colour, and the rest the
            // second's. A renumbered bracket would need this list changed as well.
            const QColor edge = slot.slot == 30 ? GOLD_EDGE
                                : (slot.slot < 8 || slot.slot == 16 || slot.slot == 17 || slot.slot == 18 ||
                                   slot.slot == 19 || slot.slot == 24 || slot.slot == 25 || slot.slot == 28)
                                    ? Lighten(LEAGUE_0, 0.45)
                                    : Lighten(LEAGUE_1, 0.45);
            Draw_Panel(p, QRectF(slot.x, slot.y, SLOT_W, SLOT_H), 0.86, edge);
            p.setPen(QPen(With_Alpha(edge, 0.35), 0.6));
            // 19 is half of SLOT_H, so the line splits the box into two equal rows, at the height
            // where the connectors meet it.
            p.drawLine(QPointF(slot.x + 4, slot.y + 19), QPointF(slot.x + SLOT_W - 4, slot.y + 19));
        }
        Draw_Plate(p, QRectF(476, 32, 146, 73), PLATE::GOLD, 6);
        Draw_Trophy(p, QRectF(522, 110, 56, 106), QColor(230, 190, 90));
    });
}

// Stage curtains: deep folds lit from above.
void Draw_Curtains(QPainter& p, const QRectF& r) {
    QLinearGradient folds(QPointF(0, 0), QPointF(26, 0));
    // The gradient is only 26 units long, and repeating it makes a fold every 26 units across the
    // page. The first and last colours are equal, so neighbouring folds join without a hard edge.
    folds.setSpread(QGradient::RepeatSpread);
    folds.setColorAt(0, QColor(60, 8, 16));
    folds.setColorAt(0.45, QColor(150, 28, 40));
    folds.setColorAt(0.6, QColor(106, 16, 28));
    folds.setColorAt(1, QColor(60, 8, 16));
    p.fillRect(r, folds);
    Fill_Vertical(p, r, QColor(0, 0, 0, 150), QColor(0, 0, 0, 40));
}

QImage Draft_Page() {
    return Page(1501, [](QPainter& p) {
        Draw_Curtains(p, PAGE);
        for (double x : {120.0, 318.0, 516.0}) {
            Draw_Spotlight(p, QPointF(x, -30), QPointF(x, 440), 90, QColor(255, 240, 200, 60));
        }
        // The stage floor and its podium.
        Fill_Vertical(p, QRectF(0, 392, 636, 46), QColor(30, 20, 14), QColor(10, 6, 4));
        // Comes after the floor so that the corners of the floor darken with the curtains, and
        // before the title bar and plates so that they stay bright.
        Draw_Vignette(p, PAGE, 0.7);
        Title_Bar(p, QRectF(108, 3, 424, 54), GOLD_EDGE);
        for (double x : {2.0, 533.0}) {
            Draw_Plate(p, QRectF(x, 2, 100, 27), PLATE::SILVER);
            Draw_Plate(p, QRectF(x, 31, 100, 27), PLATE::SILVER);
        }
        Draw_Panel(p, QRectF(16, 66, 608, 368), 0.84, GOLD_EDGE);
        // A faint football behind each column of picks.
        p.save();
        // The opacity applies to everything drawn until the restore. Without that restore the row
        // stripes and the divider would be nearly invisible too.
        p.setOpacity(0.07);
        Draw_Football(p, QPointF(170, 250), 220, -20);
        Draw_Football(p, QPointF(470, 250), 220, -20);
        p.restore();
        Draw_Row_Stripes(p, QRectF(17, 70, 606, 360), 20, 0.06);
        p.setPen(QPen(QColor(170, 190, 240, 60), 0.8));
        // 320 is the middle of the panel, which spans 16 to 624, so both columns of picks get the
        // same width.
        p.drawLine(QPointF(320, 70), QPointF(320, 430));
    });
}

// A rising chart and gold coins: the money column beside the table.
void Draw_Money_Column(QPainter& p, const QRectF& r) {
    // The constant seed gives this chart its own random sequence, apart from anything else on the
    // page.
    ART_RANDOM random{1601};
    p.save();
    p.setClipRect(r);
    QPainterPath chart;
    chart.moveTo(r.left(), r.bottom() - 60);
    double y = r.bottom() - 60;
    for (double x = r.left(); x <= r.right(); x += 8) {
        // A smaller y is higher on the page, so each 8-unit step moves the line between 8 down and
        // 24 up, and the chart climbs overall while still dipping. The maximum stops it 10 units
        // below the top of the column.
        y = std::max(r.top() + 10, y - Random_Range(random, -8, 24));
        chart.lineTo(x, y);
    }
    // The fill needs a closed shape down to the bottom edge, but the bright line must follow only
    // the chart. Closing a copy keeps the sides and base from being stroked.
    QPainterPath area = chart;
    area.lineTo(r.right(), r.bottom());
    area.lineTo(r.left(), r.bottom());
    area.closeSubpath();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(90, 220, 120, 90));
    fill.setColorAt(0.8, QColor(90, 220, 120, 20));
    fill.setColorAt(1, QColor(90, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(area);
    p.setPen(QPen(QColor(140, 255, 160, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chart);
    p.restore();
    // Stacks of coins at the foot of the chart.
    const double base = r.bottom() - 8;
    for (int stack = 0; stack < 3; ++stack) {
        const double cx = r.left() + 26 + stack * 36;
        // The stacks hold 4, 7 and 10 coins, so they rise to the right like the chart.
        const int coins = 4 + stack * 3;
        // Coins are drawn from the bottom up. Each is 9 high but only 5.2 above the one below, so
        // it covers that coin's upper part and leaves its front rim showing.
        for (int c = 0; c < coins; ++c) {
            const QRectF coin(cx - 15, base - 6 - c * 5.2, 30, 9);
            QLinearGradient g(coin.topLeft(), coin.topRight());
            g.setColorAt(0, QColor(150, 100, 20));
            g.setColorAt(0.35, QColor(255, 226, 120));
            g.setColorAt(1, QColor(140, 92, 18));
            p.setPen(QPen(QColor(80, 50, 8), 0.6));
            p.setBrush(g);
            p.drawEllipse(coin);
        }
    }
}

void Draw_Coin(QPainter& p, QPointF centre, double radius) {
    // The bright spot lies up and to the left of the centre. The rim on the opposite side is about
    // 1.42 radii from it, beyond the gradient's 1.3, and so takes the darkest colour in full.
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    g.setColorAt(0, QColor(255, 240, 160));
    g.setColorAt(0.6, QColor(220, 170, 50));
    g.setColorAt(1, QColor(130, 84, 14));
    p.save();
    p.setPen(QPen(QColor(70, 44, 6), 0.9));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 236, 150, 180), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.82, radius * 0.82);
    p.restore();
    LETTERING dollar = Gold_Lettering(0.4, 0.0);
    dollar.top = QColor(150, 96, 16);
    dollar.bottom = QColor(90, 56, 6);
    dollar.outline = QColor(255, 236, 160);
    // The sign grows with the coin: a radius of 19 gives a font size of 26 and one of 14 gives 19,
    // the fraction being dropped.
    Draw_Lettering(p, QStringLiteral("$"), Serif_Font(static_cast<int>(radius * 1.4)),
                   QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   dollar);
}

QImage Finance_Page() {
    return Page(1601, [](QPainter& p) {
        QRadialGradient g(QPointF(320, 120), 560);
        g.setColorAt(0, QColor(16, 70, 52));
        g.setColorAt(1, QColor(2, 14, 12));
        p.fillRect(PAGE, g);
        // Ledger paper lines.
        p.setPen(QPen(QColor(120, 220, 170, 22), 0.6));
        for (double y = 0; y < 438; y += 10) p.drawLine(QPointF(0, y), QPointF(636, y));
        for (double x = 0; x < 636; x += 10) p.drawLine(QPointF(x, 0), QPointF(x, 438));
        Draw_Vignette(p, PAGE, 0.6);
        LETTERING gold = Gold_Lettering(0.9, 1.5);
        gold.slant = 0.12;
        Draw_Lettering(p, QStringLiteral("LEAGUE FINANCES"), Sans_Font(28, true), QRectF(26, 5, 400, 34),
                       Qt::AlignLeft | Qt::AlignVCenter, gold);
        Plate_Label(p, QRectF(27, 43, 131, 19), QStringLiteral("Team"), 12);
        // The plates start at 160 and then every 70 units, the same positions as the rules drawn
        // below them, so the rules line up with the plates' left edges.
        for (int i = 0; i < 5; ++i) Draw_Plate(p, QRectF(160 + 70 * i, 43, 62, 19), PLATE::SILVER);
        Draw_Panel(p, QRectF(24, 72, 484, 364), 0.8, QColor(110, 200, 150), QColor(6, 30, 24));
        Draw_Row_Stripes(p, QRectF(25, 76, 482, 360), 20, 0.05);
        Vertical_Rules(p, {160, 230, 300, 370, 440}, 74, 434);
        Draw_Money_Column(p, QRectF(512, 60, 120, 280));
        Draw_Coin(p, QPointF(604, 26), 19);
        Draw_Coin(p, QPointF(570, 30), 14);
        Text(p, QRectF(512, 343, 100, 15), QStringLiteral("League"), Sans_Font(11), QColor(220, 200, 130));
        Draw_Plate(p, QRectF(517, 360, 90, 27), PLATE::GOLD);
    });
}

// A cream ribbon with folded tails, for the dark text of the champions pages.
void Draw_Ribbon_Banner(QPainter& p, const QRectF& r) {
    const double tail = r.height() * 0.45;
    for (double side : {-1.0, 1.0}) {
        // One outline serves both tails: the sign of side mirrors it outward from the matching
        // edge. For a ribbon 65 high the tips reach about 41 units out and the notch between them
        // about 26, so a ribbon needs that much free space beside its rectangle.
        const double x = side < 0 ? r.left() : r.right();
        QPainterPath t;
        t.moveTo(x, r.top() + r.height() * 0.22);
        t.lineTo(x + side * tail * 1.4, r.top() + r.height() * 0.22);
        t.lineTo(x + side * tail * 0.9, r.center().y() + r.height() * 0.12);
        t.lineTo(x + side * tail * 1.4, r.bottom() + r.height() * 0.1);
        t.lineTo(x, r.bottom() + r.height() * 0.1);
        t.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 10), 0.8));
        p.setBrush(QColor(196, 170, 112));
        p.drawPath(t);
    }
    // The plate is drawn last so that it covers the tails' outlines where they meet its sides.
    Draw_Plate(p, r, PLATE::CREAM, 4);
}

// What sets one champions picture apart from another. The metal colours both the trophy and the
// title, and the burst colours the stadium accent, the rays and the glow.
struct CHAMPIONS_STYLE {
    const char* file;
    const char* title;
    QColor metal;
    QColor sky;
    QColor burst;
    uint64_t seed;
};

QImage Champions_Page(const CHAMPIONS_STYLE& style) {
    return Page(style.seed, [&style](QPainter& p) {
        STADIUM s = Night_Stadium(style.seed, style.burst);
        s.horizon = 0.78;
        s.standsHeight = 0.22;
        s.skyTop = Darken(style.sky, 0.8);
        s.skyBottom = style.sky;
        Draw_Stadium(p, PAGE, s);
        Dim(p, PAGE, 0.25);
        // Rays of light behind the trophy.
        p.save();
        // Adding colours makes the rays brighten the sky behind them instead of painting over it.
        // The restore after the loop brings back normal painting, without which the trophy and the
        // ribbons would come out washed and see-through.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const QPointF centre(318, 250);
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * std::numbers::pi * i / 24;
            // The rays start every 15 degrees and are 3.75 degrees wide, which leaves gaps of
            // 11.25 degrees between them.
            const double b = a + std::numbers::pi / 48;
            QPainterPath ray;
            ray.moveTo(centre);
            ray.lineTo(centre + QPointF(std::cos(a), std::sin(a)) * 520);
            ray.lineTo(centre + QPointF(std::cos(b), std::sin(b)) * 520);
            ray.closeSubpath();
            // The light fades to nothing at 420 units, before the rays end at about 520, so their
            // cut ends are never seen. The farthest page corner is about 405 from the centre, so
            // the rays still reach it.
            QRadialGradient g(centre, 420);
            g.setColorAt(0, With_Alpha(style.burst, 0.35));
            g.setColorAt(1, With_Alpha(style.burst, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(ray);
        }
        p.restore();
        ART_RANDOM random{style.seed};
        static const QColor FIREWORKS[] = {{255, 200, 60}, {255, 80, 80}, {90, 160, 255}, {120, 255, 160}};
        for (int i = 0; i < 6; ++i) {
            const QPointF at(Random_Range(random, 30, 606), Random_Range(random, 20, 200));
            // Each firework gets its own seed, style.seed to style.seed + 5, and the confetti uses
            // + 99, so their seeds do not coincide within a picture. With four colours and six
            // bursts, the first two colours appear twice.
            Draw_Firework(p, at, Random_Range(random, 28, 60), FIREWORKS[i % 4], style.seed + i);
        }
        Draw_Confetti(p, PAGE, 420, style.seed + 99);
        // The glow follows the confetti and precedes the trophy, so it lights the sky behind the
        // cup without veiling the metal.
        Draw_Glow(p, QPointF(318, 262), 120, With_Alpha(style.burst, 0.6));
        Draw_Trophy(p, QRectF(258, 160, 120, 186), style.metal);
        LETTERING title = Gold_Lettering(1.4, 2.5);
        title.top = Lighten(style.metal, 0.8);
        title.bottom = Darken(style.metal, 0.35);
        title.slant = 0.12;
        Draw_Lettering(p, QString::fromLatin1(style.title), Sans_Font(44, true), QRectF(40, 100, 556, 56),
                       Qt::AlignCenter, title);
        Draw_Ribbon_Banner(p, QRectF(140, 30, 360, 65));
        Draw_Ribbon_Banner(p, QRectF(140, 350, 360, 54));
    });
}

// The hall of fame: dark wood panelling with gold.
void Draw_Wood(QPainter& p, const QRectF& r, uint64_t seed) {
    ART_RANDOM random{seed};
    const double plank = 53;
    // The page is 636 wide, exactly twelve planks of 53, so no plank is cut at the right edge.
    for (double x = r.left(); x < r.right(); x += plank) {
        const QColor base = Mix(QColor(58, 24, 14), QColor(84, 38, 20), Random_Unit(random));
        Fill_Vertical(p, QRectF(x, r.top(), plank, r.height()), Lighten(base, 0.05), Darken(base, 0.35));
        p.save();
        // The clip keeps the wavy grain on its own plank; lines that start near an edge would
        // otherwise cross the seam.
        p.setClipRect(QRectF(x, r.top(), plank, r.height()));
        for (int line = 0; line < 14; ++line) {
            const double x0 = x + Random_Range(random, 0, plank);
            const double phase = Random_Range(random, 0, 6.28);
            const double amp = Random_Range(random, 0.5, 2.5);
            QPainterPath grain;
            grain.moveTo(x0, r.top());
            for (double y = r.top(); y <= r.bottom(); y += 6) {
                // Two sine waves of different length are added, a slow one with a random swing and
                // a short one of 0.8, so that the lines waver unevenly. The random phase keeps
                // them from running in step.
                grain.lineTo(x0 + amp * std::sin(y / 23 + phase) + 0.8 * std::sin(y / 7 + phase), y);
            }
            p.setPen(QPen(QColor(20, 6, 2, 40 + Random_Below(random, 50)), Random_Range(random, 0.3, 1.1)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        p.restore();
        p.setPen(QPen(QColor(10, 4, 2, 200), 0.9));
        // The seam is on the plank's left edge and is drawn once the clip is gone and the plank to
        // its left is finished, so both halves of the stroke remain visible.
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

// The given y is the top of the rule, which is 1.4 thick. The outer 15 percent at each end fades
// out: a rule from 30 to 606 fades over about 86 units on either side.
void Gold_Rule(QPainter& p, double y, double left, double right) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0, QColor(120, 80, 20, 0));
    g.setColorAt(0.15, QColor(240, 200, 100));
    g.setColorAt(0.85, QColor(240, 200, 100));
    g.setColorAt(1, QColor(120, 80, 20, 0));
    p.fillRect(QRectF(left, y, right - left, 1.4), g);
}

void Draw_Star(QPainter& p, QPointF centre, double radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between the full radius and 0.42 of it. Starting
        // at minus 90 degrees puts the first tip straight up, because y grows downward.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = (i & 1) ? radius * 0.42 : radius;
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) {
            star.moveTo(pt);
        } else {
            star.lineTo(pt);
        }
    }
    star.closeSubpath();
    QLinearGradient g(centre - QPointF(0, radius), centre + QPointF(0, radius));
    g.setColorAt(0, QColor(255, 240, 170));
    g.setColorAt(1, QColor(180, 120, 30));
    p.save();
    p.setPen(QPen(QColor(60, 30, 6), 0.6));
    p.setBrush(g);
    p.drawPath(star);
    p.restore();
}

// The position is the level number. Both the buttons on the hall of fame page and the numbered
// Diffbtn pictures use it, so reordering the labels changes which picture carries which name.
const char* const LEVEL_LABELS[4] = {"Fan", "Coach", "Manager", "Brixo"};

// Draws a button in one of two states. Fame_Page paints all four in the dark state, while
// Level_Button makes the gold ones as separate pictures of the same 88 x 22 size.
void Draw_Level_Button(QPainter& p, const QRectF& r, const char* label, bool bShown) {
    if (bShown) {
        Draw_Plate(p, r, PLATE::GOLD);
        Text(p, r, QString::fromLatin1(label), Serif_Font(13), QColor(30, 16, 4));
        return;
    }
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(96, 60, 30));
    g.setColorAt(1, QColor(40, 20, 8));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 160, 80), 0.9));
    p.drawRoundedRect(r, 3, 3);
    p.restore();
    Text(p, r, QString::fromLatin1(label), Serif_Font(13), QColor(236, 200, 120));
}

QImage Fame_Page() {
    return Page(1701, [](QPainter& p) {
        Draw_Wood(p, PAGE, 1701);
        Draw_Vignette(p, PAGE, 0.55);
        Fill_Vertical(p, QRectF(0, 0, 636, 74), QColor(10, 4, 2, 200), QColor(10, 4, 2, 120));
        LETTERING gold = Gold_Lettering(1.0, 2.0);
        Draw_Lettering(p, QStringLiteral("BRIXO HALL OF FAME"), Serif_Font(40), QRectF(20, 8, 596, 52),
                       Qt::AlignCenter, gold);
        Gold_Rule(p, 66, 30, 606);
        // The buttons start at 8, 97, 186 and 275, and the last ends at 363, just before the
        // heading at 370.
        for (int k = 0; k < 4; ++k)
            Draw_Level_Button(p, QRectF(8 + 89 * k, 80, 88, 22), LEVEL_LABELS[k], false);
        Text(p, QRectF(370, 80, 258, 22), QStringLiteral("The Greatest General Managers"),
             Serif_Font(13, true), QColor(230, 196, 120), Qt::AlignRight | Qt::AlignVCenter);
        for (int i = -2; i <= 2; ++i) {
            Draw_Star(p, QPointF(318 + 26 * i, 120), i == 0 ? 9 : 6);
        }
        Draw_Panel(p, QRectF(4, 138, 628, 242), 0.7, QColor(200, 160, 80), QColor(30, 12, 6));
        const QFont heading = Serif_Font(12);
        const QColor headingColour(240, 206, 120);
        Text(p, QRectF(10, 145, 120, 18), QStringLiteral("Name"), heading, headingColour,
             Qt::AlignLeft | Qt::AlignVCenter);
        struct COLUMN {
            double x, w;
            const char* label;
        };
        constexpr COLUMN COLUMNS[] = {{132, 161, "City"}, {295, 90, "Years"},    {391, 90, "Record"},
                                      {487, 45, "Pct."},  {536, 45, "Playoffs"}, {583, 45, "Rating"}};
        for (const COLUMN& c : COLUMNS) {
            Text(p, QRectF(c.x, 145, c.w, 18), QString::fromLatin1(c.label), heading, headingColour);
        }
        Gold_Rule(p, 164.5, 8, 628);
        p.setPen(QPen(QColor(200, 160, 80, 50), 0.6));
        // Nine lines separate ten rows of 21 units. The rows run from 167 to 377, inside the
        // panel, which ends at 380.
        for (int r = 1; r < 10; ++r) p.drawLine(QPointF(10, 167 + 21 * r), QPointF(626, 167 + 21 * r));
        Gold_Rule(p, 392, 30, 606);
        Draw_Panel(p, QRectF(4, 398, 628, 26), 0.6, QColor(200, 160, 80), QColor(30, 12, 6));
    });
}

// The level must be 0 to 3, since it indexes LEVEL_LABELS without a check.
QImage Level_Button(int level) {
    return Paint_Picture(88, 22, PAGE_PIXELS_PER_UNIT, [level](QPainter& p) {
        // The plate is inset by half a unit to keep its edge inside the picture, so the whole area
        // is filled with dark brown first; the margin would otherwise be left unpainted.
        p.fillRect(QRectF(0, 0, 88, 22), QColor(40, 20, 8));
        Draw_Level_Button(p, QRectF(0.5, 0.5, 87, 21), LEVEL_LABELS[level], true);
    });
}

} // namespace

// Hands each picture to Add_Picture as a name and a function that makes it, and main calls
// Write_Pictures afterwards. The makers take their inputs from constants and create their own
// image and random sequence, so none depends on another having run first.
void Make_News_Pages(ART_OUTPUT& out) {
    struct PAGE_MAKER {
        const char* name;
        QImage (*make)();
    };
    static const PAGE_MAKER PAGES[] = {
        {"News/Standing.jpg", Standings_Page}, {"News/Calendar.jpg", Calendar_Page},
        {"News/Games.jpg", Games_Page},        {"News/Leaders.jpg", Leaders_Page},
        {"News/Playoffs.jpg", Playoffs_Page},  {"News/Draft.jpg", Draft_Page},
        {"News/Finance.jpg", Finance_Page},    {"News/Brxhof.jpg", Fame_Page},
    };
    for (const PAGE_MAKER& page : PAGES) {
        Add_Picture(out, page.name, page.make, 88);
    }
    // Static because the functions below hold a reference to an entry, not a copy. The entries
    // must outlast this call for as long as those functions may still be run.
    static const CHAMPIONS_STYLE CHAMPIONS[] = {
        {"News/Champs.jpg", "WORLD CHAMPIONS", QColor(236, 190, 70), QColor(60, 40, 90), QColor(255, 200, 80),
         1801},
        {"News/Conferen.jpg", "CONFERENCE CHAMPIONS", QColor(210, 214, 224), QColor(90, 20, 30),
         QColor(255, 90, 70), 1802},
        {"News/Divchamp.jpg", "DIVISION CHAMPIONS", QColor(214, 150, 90), QColor(20, 40, 100),
         QColor(90, 150, 255), 1803},
    };
    for (const CHAMPIONS_STYLE& style : CHAMPIONS) {
        Add_Picture(
            out, style.file, [&style] { return Champions_Page(style); }, 88);
    }
    // The level is captured by value, since the loop variable changes with each turn and is gone
    // after the loop. The same number picks the label and goes into the file name, so Diffbtn0
    // reads Fan and Diffbtn3 reads Brixo.
    for (int level = 0; level < 4; ++level) {
        Add_Picture(
            out, "News/Diffbtn" + std::to_string(level) + ".jpg", [level] { return Level_Button(level); },
            92);
    }
}
