// The other general manager speaking: his answer to the user's offer (Trade
// Offer Response, 138), his hint about what his team needs (Trade Hint,
// 149), and his own offer to the user (Trade Offer, 152).
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "franchise/trade_screens.h"
#include "managers/user_trades.h"
#include "platform/draw_context.h"
#include "resources/dialog_numbers.h"
#include "ui/pictures.h"

#include <string>

namespace {

constexpr Colour SPEECH_FILL{255, 255, 240};
// Used for the words and for the outline of the balloon.
constexpr Colour SPEECH_TEXT{0, 0, 128};
// Fills the face control when the manager's picture cannot be drawn.
constexpr Colour FACE_MISSING{96, 96, 128};
// How much of each corner of the speech frame is cut away, and the margin
// of the words inside it, in pixels.
constexpr int32_t SPEECH_CORNER = 8;
constexpr int32_t SPEECH_MARGIN = 10;
constexpr int SPEECH_FONT = 3;

// The general manager of a team: his picture over the face control.
void Draw_Face(Dialog& dialog, const ITEM_DRAW& item, int nTeam) {
    char face[TEXT_HELPER_SIZE];
    Manager_Face_File(nTeam, face);
    if (!Draw_Picture_In_Control(dialog, item.dc, IDC_TALK_FACE, face))
        item.dc.Fill_Rect(item.rect, FACE_MISSING);
}

// A frame with cut corners, like a speech balloon, and the words centred in
// it, word-wrapped.
void Draw_Speech(const ITEM_DRAW& item, const std::string& words) {
    const Rect& r = item.rect;
    const int32_t c = SPEECH_CORNER;
    // Two overlapping fills form a cross and leave the four corner squares unpainted. In a
    // rectangle of 100 by 50 at the origin, the first covers x 8 to 92 at full height, the second
    // y 8 to 42 at full width.
    item.dc.Fill_Rect({r.left + c, r.top, r.right - c, r.bottom}, SPEECH_FILL);
    item.dc.Fill_Rect({r.left, r.top + c, r.right, r.bottom - c}, SPEECH_FILL);
    // The outline is drawn on the last column and row inside the rectangle, hence the 1 taken from
    // right and bottom.
    const int32_t x0 = r.left, y0 = r.top, x1 = r.right - 1, y1 = r.bottom - 1;
    // Eight segments, clockwise from the top edge. Each starts where the one before it ended and
    // the last returns to the first point, so the outline is closed; the diagonals cross the
    // unpainted corner squares.
    const int32_t points[][4] = {
        {x0 + c, y0, x1 - c, y0}, {x1 - c, y0, x1, y0 + c}, {x1, y0 + c, x1, y1 - c},
        {x1, y1 - c, x1 - c, y1}, {x1 - c, y1, x0 + c, y1}, {x0 + c, y1, x0, y1 - c},
        {x0, y1 - c, x0, y0 + c}, {x0, y0 + c, x0 + c, y0},
    };
    for (const auto& p : points) item.dc.Draw_Line(p[0], p[1], p[2], p[3], SPEECH_TEXT, 2);
    item.dc.Select_Font(SPEECH_FONT);
    item.dc.Set_Text_Colour(SPEECH_TEXT);
    item.dc.Draw_Text(
        words,
        {r.left + SPEECH_MARGIN, r.top + SPEECH_MARGIN, r.right - SPEECH_MARGIN, r.bottom - SPEECH_MARGIN},
        TEXT_CENTRE | TEXT_VCENTRE | TEXT_WORD_BREAK);
}

// What a reply answers: the partner and his value of the offer.
struct TRADE_REPLY {
    int nTeam;
    int32_t value;
};

// ---------------------------------------------------------------------------
// Trade Offer Response

constexpr CONTROL_TEMPLATE RESPONSE_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_TALK_FACE, 7, 7, 64, 80, ""},
    {CTL_STATIC_TEXT, IDC_REPLY_SPEECH, 78, 7, 185, 80, "", STYLE_OWNER_DRAW | STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 78, 93, 88, 14, "&Sign Deal"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 175, 93, 88, 14, "&Just Kidding", STYLE_DEFAULT},
};

// Shows the partner's answer with one of two pairs of button labels. The control ids stay the same
// in both, so the result alone does not tell a signed deal from a wish for a hint; the caller has
// to combine it with the value it passed in.
class Response_Handler : public Dialog_Handler {
  public:
    // Opened without a reply, it answers the offer on the table.
    void Init(Dialog& dialog, intptr_t initParam) override {
        // Without a reply passed in, the value stays NO_TRADE_VALUE unless the offer validates;
        // the partner is asked to value legal offers only.
        TRADE_REPLY reply{Current_Trade_Offer().teamB, NO_TRADE_VALUE};
        if (initParam != 0) {
            // The parameter must be the address of a TRADE_REPLY. It is copied here, so nothing
            // keeps the pointer after Init.
            reply = *reinterpret_cast<const TRADE_REPLY*>(initParam);
        } else if (Validate_Trade(Current_Trade_Offer())) {
            reply.value = Partner_Trade_Value(Current_Trade_Offer());
        }
        m_nTeam = reply.nTeam;
        char words[TEXT_HELPER_SIZE];
        Trade_Reply_Text(reply.value, words, sizeof words);
        // The control is owner-drawn: its text is the store from which Draw_Item takes the words
        // for the balloon.
        dialog.Set_Text(IDC_REPLY_SPEECH, words);
        // A value equal to TRADE_ACCEPT_VALUE is still a refusal; acceptance starts above it. The
        // Trades screen makes the same comparison to decide what the first button does, so the two
        // must change together.
        if (reply.value <= TRADE_ACCEPT_VALUE) {
            dialog.Set_Text(ID_OK_BUTTON, "&Hint");
            dialog.Set_Text(ID_CANCEL_BUTTON, "&OK");
        }
    }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TALK_FACE) Draw_Face(dialog, item, m_nTeam);
        if (item.idControl == IDC_REPLY_SPEECH) Draw_Speech(item, dialog.Get_Text(IDC_REPLY_SPEECH));
    }

  private:
    int m_nTeam = NO_TEAM;
};

// ---------------------------------------------------------------------------
// Trade Hint

constexpr CONTROL_TEMPLATE HINT_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_TALK_FACE, 7, 7, 64, 80, ""},
    {CTL_LIST_BOX, IDC_HINT_LIST, 78, 7, 150, 80, ""},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 178, 93, 50, 14, "&OK", STYLE_DEFAULT},
};

// The needs of the partner of setting 31.
class Hint_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // The partner comes from the setting, not from the offer's side B, so the setting has to
        // be in place before this dialog opens. Without a valid team the list stays empty.
        m_nTeam = Get_Setting(SETTING_TRADE_PARTNER);
        if (!Team_In_Range(m_nTeam) || !Valid_Team(m_nTeam)) return;
        TEAM_NEEDS needs;
        Get_Team_Needs(m_nTeam, needs);
        const TRADE_HINT hint = Trade_Hint(needs);
        // Only the first hint.count lines are used.
        for (int i = 0; i < hint.count; ++i) dialog.List_Add(IDC_HINT_LIST, hint.lines[i]);
    }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TALK_FACE) Draw_Face(dialog, item, m_nTeam);
    }

  private:
    int m_nTeam = NO_TEAM;
};

// ---------------------------------------------------------------------------
// Trade Offer

constexpr CONTROL_TEMPLATE OFFER_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_TALK_FACE, 7, 7, 64, 80, ""},
    {CTL_STATIC_TEXT, 1336, 78, 7, 195, 9, "...would like to trade you:"},
    {CTL_LIST_BOX, IDC_OFFER_GIVES, 78, 18, 195, 48, ""},
    {CTL_STATIC_TEXT, 1337, 78, 71, 195, 9, "...in return for:"},
    {CTL_LIST_BOX, IDC_OFFER_WANTS, 78, 82, 195, 48, ""},
    {CTL_PUSH_BUTTON, IDC_OFFER_TALK, 78, 136, 92, 14, "&Let's Talk"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 181, 136, 92, 14, "&No Thanks", STYLE_DEFAULT},
};

// The players one side gives, "%s (%s)".
void Fill_Players(Dialog& dialog, int32_t idList, const TRADE_OFFER& offer, int side) {
    const int nTeam = side == 0 ? offer.teamA : offer.teamB;
    const int8_t* items = side == 0 ? offer.itemsA : offer.itemsB;
    for (int i = 0; i < Count_Trade_Items(offer, side); ++i) {
        // Draft picks are passed over, so a side with two players and a pick gives two rows. A row
        // number is therefore no index into the side's items, and the rows carry no item data.
        if (Resolve_Trade_Item(nTeam, items[i]).kind != ITEM_PLAYER) continue;
        char text[TEXT_HELPER_SIZE];
        Trade_Item_Text(nTeam, items[i], text, sizeof text);
        dialog.List_Add(idList, text);
    }
}

// The computer team (side A) offers; the human team is side B.
class Offer_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Takes no parameter: the offer must already be on the table, where
        // Present_Computer_Offer_Screen puts it before opening the dialog.
        const TRADE_OFFER& offer = Current_Trade_Offer();
        if (!Team_In_Range(offer.teamA) || !Team_In_Range(offer.teamB)) return;
        char offering[TEXT_HELPER_SIZE];
        Get_Team_Label(offer.teamA, offering);
        // The caption starts a sentence that the first label continues: "The X..." and then
        // "...would like to trade you:". With more than one human team the addressed manager's
        // name goes in front, as in "M: The X...", to tell who is meant.
        std::string caption = std::string("The ") + offering + "...";
        if (Count_Human_Teams() > 1) {
            char manager[TEAM_STRING_SIZE];
            Get_Team_String(manager, offer.teamB, TS_MANAGER);
            caption = std::string(manager) + ": " + caption;
        }
        dialog.Set_Caption(caption);
        Fill_Players(dialog, IDC_OFFER_GIVES, offer, 0);
        Fill_Players(dialog, IDC_OFFER_WANTS, offer, 1);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl != IDC_OFFER_TALK || nCode != NOTIFY_CLICKED) return false;
        // The button's own id becomes the dialog's result; the caller opens the Trades screen for
        // this result alone.
        dialog.End(IDC_OFFER_TALK);
        return true;
    }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TALK_FACE) Draw_Face(dialog, item, Current_Trade_Offer().teamA);
    }
};

const DIALOG_TEMPLATE RESPONSE_TEMPLATE = {IDD_TRADE_OFFER_RESPONSE, "Trade Offer Response", 270, 114,
                                           RESPONSE_CONTROLS};
const DIALOG_TEMPLATE HINT_TEMPLATE = {IDD_TRADE_HINT, "Trade Hint", 235, 114, HINT_CONTROLS};
const DIALOG_TEMPLATE OFFER_TEMPLATE = {IDD_TRADE_OFFER, "Trade Offer", 280, 157, OFFER_CONTROLS};

} // namespace

const DIALOG_ENTRY TRADE_OFFER_RESPONSE_DIALOG = {IDD_TRADE_OFFER_RESPONSE, &RESPONSE_TEMPLATE,
                                                  Make_Handler<Response_Handler>};
const DIALOG_ENTRY TRADE_HINT_DIALOG = {IDD_TRADE_HINT, &HINT_TEMPLATE, Make_Handler<Hint_Handler>};
const DIALOG_ENTRY TRADE_OFFER_DIALOG = {IDD_TRADE_OFFER, &OFFER_TEMPLATE, Make_Handler<Offer_Handler>};

int Show_Trade_Reply(int nTeam, int32_t value) {
    // The reply may live on the stack, because Do_Dialog comes back only with the dialog's result
    // and the handler has copied the reply by then.
    TRADE_REPLY reply{nTeam, value};
    return Do_Dialog(IDD_TRADE_OFFER_RESPONSE, reinterpret_cast<intptr_t>(&reply)) == ID_OK_BUTTON ? 1 : 0;
}

void Present_Computer_Offer_Screen(const TRADE_OFFER& offer) {
    TRADE_OFFER& current = Current_Trade_Offer();
    // The offer has to be copied to the table first: the dialog takes no parameter and reads its
    // teams and items from there.
    current = offer;
    if (Do_Dialog(IDD_TRADE_OFFER, 0) != IDC_OFFER_TALK) return;
    // With several human teams the one the offer is for becomes the user's.
    if (Count_Human_Teams() > 1) {
        // Side B is read before the reversal below swaps the sides. If the caller passed the
        // table's own offer, reading it afterwards would name the computer's team.
        Set_Setting(SETTING_SHOWN_TEAM, offer.teamB);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, offer.teamB);
    }
    // The Trades screen shows side A as the user's team, while a computer offer arrives with the
    // user on side B.
    Reverse_Trade_Offer(current);
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
    Do_Dialog(IDD_TRADES, 0);
}
