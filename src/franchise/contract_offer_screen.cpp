/*
 * Runs the negotiation over one player's contract as a modal dialog. The view settings must name
 * the player before it opens, because the handler reads them in Init; the paying team arrives as
 * the dialog's parameter. The terms on offer are not kept in the handler: each lever button hands
 * a new length or bonus to the contract functions, and then the buttons and both panels are worked
 * out again from the player's vital statistics. Only an accepted contract closes the dialog with
 * ID_OK_BUTTON, which Run_Contract_Offer turns into ID_OK.
 */
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "franchise/contract_screens.h"
#include "lifecycle/contract_offer.h"
#include "news/scouting_report.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"

namespace {

// The panels are sized in dialog units, so their texts are in the dialog's
// own font: the program fonts grow with the main window and would overflow.
constexpr int NAME_FONT = DIALOG_FONT;
constexpr int TERMS_FONT = DIALOG_FONT;
// The arc points in Draw_Rounded_Panel are written out for this radius, so changing it alone would
// part the corners from the straight edges.
constexpr int32_t FRAME_RADIUS = 8;
// Serves both as the margin of the text inside a panel and as the gap between a panel's upper and
// lower text.
constexpr int32_t PANEL_INSET = 6;
constexpr Colour PANEL_FILL{244, 244, 252};
constexpr Colour FRAME_COLOUR{64, 64, 128};
constexpr Colour DARK_BLUE{0, 0, 128};
constexpr Colour DARK_GREEN{0, 100, 0};
constexpr int KEY_RATINGS = 5;

constexpr CONTROL_TEMPLATE OFFER_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_OFFER_PLAYER, 7, 7, 122, 104, ""},
    {CTL_PICTURE_FRAME, IDC_OFFER_TERMS, 134, 7, 122, 104, ""},
    {CTL_PUSH_BUTTON, IDC_OFFER_FEWER_YEARS, 7, 117, 59, 14, "&Fewer Years"},
    {CTL_PUSH_BUTTON, IDC_OFFER_MORE_YEARS, 70, 117, 59, 14, "&More Years"},
    {CTL_PUSH_BUTTON, IDC_OFFER_SMALLER_BONUS, 134, 117, 59, 14, "&Smaller Bonus"},
    {CTL_PUSH_BUTTON, IDC_OFFER_BIGGER_BONUS, 197, 117, 59, 14, "&Bigger Bonus"},
    {CTL_PUSH_BUTTON, IDC_OFFER_ACCEPT, 7, 135, 59, 14, "&ACCEPT"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 70, 135, 59, 14, "&DECLINE", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, IDC_OFFER_SCOUTING, 197, 135, 59, 14, "&Scouting"},
};

// A frame with rounded corners (quarter circles of three segments) around a
// pale panel.
void Draw_Rounded_Panel(Draw_Context& dc, const Rect& r) {
    // The two fills overlap as a cross and leave the four R by R corner squares unpainted.
    constexpr int32_t R = FRAME_RADIUS;
    dc.Fill_Rect({r.left + R, r.top, r.right - R, r.bottom}, PANEL_FILL);
    dc.Fill_Rect({r.left, r.top + R, r.right, r.bottom - R}, PANEL_FILL);
    // The arc's points from the side to the top, for a radius of 8.
    constexpr int32_t ARC[4][2] = {{0, 8}, {1, 4}, {4, 1}, {8, 0}};
    // The far lines are drawn one pixel inside the rectangle: with r.right at 122 the right edge
    // is at x = 121.
    const int32_t right = r.right - 1;
    const int32_t bottom = r.bottom - 1;
    // Each pass mirrors one segment into all four corners. The first, from (0, 8) to (1, 4), is
    // added to the left and top edges and subtracted from the right and bottom ones.
    for (int i = 0; i < 3; ++i) {
        const int32_t x1 = ARC[i][0], y1 = ARC[i][1], x2 = ARC[i + 1][0], y2 = ARC[i + 1][1];
        dc.Draw_Line(r.left + x1, r.top + y1, r.left + x2, r.top + y2, FRAME_COLOUR, 1);
        dc.Draw_Line(right - x1, r.top + y1, right - x2, r.top + y2, FRAME_COLOUR, 1);
        dc.Draw_Line(r.left + x1, bottom - y1, r.left + x2, bottom - y2, FRAME_COLOUR, 1);
        dc.Draw_Line(right - x1, bottom - y1, right - x2, bottom - y2, FRAME_COLOUR, 1);
    }
    dc.Draw_Line(r.left + R, r.top, right - R, r.top, FRAME_COLOUR, 1);
    dc.Draw_Line(r.left + R, bottom, right - R, bottom, FRAME_COLOUR, 1);
    dc.Draw_Line(r.left, r.top + R, r.left, bottom - R, FRAME_COLOUR, 1);
    dc.Draw_Line(right, r.top + R, right, bottom - R, FRAME_COLOUR, 1);
}

// Thousands of dollars in whole dollars, "$2,270,000"; none is "$0".
std::string Contract_Dollars(int32_t thousands) {
    return thousands == 0 ? "$0" : Formatted(Format_Thousands_Of_Dollars, thousands);
}

// "Three Year Contract"; once the championship game has been decided the
// season just ended counts as one of the years, and a league team's player
// signs an extension.
std::string Length_Text(int nTeam, int32_t years) {
    // An offer of four years reads "Four Year Contract" during the season. After the championship
    // it reads "Three Year Extension" for a league team and "Three Year Contract" for any other.
    const bool bSeasonOver = Championship_Decided();
    char words[TEXT_HELPER_SIZE];
    Cardinal_Words(bSeasonOver ? years - 1 : years, words);
    Capitalise_First(words);
    return std::string(words) +
           (bSeasonOver && League_Team_Number(nTeam) ? " Year Extension" : " Year Contract");
}

class Contract_Offer_Handler : public Dialog_Handler {
  public:
    // The player is copied from the view settings once, so later steps don't depend on what other
    // screens do to those settings.
    void Init(Dialog& dialog, intptr_t initParam) override {
        m_nPayingTeam = static_cast<int>(initParam);
        m_nTeam = Get_Setting(SETTING_VIEW_TEAM);
        m_nPlayer = Get_Setting(SETTING_VIEW_SLOT);
        char title[TEXT_HELPER_SIZE];
        Get_Team_Label(m_nTeam, title);
        dialog.Set_Caption(title);
        // The offer on the table starts a year beyond the terms he was offered.
        Offer_Contract_Years(m_nTeam, m_nPlayer, Vital(VS_CONTRACT_YEARS) + 1);
        // Has to follow the offer above, since the buttons and panels are read from the terms it
        // sets.
        Update(dialog);
    }

    // The lever and scouting buttons leave the switch and reach Update. Accept and Decline return
    // directly.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_OFFER_FEWER_YEARS:
        case IDC_OFFER_MORE_YEARS:
            // The request is relative to the length on offer: at three years, More asks for four
            // and Fewer for two. No range is tested here; Contract_Levers decides which of the
            // buttons can be pressed.
            Offer_Contract_Years(m_nTeam, m_nPlayer,
                                 Vital(VS_CONTRACT_YEARS) + (idControl == IDC_OFFER_MORE_YEARS ? 1 : -1));
            break;
        case IDC_OFFER_SMALLER_BONUS:
        case IDC_OFFER_BIGGER_BONUS:
            Offer_Contract_Bonus(m_nTeam, m_nPlayer,
                                 Vital(VS_BONUS) +
                                     (idControl == IDC_OFFER_BIGGER_BONUS ? BONUS_STEP : -BONUS_STEP));
            break;
        case IDC_OFFER_ACCEPT:
            // When the contract is not accepted the dialog stays open with the same terms.
            if (Accept_Contract(m_nTeam, m_nPlayer, m_nPayingTeam)) dialog.End(ID_OK_BUTTON);
            return true;
        case ID_CANCEL_BUTTON:
            // The caller learns of the refusal from the 0; no earlier terms are restored here.
            dialog.End(0);
            return true;
        case IDC_OFFER_SCOUTING:
            // Without its action: a negotiation or a signing from the report
            // would run under this one.
            Show_Scouting_Report(m_nTeam, m_nPlayer, REPORT_WITHOUT_ACTION);
            // Names this player again in case the report moved the view settings.
            Set_Setting(SETTING_VIEW_TEAM, m_nTeam);
            Set_Setting(SETTING_VIEW_SLOT, m_nPlayer);
            break;
        default:
            return false;
        }
        Update(dialog);
        return true;
    }

    void Draw_Item(Dialog&, const ITEM_DRAW& item) override {
        if (item.idControl != IDC_OFFER_PLAYER && item.idControl != IDC_OFFER_TERMS) return;
        Draw_Rounded_Panel(item.dc, item.rect);
        const Rect inside{item.rect.left + PANEL_INSET, item.rect.top + PANEL_INSET,
                          item.rect.right - PANEL_INSET, item.rect.bottom - PANEL_INSET};
        // The drawing functions below change the font and text colour. Saving the state keeps
        // those changes from reaching whatever is painted next.
        item.dc.Save_State();
        if (item.idControl == IDC_OFFER_PLAYER) {
            Draw_Player(item.dc, inside);
        } else {
            Draw_Terms(item.dc, inside);
        }
        item.dc.Restore_State();
    }

  private:
    int32_t Vital(int index) const { return Get_Vital_Stat(m_nTeam, m_nPlayer, index); }

    // Has to run after every change of terms. The panels are painted from the player's record, so
    // a new length or bonus doesn't appear until they are redrawn.
    void Update(Dialog& dialog) const {
        const CONTRACT_LEVERS levers = Contract_Levers(m_nTeam, m_nPlayer, m_nPayingTeam);
        dialog.Enable(IDC_OFFER_FEWER_YEARS, levers.bFewerYears);
        dialog.Enable(IDC_OFFER_MORE_YEARS, levers.bMoreYears);
        dialog.Enable(IDC_OFFER_SMALLER_BONUS, levers.bSmallerBonus);
        dialog.Enable(IDC_OFFER_BIGGER_BONUS, levers.bBiggerBonus);
        dialog.Enable(IDC_OFFER_ACCEPT, levers.bAccept);
        dialog.Redraw_Control(IDC_OFFER_PLAYER);
        dialog.Redraw_Control(IDC_OFFER_TERMS);
    }

    // His name, and below it his predicted key ratings.
    void Draw_Player(Draw_Context& dc, const Rect& box) const {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(m_nTeam, m_nPlayer, name);
        dc.Select_Font(NAME_FONT);
        dc.Set_Text_Colour(DARK_BLUE);
        // The name is measured first because the ratings start below its bottom edge, whatever
        // height the font has.
        const Rect nameBox = dc.Measure_Text(name, box, TEXT_CENTRE | TEXT_SINGLE_LINE);
        dc.Draw_Text(name, {box.left, box.top, box.right, nameBox.bottom}, TEXT_CENTRE | TEXT_SINGLE_LINE);
        std::string ratings;
        const int position = Vital(VS_POSITION);
        for (int i = 0; i < KEY_RATINGS; ++i) {
            // A position outside the table gives selector 0, which stands for no rating, so the
            // table is never read out of bounds.
            const int rating = position >= 0 && position < NUM_POSITIONS ? POSITION_RATINGS[position][i] : 0;
            const int32_t value = rating != 0 ? Get_Season_Stat(m_nTeam, m_nPlayer, PREDICTED, rating) : 0;
            char line[TEXT_HELPER_SIZE] = "";
            // A missing or zero rating leaves its line empty, but the line break is still added,
            // so the ratings after it keep their rows.
            if (value != 0) Write_Text(line, sizeof line, "%s: %d", Rating_Label(rating), value);
            ratings += std::string(i == 0 ? "" : "\n") + line;
        }
        dc.Select_Font(TERMS_FONT);
        dc.Set_Text_Colour(BLACK);
        dc.Draw_Text(ratings, {box.left, nameBox.bottom + PANEL_INSET, box.right, box.bottom}, TEXT_CENTRE);
    }

    // The contract in dark blue, the team's room and cash in dark green.
    void Draw_Terms(Draw_Context& dc, const Rect& box) const {
        char position[TEXT_HELPER_SIZE];
        Position_Name(Vital(VS_POSITION), position);
        const int32_t years = Vital(VS_CONTRACT_YEARS);
        char terms[4 * TEXT_HELPER_SIZE];
        // The current season counts as the first year, so three years offered in season 2000 run
        // through 2000 + 3 - 1 = 2002.
        Write_Text(terms, sizeof terms,
                   "%s (Age %d)\n%s\n(Through %d)\nSalary: %s\nSigning Bonus: %s\nPayroll Impact: %s",
                   position, Vital(VS_AGE), Length_Text(m_nTeam, years).c_str(),
                   Get_Season_Year() + years - 1, Contract_Dollars(Vital(VS_SALARY)).c_str(),
                   Contract_Dollars(Vital(VS_BONUS)).c_str(),
                   Contract_Dollars(Vital(VS_ANNUAL_COST)).c_str());
        dc.Select_Font(TERMS_FONT);
        dc.Set_Text_Colour(DARK_BLUE);
        const Rect termsBox = dc.Measure_Text(terms, box, TEXT_CENTRE);
        dc.Draw_Text(terms, {box.left, box.top, box.right, termsBox.bottom}, TEXT_CENTRE);
        const int32_t cash = Get_Team_Financial_Stat(m_nPayingTeam, FS_CASH);
        // A debt is shown by its size: "-$1,234" without the sign.
        const std::string cashText = Formatted(Format_Cash, cash);
        // Cash of exactly 0 counts as debt. The first character is dropped only for a negative
        // amount, where it is the minus sign, so the text for 0 stays whole.
        const std::string money =
            Cap_Room_Text(Contract_Cap_Room(m_nTeam, m_nPlayer, m_nPayingTeam), "\n") + "\n" +
            (cash >= 1 ? "Team Cash: " + cashText : "Team Debt: " + cashText.substr(cash < 0 ? 1 : 0));
        dc.Set_Text_Colour(DARK_GREEN);
        dc.Draw_Text(money, {box.left, termsBox.bottom + PANEL_INSET, box.right, box.bottom}, TEXT_CENTRE);
    }

    int m_nTeam = NO_TEAM;
    int m_nPlayer = NO_PLAYER;
    int m_nPayingTeam = NO_TEAM;
};

const DIALOG_TEMPLATE OFFER_TEMPLATE = {IDD_CONTRACT_OFFER, "Contract Offer", 263, 156, OFFER_CONTROLS};

} // namespace

const DIALOG_ENTRY CONTRACT_OFFER_DIALOG = {IDD_CONTRACT_OFFER, &OFFER_TEMPLATE,
                                            Make_Handler<Contract_Offer_Handler>};

// The team and player arguments are unused because the handler takes both from the view settings.
// Any way of closing other than acceptance gives 0.
int Run_Contract_Offer(int /*nTeam*/, int /*nPlayer*/, int nPayingTeam) {
    // Offer_Contract remembered the player in settings 29 and 30.
    return Do_Dialog(IDD_CONTRACT_OFFER, nPayingTeam) == ID_OK_BUTTON ? ID_OK : 0;
}

std::string Cap_Room_Text(int32_t room, const char* separator) {
    // A room of exactly 0 is reported as exceeding the cap by nothing. The value is widened to 64
    // bits before the sign is turned, because the lowest 32-bit number has no positive
    // counterpart.
    return room >= 1 ? "Room Under Salary Cap:" + std::string(separator) +
                           Formatted(Format_Thousands_Of_Dollars, room)
                     : "Exceeding Salary Cap by:" + std::string(separator) +
                           Formatted(Format_Thousands_Of_Dollars, -int64_t{room});
}
