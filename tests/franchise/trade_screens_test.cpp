// The trade screens driven as the user drives them, on the default league:
// building an offer, the refusals, the partner's answer and hint, a human
// partner's permission, the commissioner's forced trade, the Trading Block's
// offers opened in Trades, the computer teams' offers, and the window's
// height.
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "default_league.h"
#include "franchise/trade_screens.h"
#include "game/game_state.h"
#include "managers/depth_charts.h"
#include "managers/trading_block.h"
#include "managers/user_trades.h"
#include "resources/dialog_numbers.h"
#include "test_support.h"
#include "ui/navigation.h"
#include "ui/tall_windows.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Only USER is made human by the set-up, so PARTNER answers as a computer team unless a test
// changes its control.
constexpr int USER = 0;
constexpr int PARTNER = 1;

// The offer on the table, the settings and the goodwill are global and outlive a dialog. The
// set-up therefore writes each value the tests rely on, and the tear-down empties the offer.
class TradeScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Log();
        Start_Default_League_Season(false);
        Order_All_Depth_Charts();
        // A fixed seed makes random choices, such as the partner's wording, repeat from run to
        // run.
        Seed_Random(23);
        Team_Block(USER).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER);
        Set_Setting(SETTING_SHOWN_TEAM, USER);
        Set_Setting(SETTING_COMMISSIONER, 0);
        Set_Setting(SETTING_DIFFICULTY, 1);
        Set_Setting(SETTING_TRADE_PARTNER, PARTNER);
        Set_League_Value(LV_TRADE_GOODWILL, 0);
        // Comes last so that nothing recorded while the league was built is counted in the tests'
        // message checks.
        P().Clear();
    }
    void TearDown() override {
        P().Clear();
        // Offer items are roster slots, so they are dropped before the league they point into is
        // ended.
        Clear_Trade_Offer(Current_Trade_Offer());
        End_Default_League_Season();
    }
    static Headless_Platform& P() { return Test_Platform(); }

    // The last dialog of that number that opened, as it closed.
    static Headless_Dialog* Last(int32_t idDialog) {
        // Searches from the newest backwards, as the same dialog may have opened more than once.
        // Null means it never opened, which several tests use as proof that no reply was given.
        // The platform owns the dialog, so fetch it again after P().Clear().
        for (auto it = P().dialogs.rbegin(); it != P().dialogs.rend(); ++it)
            if ((*it)->Dialog_Id() == idDialog) return it->get();
        return nullptr;
    }
    // Queues the script, then opens the dialog and returns once it has closed. The result is
    // looked up by number because a reply or a hint opened on top may be the most recent dialog
    // recorded.
    static Headless_Dialog& Run(int32_t idDialog, std::function<void(Headless_Dialog&)> script) {
        P().Script_Dialog(idDialog, std::move(script));
        Do_Dialog_Simple(idDialog);
        Headless_Dialog* pDialog = Last(idDialog);
        if (!pDialog) {
            ADD_FAILURE() << "dialog " << idDialog << " did not open";
            return *P().dialogs.back();
        }
        return *pDialog;
    }
    // A player's ID stays with him through a trade while his slot does not, so tests note IDs
    // beforehand and look for them with On_Team.
    static int32_t Id(int nTeam, int nPlayer) { return Get_Vital_Stat(nTeam, nPlayer, VS_ID); }
    static bool On_Team(int nTeam, int32_t id) {
        // Empty slots are skipped before their ID is read, so leftover data in one cannot match.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Player_Exists(nTeam, s) && Id(nTeam, s) == id) return true;
        return false;
    }
    // The user's best player for one of the partner's reserves: any partner
    // takes that.
    static void Offer_A_Bargain(Headless_Dialog& d) {
        // Row 0 is the user's first player. Players come before picks in the list, so the
        // partner's row Count_Players - 1 is the last player and the next row would already be a
        // draft pick.
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, 0);
        d.Double_Click_Row(IDC_TRADE_PARTNER_ROSTER, Count_Players(PARTNER) - 1);
    }
    static bool Message_Seen(const std::string& title, const std::string& text) {
        for (const Recorded_Message& m : P().messages)
            if (m.title == title && m.text == text) return true;
        return false;
    }
};

TEST_F(TradeScreensTest, TheTableShowsBothTeamsTheirRostersAndPicks) {
    // The empty script touches nothing, so the checks see the screen exactly as it opens.
    Headless_Dialog& d = Run(IDD_TRADES, [](Headless_Dialog&) {});
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(USER, label);
    Upper_Case(label);
    EXPECT_EQ(d.Get_Text(IDC_TRADE_USER_NAME), std::string(" ") + label);
    EXPECT_EQ(d.Get_Text(IDC_TRADE_USER_PLAYERS), "Players (" + std::to_string(Count_Players(USER)) + "/80)");
    EXPECT_EQ(d.List_Count(IDC_TRADE_USER_ROSTER), Count_Trade_Rows(USER));
    EXPECT_EQ(d.List_Count(IDC_TRADE_PARTNER_ROSTER), Count_Trade_Rows(PARTNER));
    EXPECT_GT(Count_Trade_Rows(PARTNER), Count_Players(PARTNER)) << "the picks follow the players";
    // Row numbers start at 0, so the row numbered Count_Players is the first one after the
    // players. Only the start of its text is compared.
    EXPECT_EQ(
        d.List_Get_Text(IDC_TRADE_PARTNER_ROSTER, Count_Players(PARTNER)).rfind("  1st Round Pick\t (", 0),
        0u);
    EXPECT_EQ(d.Tab_Stops(IDC_TRADE_USER_ROSTER), (std::vector<int16_t>{90, 125, 139, 182}));
    // Every league team but the user's, the partner chosen.
    EXPECT_EQ(d.List_Count(IDC_TRADE_PARTNER), Count_Teams() - 1);
    // A row carries its team number as data. With the user's team left out, a row's position
    // cannot stand for the team.
    EXPECT_EQ(d.List_Get_Data(IDC_TRADE_PARTNER, d.List_Get_Selection(IDC_TRADE_PARTNER)), PARTNER);
    for (int row = 0; row < d.List_Count(IDC_TRADE_PARTNER); ++row)
        EXPECT_NE(d.List_Get_Data(IDC_TRADE_PARTNER, row), USER);
    EXPECT_EQ(d.Get_Text(IDC_TRADE_STATUS), "Double-click players to add them to trade.");
    EXPECT_EQ(d.Get_Text(IDC_TRADE_SUBMIT), "&Submit Offer");
    // Nothing is selected yet, so there is nothing to add or to report on.
    EXPECT_FALSE(d.Is_Enabled(IDC_TRADE_ADD));
    EXPECT_FALSE(d.Is_Enabled(IDC_TRADE_SCOUTING));

    Set_Setting(SETTING_COMMISSIONER, 1);
    EXPECT_EQ(Run(IDD_TRADES, [](Headless_Dialog&) {}).Get_Text(IDC_TRADE_SUBMIT), "&Force Trade");
}

TEST_F(TradeScreensTest, EditingTheOfferTellsEveryRefusal) {
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        // Fills the partner's side exactly to the limit with rows 0 to 14, so the next addition is
        // the first to be refused.
        for (int row = 0; row < TRADE_ITEMS; ++row)
            ASSERT_TRUE(d.Double_Click_Row(IDC_TRADE_PARTNER_ROSTER, row));
        EXPECT_TRUE(P().messages.empty());
        // The sixteenth: by double-click a message, the button is disabled.
        d.Double_Click_Row(IDC_TRADE_PARTNER_ROSTER, 20);
        d.Select_Row(IDC_TRADE_PARTNER_ROSTER, 21);
        EXPECT_FALSE(d.Is_Enabled(IDC_TRADE_ADD));
        EXPECT_TRUE(d.Is_Enabled(IDC_TRADE_SCOUTING));
        // Twice the same player, twice the same pick.
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, 2);
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, 2);
        // The first draft pick's row, just after the last player.
        const int pick = Count_Players(USER);
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, pick);
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, pick);
        EXPECT_FALSE(d.Is_Enabled(IDC_TRADE_SCOUTING)) << "a pick has no report";
        // Add to deal takes the selected row.
        d.Select_Row(IDC_TRADE_USER_ROSTER, 5);
        EXPECT_TRUE(d.Is_Enabled(IDC_TRADE_ADD));
        d.Click(IDC_TRADE_ADD);
        // A click on an offer row shows it in the roster; a double-click
        // takes it off.
        d.Select_Row(IDC_TRADE_OFFER_B, 3);
        EXPECT_EQ(d.List_Get_Selection(IDC_TRADE_PARTNER_ROSTER), 3);
        d.Double_Click_Row(IDC_TRADE_OFFER_B, 0);
    });
    // One message each for the sixteenth item, the repeated player and the repeated pick; every
    // other step must pass silently.
    ASSERT_EQ(P().messages.size(), 3u);
    EXPECT_EQ(P().messages[0].title, "Can't add player to deal");
    EXPECT_EQ(P().messages[0].text,
              "No more than 15 items (players or draft picks) per team may be offered in a trade.");
    EXPECT_EQ(P().messages[1].text, "That player is already part of the trade offer.");
    EXPECT_EQ(P().messages[2].title, "Can't add draft pick to deal");
    EXPECT_EQ(P().messages[2].text, "That draft pick is already part of the trade offer.");
    const TRADE_OFFER& offer = Current_Trade_Offer();
    EXPECT_EQ(Count_Trade_Items(offer, 1), TRADE_ITEMS - 1);
    // The double-click removed item 0 and the rest moved up: rows 0 to 14 became 1 to 14, so the
    // first item is now 1 and 14 remain.
    EXPECT_EQ(offer.itemsB[0], 1);
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_B), TRADE_ITEMS - 1);
    // Side A holds slot 2, the pick and slot 5. The two repeats left no trace, which is why slot 5
    // is at index 2.
    ASSERT_EQ(Count_Trade_Items(offer, 0), 3);
    EXPECT_EQ(offer.itemsA[2], 5);
    // A four-digit year, " - " and a three-letter round such as "1st" make 4 + 3 + 3 = 10
    // characters, so " Round (" must start at position 10.
    EXPECT_EQ(closed.List_Get_Text(IDC_TRADE_OFFER_A, 1).find(" Round ("), 10u)
        << "a pick: year - round (team)";
    // Fifteen of the partner's players for three items: illegal.
    EXPECT_EQ(closed.Get_Text(IDC_TRADE_STATUS).rfind("Illegal Trade: ", 0), 0u);
}

TEST_F(TradeScreensTest, CashSpinsStayWithinThePayersMeansAndOnlyOneSidePays) {
    // The boxes count whole millions, so $2.5M allows 2 and a spin of 5 stops there.
    Set_Team_Financial_Stat(PARTNER, FS_CASH, 2500000);
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        d.Spin(IDC_TRADE_CASH_A_SPIN, 3);
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_A), "3");
        // Both boxes share this one signed number: positive when side A pays, negative when side B
        // pays. That is why raising the partner's cash sets the user's back to 0.
        EXPECT_EQ(Current_Trade_Offer().cash, 3);
        d.Spin(IDC_TRADE_CASH_B_SPIN, 5); // the partner has $2.5M
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_B), "2");
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_A), "0");
        d.Type_Text(IDC_TRADE_CASH_B, "50");
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_B), "2") << "the boxes change by their spins only";
        // From 2, four steps down would give -2; the box stops at 0 and does not pass the payment
        // to the other side.
        d.Spin(IDC_TRADE_CASH_B_SPIN, -4);
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_B), "0");
        // Puts an amount back on the table so that Clear has something to remove.
        d.Spin(IDC_TRADE_CASH_B_SPIN, 1);
        d.Click(IDC_TRADE_CLEAR);
    });
    EXPECT_EQ(closed.Get_Text(IDC_TRADE_CASH_B), "0");
    EXPECT_EQ(Current_Trade_Offer().cash, 0);
}

TEST_F(TradeScreensTest, AnAcceptedOfferIsSignedAndBothRostersChange) {
    // Both IDs are read before the trade for the same rows that Offer_A_Bargain uses; afterwards
    // those slots may hold other players.
    const int32_t mine = Id(USER, 0);
    const int32_t theirs = Id(PARTNER, Count_Players(PARTNER) - 1);
    std::string sentence;
    // The reply opens inside the Trades dialog when Submit is clicked, so its script has to be
    // queued before Trades is run.
    P().Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [&sentence](Headless_Dialog& d) {
        sentence = d.Get_Text(IDC_REPLY_SPEECH);
        EXPECT_EQ(d.Get_Text(ID_OK_BUTTON), "&Sign Deal");
        EXPECT_EQ(d.Get_Text(ID_CANCEL_BUTTON), "&Just Kidding");
        d.Click(ID_OK_BUTTON);
    });
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        Offer_A_Bargain(d);
        // Checks the premise before submitting: the offer must be worth more than the acceptance
        // limit, or the expected reply would not follow.
        ASSERT_GT(Partner_Trade_Value(Current_Trade_Offer()), TRADE_ACCEPT_VALUE);
        d.Click(IDC_TRADE_SUBMIT);
    });
    bool bBand5 = false;
    // The reply is one of several sentences for its band, so any of them is accepted rather than
    // one fixed wording.
    for (int e = 0; e < TRADE_REPLIES_PER_BAND; ++e) bBand5 |= sentence == Trade_Reply_Sentence(5, e);
    EXPECT_TRUE(bBand5) << sentence;
    EXPECT_TRUE(On_Team(PARTNER, mine));
    EXPECT_TRUE(On_Team(USER, theirs));
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_A), 0);
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_B), 0);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 150);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_MADE), 1);
    EXPECT_TRUE(P().messages.empty());
}

TEST_F(TradeScreensTest, JustKiddingCostsGoodwillAndTradesNothing) {
    const int32_t mine = Id(USER, 0);
    // In an accepting reply the cancel button is the one labelled "&Just Kidding", so this click
    // backs out of a deal the partner has agreed to.
    P().Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [](Headless_Dialog& d) { d.Click(ID_CANCEL_BUTTON); });
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        Offer_A_Bargain(d);
        d.Click(IDC_TRADE_SUBMIT);
    });
    EXPECT_TRUE(On_Team(USER, mine));
    // The offer is the same as in the accepted trade, where goodwill rose to 150. Only the button
    // differs, and it turns the gain into an equal loss.
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), -150);
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_A), 1) << "the offer stays on the table";
}

TEST_F(TradeScreensTest, NothingOfferedGetsARefusalWithAHint) {
    P().Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Text(ID_OK_BUTTON), "&Hint");
        EXPECT_EQ(d.Get_Text(ID_CANCEL_BUTTON), "&OK");
        // In a refusal the OK button carries the hint, so clicking it opens the hint dialog
        // instead of signing anything.
        d.Click(ID_OK_BUTTON);
    });
    P().Script_Dialog(IDD_TRADE_HINT, [](Headless_Dialog&) {});
    Run(IDD_TRADES, [](Headless_Dialog& d) {
        // Asks for the partner's first player and gives nothing, which must bring a reply from the
        // lowest band.
        d.Double_Click_Row(IDC_TRADE_PARTNER_ROSTER, 0);
        d.Click(IDC_TRADE_SUBMIT);
    });
    Headless_Dialog* pReply = Last(IDD_TRADE_OFFER_RESPONSE);
    ASSERT_NE(pReply, nullptr);
    bool bBand0 = false;
    for (int e = 0; e < TRADE_REPLIES_PER_BAND; ++e)
        bBand0 |= pReply->Get_Text(IDC_REPLY_SPEECH) == Trade_Reply_Sentence(0, e);
    EXPECT_TRUE(bBand0) << pReply->Get_Text(IDC_REPLY_SPEECH);
    Headless_Dialog* pHint = Last(IDD_TRADE_HINT);
    ASSERT_NE(pHint, nullptr);
    TEAM_NEEDS needs;
    // The expected hint is worked out after the dialogs have closed. That holds because a refusal
    // moves no players, so the partner's needs are the same as when the hint was shown.
    Get_Team_Needs(PARTNER, needs);
    const TRADE_HINT hint = Trade_Hint(needs);
    ASSERT_EQ(pHint->List_Count(IDC_HINT_LIST), hint.count);
    EXPECT_EQ(pHint->List_Get_Text(IDC_HINT_LIST, 0), hint.lines[0]);
    // An ordinary refusal leaves goodwill alone, unlike backing out of an accepted deal.
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 0);
}

// A human partner is asked only about a trade that can be made.
TEST_F(TradeScreensTest, AHumanPartnerGivesPermissionForALegalTradeOnly) {
    Team_Block(PARTNER).values[TEAM_CONTROL] = CONTROL_HUMAN;
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, PARTNER, TS_MANAGER);
    const int32_t mine = Id(USER, 0);
    P().Script_Answers({ID_NO, ID_YES});
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        // Too many of the user's players: refused before anyone is asked.
        for (int row = 0; row < Count_Players(USER) - Roster_Room(USER) + 1; ++row)
            d.Double_Click_Row(IDC_TRADE_USER_ROSTER, row);
        // Giving Count_Players - Roster_Room + 1 players for none leaves the user one below the
        // minimum. With 50 players and a minimum of 45, six would go and 44 remain.
        d.Click(IDC_TRADE_SUBMIT);
        // Without this the bargain would be added to the illegal offer and be refused with it.
        d.Click(IDC_TRADE_CLEAR);
        Offer_A_Bargain(d);
        // After No the offer stays on the table, so the next click submits the same trade again.
        d.Click(IDC_TRADE_SUBMIT); // No
        d.Click(IDC_TRADE_SUBMIT); // Yes
    });
    ASSERT_EQ(P().messages.size(), 3u);
    EXPECT_EQ(P().messages[0].title, "Illegal Trade");
    EXPECT_EQ(P().messages[1].title, "Permission Needed");
    EXPECT_EQ(P().messages[1].text, std::string("Does ") + manager + " give permission for this trade?");
    EXPECT_EQ(P().messages[1].buttons, MB_NO_YES);
    EXPECT_TRUE(On_Team(PARTNER, mine));
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_A), 0);
    // A human partner is asked by a message, so the computer's reply dialog never opens and
    // goodwill does not move.
    EXPECT_EQ(Last(IDD_TRADE_OFFER_RESPONSE), nullptr);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 0);
}

TEST_F(TradeScreensTest, TheCommissionerForcesATradeWithoutAnAnswer) {
    Set_Setting(SETTING_COMMISSIONER, 1);
    Set_Setting(SETTING_SHOWN_TEAM, 2); // the commissioner trades for the team he views
    // The reverse of Offer_A_Bargain: the last player is given for the partner's first. Its
    // success shows that the partner's judgement is not consulted.
    const int32_t given = Id(2, Count_Players(2) - 1);
    const int32_t taken = Id(PARTNER, 0);
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        // The user's side of the table now lists team 2, the shown team, although USER is still
        // the active one.
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, Count_Players(2) - 1);
        d.Double_Click_Row(IDC_TRADE_PARTNER_ROSTER, 0);
        d.Click(IDC_TRADE_SUBMIT);
    });
    EXPECT_EQ(closed.Get_Text(IDC_TRADE_SUBMIT), "&Force Trade");
    EXPECT_TRUE(On_Team(PARTNER, given));
    EXPECT_TRUE(On_Team(2, taken));
    EXPECT_EQ(Last(IDD_TRADE_OFFER_RESPONSE), nullptr);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 0);
}

TEST_F(TradeScreensTest, ChoosingAPartnerClearsTheTableAndWarnsOfTheCap) {
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog& d) {
        // A player and some cash are put on the table first, so that changing the partner has both
        // to clear.
        d.Double_Click_Row(IDC_TRADE_USER_ROSTER, 3);
        d.Spin(IDC_TRADE_CASH_A_SPIN, 1);
        d.Select_Row(IDC_TRADE_PARTNER, 4);
        EXPECT_EQ(d.List_Count(IDC_TRADE_OFFER_A), 0);
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_A), "0");
        // Payrolls that together reach twice the cap.
        Set_League_Value(LV_SALARY_CAP, 500 * Get_Team_Financial_Stat(USER, FS_PAYROLL));
        // The cap was lowered only after the first change of partner, so just this second choice
        // may warn, which is why one message is expected.
        d.Select_Row(IDC_TRADE_PARTNER, 0);
    });
    // The team is read from the row's data, since row 0 cannot be team 0: that is the user's own
    // team and is not listed.
    const int nPartner = static_cast<int>(closed.List_Get_Data(IDC_TRADE_PARTNER, 0));
    EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), nPartner);
    EXPECT_EQ(Current_Trade_Offer().teamB, nPartner);
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Salary Cap");
    char a[TEXT_HELPER_SIZE];
    char b[TEXT_HELPER_SIZE];
    Team_Nickname(USER, a);
    Team_Nickname(nPartner, b);
    EXPECT_EQ(P().messages[0].text, std::string("A trade cannot be constructed between ") + a + " and " + b +
                                        " that would satify the league salary cap.");
}

// An offer left on the table in one game never opens in the next: its items
// are slots of the other game's rosters.
TEST_F(TradeScreensTest, AGameSetInPlayStartsWithAnEmptyTable) {
    // A reference to the shared offer itself, so the lines below put the leftover trade directly
    // on the table. Team 3 is used for side A so that it cannot be confused with USER.
    TRADE_OFFER& left = Current_Trade_Offer();
    Clear_Trade_Offer(left);
    left.teamA = 3;
    left.teamB = PARTNER;
    Add_Trade_Item(left, 0, 4);
    Add_Trade_Item(left, 1, 2);
    Set_Game_In_Play(true);
    // A new game's partner setting is NO_TEAM, the sign of an offer kept.
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
    Headless_Dialog& closed = Run(IDD_TRADES, [](Headless_Dialog&) {});
    // Had the old offer survived, side A would still be team 3 and each list would hold one item.
    EXPECT_EQ(Current_Trade_Offer().teamA, USER);
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_A), 0);
    EXPECT_EQ(closed.List_Count(IDC_TRADE_OFFER_B), 0);
    // The tear-down of this fixture does not reset the flag, so the test does it itself.
    Set_Game_In_Play(false);
}

TEST_F(TradeScreensTest, TheWindowOpensAsTallAsTheMainWindowAndKeepsItsHeight) {
    // The set-up does not clear remembered heights, so this test does so both here and at its end,
    // keeping other tests' sizes out and its own from leaking.
    Forget_Tall_Screen_Heights();
    P().windowRect = {0, 0, 900, 760};
    int32_t opened = 0;
    Headless_Dialog& first = Run(IDD_TRADES, [&opened](Headless_Dialog& d) {
        // Measured inside the script, before the resize, because the returned dialog only shows
        // the final size.
        opened = d.Client_Rect().Height();
        EXPECT_TRUE(d.Resize(1200, 700));
    });
    EXPECT_EQ(opened, 760);
    const Rect designed = first.Template_Client_Rect();
    EXPECT_EQ(first.Client_Rect().Width(), designed.Width()) << "never wider";
    // The extra height over the design goes to the rosters: their bottom edge moves down by this
    // amount, the controls below shift by the same amount, and those above stay in place.
    const int32_t grown = 700 - designed.Height();
    EXPECT_EQ(first.Control_Rect(IDC_TRADE_PARTNER_ROSTER).bottom,
              first.Template_Control_Rect(IDC_TRADE_PARTNER_ROSTER).bottom + grown);
    // The status number is converted so that all the elements have one type, which a braced list
    // in a loop requires.
    for (int32_t id : {ID_OK_BUTTON, ID_HELP_BUTTON, int32_t{IDC_TRADE_STATUS}})
        EXPECT_EQ(first.Control_Rect(id), first.Template_Control_Rect(id).Moved(0, grown)) << id;
    EXPECT_EQ(first.Control_Rect(IDC_TRADE_SUBMIT), first.Template_Control_Rect(IDC_TRADE_SUBMIT));
    // The next opening takes the height it was closed at; the Trading Block
    // keeps its own.
    P().windowRect = {0, 0, 900, 2000};
    // The main window is now 2000 tall, yet the screen opens at 700: a remembered height wins over
    // the main window's.
    EXPECT_EQ(Run(IDD_TRADES, [](Headless_Dialog&) {}).Client_Rect().Height(), 700);
    // This screen has no remembered height and would follow the 2000 of the main window, but it
    // stops at the height of the work area.
    EXPECT_EQ(Run(IDD_TRADING_BLOCK, [](Headless_Dialog&) {}).Client_Rect().Height(),
              DEFAULT_WORK_AREA.Height());
    Forget_Tall_Screen_Heights();
}

TEST_F(TradeScreensTest, TheBlocksOffersOpenInTradesAndATradeStartsTheBlockOver) {
    // The user lists one player and asks for cash.
    std::string firstRow;
    // Trades and the reply both open from within the Trading Block when an offer is
    // double-clicked, so their scripts are queued before the block is run.
    P().Script_Dialog(IDD_TRADES, [](Headless_Dialog& d) {
        // The block's offer is on the table, the partner paying.
        const TRADE_OFFER& offer = Current_Trade_Offer();
        EXPECT_EQ(offer.teamA, USER);
        EXPECT_EQ(d.List_Count(IDC_TRADE_OFFER_A), 1);
        // Cash is negative when the partner pays, so the sign is turned for the box: an offer of
        // -2 would show "2".
        EXPECT_EQ(d.Get_Text(IDC_TRADE_CASH_B), std::to_string(-offer.cash));
        EXPECT_EQ(d.List_Get_Data(IDC_TRADE_PARTNER, d.List_Get_Selection(IDC_TRADE_PARTNER)), offer.teamB);
        d.Click(IDC_TRADE_SUBMIT);
    });
    P().Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [](Headless_Dialog& d) { d.Click(ID_OK_BUTTON); });
    const int32_t listed = Id(USER, 4);
    Headless_Dialog& closed = Run(IDD_TRADING_BLOCK, [&firstRow](Headless_Dialog& d) {
        d.Double_Click_Row(IDC_BLOCK_ROSTER, 4);
        EXPECT_EQ(d.List_Count(IDC_BLOCK_LIST), 1);
        d.Select_Row(IDC_BLOCK_REQUEST, REQUEST_CASH);
        d.Spin(IDC_BLOCK_CASH_SPIN, 2);
        d.Click(IDC_BLOCK_GET_OFFERS);
        EXPECT_EQ(d.Get_Text(IDC_BLOCK_CASH), "0") << "asking for cash, the user pays none";
        EXPECT_FALSE(d.Is_Visible(IDC_BLOCK_PROGRESS));
        // The next lines read and open row 0, so the script stops here if no team made an offer.
        ASSERT_GT(d.List_Count(IDC_BLOCK_OFFERS), 0);
        firstRow = d.List_Get_Text(IDC_BLOCK_OFFERS, 0);
        // The whole trade, with both nested dialogs, is finished before this call returns, so the
        // checks below see the block after the deal.
        d.Double_Click_Row(IDC_BLOCK_OFFERS, 0);
        // The trade was made: the block starts over.
        EXPECT_EQ(d.List_Count(IDC_BLOCK_LIST), 0);
        EXPECT_EQ(d.List_Count(IDC_BLOCK_OFFERS), 0);
    });
    EXPECT_EQ(Get_Setting(SETTING_BLOCK_REQUEST), REQUEST_CASH);
    EXPECT_NE(firstRow.find(" offers\t$"), std::string::npos) << firstRow;
    EXPECT_FALSE(On_Team(USER, listed));
    // The bar advances once for each team other than the user's, so a full position shows that all
    // of them were asked.
    EXPECT_EQ(closed.Progress_Position(IDC_BLOCK_PROGRESS), Count_Teams() - 1);
    EXPECT_TRUE(P().messages.empty());
}

TEST_F(TradeScreensTest, TheBlockRefusesATooShortRosterAndSaysWhenNoOneOffers) {
    // Get Offers is clicked three times and must produce one message each time. The first list is
    // one player longer than the roster minimum permits, so it is refused before any offers are
    // sought.
    Run(IDD_TRADING_BLOCK, [](Headless_Dialog& d) {
        for (int row = 0; row < Count_Players(USER) - Roster_Room(USER) + 1; ++row)
            d.Double_Click_Row(IDC_BLOCK_ROSTER, row);
        d.Click(IDC_BLOCK_GET_OFFERS);
        EXPECT_EQ(d.List_Count(IDC_BLOCK_OFFERS), 0);
        // Nothing listed, nothing asked for but cash: no one offers.
        while (d.List_Count(IDC_BLOCK_LIST) > 0) d.Double_Click_Row(IDC_BLOCK_LIST, 0);
        // While cash is requested the user pays none, so this message leaves out the advice to add
        // money; asking for players brings it back.
        d.Select_Row(IDC_BLOCK_REQUEST, REQUEST_CASH);
        d.Click(IDC_BLOCK_GET_OFFERS);
        d.Select_Row(IDC_BLOCK_REQUEST, REQUEST_ANY_PLAYERS);
        d.Click(IDC_BLOCK_GET_OFFERS);
    });
    ASSERT_EQ(P().messages.size(), 3u);
    EXPECT_EQ(P().messages[0].title, "Illegal Trading Block Offer");
    char name[TEXT_HELPER_SIZE];
    Team_Nickname(USER, name);
    EXPECT_EQ(P().messages[0].text,
              std::string(name) + " would have less than " + std::to_string(Roster_Room(USER)) + " players.");
    EXPECT_EQ(P().messages[1].title, "No Trade Offers");
    EXPECT_EQ(P().messages[1].text,
              "There are no offers for the listed player(s). Change the players offered.");
    EXPECT_EQ(P().messages[2].text,
              "There are no offers for the listed player(s). Change the players offered, "
              "or add money to your offer.");
}

TEST_F(TradeScreensTest, AComputerOfferOpensReversedInTradesOnLetsTalk) {
    // Written from the computer team's side: PARTNER gives slot 2 and wants the user's slots 7 and
    // 9. In Trades the user must be side A, so the one and two items change places.
    TRADE_OFFER offer;
    Clear_Trade_Offer(offer);
    offer.teamA = PARTNER;
    offer.teamB = USER;
    Add_Trade_Item(offer, 0, 2);
    Add_Trade_Item(offer, 1, 7);
    Add_Trade_Item(offer, 1, 9);
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(PARTNER, 2, name);

    // No Thanks: nothing else opens.
    Present_Computer_Offer_Screen(offer);
    // No script was queued, so the offer closes by itself, which here stands for declining it.
    ASSERT_NE(Last(IDD_TRADE_OFFER), nullptr);
    EXPECT_EQ(Last(IDD_TRADES), nullptr);

    // Drops the dialogs of the first presentation, so that Last can only find those opened by the
    // second.
    P().Clear();
    P().Script_Dialog(IDD_TRADE_OFFER, [](Headless_Dialog& d) { d.Click(IDC_OFFER_TALK); });
    P().Script_Dialog(IDD_TRADES, [](Headless_Dialog&) {});
    Present_Computer_Offer_Screen(offer);
    Headless_Dialog* pOffer = Last(IDD_TRADE_OFFER);
    ASSERT_NE(pOffer, nullptr);
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(PARTNER, label);
    EXPECT_EQ(pOffer->Caption(), std::string("The ") + label + "...");
    ASSERT_EQ(pOffer->List_Count(IDC_OFFER_GIVES), 1);
    EXPECT_EQ(pOffer->List_Get_Text(IDC_OFFER_GIVES, 0).rfind(name, 0), 0u);
    EXPECT_EQ(pOffer->List_Count(IDC_OFFER_WANTS), 2);
    Headless_Dialog* pTrades = Last(IDD_TRADES);
    ASSERT_NE(pTrades, nullptr);
    EXPECT_EQ(Current_Trade_Offer().teamA, USER);
    EXPECT_EQ(Current_Trade_Offer().teamB, PARTNER);
    // The sides have been swapped: the two wanted players are now on side A, and the offered
    // player, recognised by his name, is on side B.
    EXPECT_EQ(pTrades->List_Count(IDC_TRADE_OFFER_A), 2);
    EXPECT_EQ(pTrades->List_Get_Text(IDC_TRADE_OFFER_B, 0).rfind(name, 0), 0u);

    // With two human teams the general manager it is for is named.
    P().Clear();
    // The caption depends on how many teams are human. With a second one it has to say whose offer
    // this is, so the receiving team's manager is put in front.
    Team_Block(5).values[TEAM_CONTROL] = CONTROL_HUMAN;
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, USER, TS_MANAGER);
    Present_Computer_Offer_Screen(offer);
    ASSERT_NE(Last(IDD_TRADE_OFFER), nullptr);
    EXPECT_EQ(Last(IDD_TRADE_OFFER)->Caption(), std::string(manager) + ": The " + label + "...");
}

} // namespace
