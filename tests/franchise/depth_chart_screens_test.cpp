// The depth-chart screens driven as the user drives them, on the default
// league: rows, the ordering commands, their enabling, the returners, the
// change of position, moving between the screens, and the depth chart the
// next game plays.
#include "base/random.h"
#include "database/game_record.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "default_league.h"
#include "franchise/depth_chart_screens.h"
#include "managers/depth_chart_edits.h"
#include "managers/depth_charts.h"
#include "resources/dialog_numbers.h"
#include "season/season_driver.h"
#include "sim/injuries.h"
#include "sim/play_by_play.h"
#include "test_support.h"
#include "ui/navigation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh default league with one human team, shown on the screens and not helped
// by commissioner mode. Scripts and message box answers must be queued on P() before the dialog
// that uses them opens.
class DepthChartScreensTest : public ::testing::Test {
  protected:
    // The random seed is set after the league is built, so later draws do not depend on how many
    // the building used. The user's team is the first with a game this week, which the test that
    // plays a week relies on. The final Clear drops whatever the setup left on the platform, so
    // message and dialog counts start at zero.
    void SetUp() override {
        Clear_Log();
        Start_Default_League_Season(false);
        Order_All_Depth_Charts();
        Seed_Random(17);
        m_User = 0;
        while (!Has_Game(m_User, Get_Week())) ++m_User;
        Team_Block(m_User).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, m_User);
        Set_Setting(SETTING_SHOWN_TEAM, m_User);
        Set_Setting(SETTING_COMMISSIONER, 0);
        Set_Setting(SETTING_STAT_PERIOD, PREDICTED);
        P().Clear();
    }
    void TearDown() override {
        P().Clear();
        End_Default_League_Season();
    }
    static Headless_Platform& P() { return Test_Platform(); }

    // The screen with the user's actions, as it closed.
    static Headless_Dialog& Run(int32_t idDialog, std::function<void(Headless_Dialog&)> script = {}) {
        // An empty script is still queued, so a test can open a screen just to read it after it
        // has closed.
        if (!script) script = [](Headless_Dialog&) {};
        P().Script_Dialog(idDialog, std::move(script));
        Do_Dialog_Simple(idDialog);
        // Searched from the newest back, because a test may open the same screen several times and
        // a script may open other dialogs on top of it. The reference is to an entry of the
        // platform's list, so use it before that list is cleared.
        for (auto it = P().dialogs.rbegin(); it != P().dialogs.rend(); ++it) {
            if ((*it)->Dialog_Id() == idDialog) return **it;
        }
        ADD_FAILURE() << "dialog " << idDialog << " did not open";
        return *P().dialogs.back();
    }

    // Reordering moves players between slots but their ids go with them, so tests note ids
    // beforehand and compare them afterwards.
    static int32_t Id(int nTeam, int nPlayer) { return Get_Vital_Stat(nTeam, nPlayer, VS_ID); }
    // The sort name is the form in which the list rows begin.
    static std::string Name(int nTeam, int nPlayer) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Sort_Name(nTeam, nPlayer, name);
        return name;
    }
    // Slots of a unit follow one another, so starter row r of the unit screens is this slot plus
    // r, and reserve row r is this slot plus 11 plus r.
    static int First(int nTeam, int unit) { return First_Slot_Of_Class(nTeam, unit); }
    // Signs a copy of the unit's first player, so that the roster is above
    // its minimum; the roster stays grouped by unit.
    static void Add_Reserve(int nTeam, int unit) {
        // The copy goes into the first free slot and needs an id of its own: on a roster of 50 it
        // takes slot 50 and id 800050. Regrouping then moves it into its unit and may shift
        // others, so look up slots after this call, not before.
        const int slot = Count_Players(nTeam);
        Copy_Player(nTeam, slot, nTeam, First(nTeam, unit));
        Set_Vital_Stat(nTeam, slot, VS_ID, 800000 + slot);
        Group_Roster_By_Unit(nTeam);
    }

    // Buttons that order the roster on the unit screens.
    static constexpr int32_t ORDERING[] = {IDC_STARTERS_UP,   IDC_STARTERS_DOWN,  IDC_RESERVES_UP,
                                           IDC_RESERVES_DOWN, IDC_SWAP,           IDC_RELEASE,
                                           IDC_AUTO_SORT,     IDC_CHANGE_POSITION};

    int m_User = 0;
};

// Checks that the first eleven slots of a unit are the starters, in the order of the labels, and
// that the rest of the unit makes up the reserves.
TEST_F(DepthChartScreensTest, UnitScreensListTheStartersBesideTheirLabelsThenTheReserves) {
    const struct {
        int32_t idDialog;
        int unit;
        const char* title;
        const char* labels[11];
    } CASES[] = {
        {IDD_OFFENSE,
         CLASS_OFFENCE,
         "Offense",
         {"QB", "RB", "FB", "TE", "WR", "WR", "LT", "LG", "C", "RG", "RT"}},
        {IDD_DEFENSE,
         CLASS_DEFENCE,
         "Defense",
         {"DE", "DT", "DT", "DE", "OLB", "MLB", "OLB", "CB", "CB", "SS", "FS"}},
    };
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(m_User, label);
    for (const auto& c : CASES) {
        Headless_Dialog& d = Run(c.idDialog);
        EXPECT_EQ(d.Caption(), std::string(c.title) + " (" + label + ")");
        ASSERT_EQ(d.List_Count(IDC_STARTERS), 11) << c.title;
        const int first = First(m_User, c.unit);
        for (int r = 0; r < 11; ++r) {
            EXPECT_EQ(d.Get_Text(IDC_STARTER_LABEL_FIRST + r), c.labels[r]) << c.title << r;
            // The row's data is the roster slot, which is how other tests get from a row to a
            // player.
            EXPECT_EQ(d.List_Get_Data(IDC_STARTERS, r), first + r);
            // Only the name and the tab after it are compared, since the columns behind them
            // depend on the player's statistics.
            EXPECT_EQ(d.List_Get_Text(IDC_STARTERS, r).rfind(Name(m_User, first + r) + "\t", 0), 0u)
                << d.List_Get_Text(IDC_STARTERS, r);
        }
        EXPECT_EQ(d.List_Count(IDC_RESERVES), Count_Players_In_Class(m_User, c.unit) - 11);
        EXPECT_EQ(d.Tab_Stops(IDC_STARTERS), (std::vector<int16_t>{90, 105, 120}));
    }
    // A quarterback's row: position, games started and his passing line.
    Set_Setting(SETTING_STAT_PERIOD, THIS_SEASON);
    // The figures are written straight into the record, and the screen opened below reads them
    // afresh. His two weeks of injury appear as [2] after the name, 125 of 200 passes as 62.5%,
    // and the games started are padded to three characters.
    const int qb = First(m_User, CLASS_OFFENCE);
    PLAYER_RECORD& p = Player_Record(m_User, qb);
    p.season[THIS_SEASON][1] = 4;    // games started
    p.season[THIS_SEASON][2] = 200;  // attempts
    p.season[THIS_SEASON][3] = 125;  // completions: 62.5%
    p.season[THIS_SEASON][5] = 1480; // yards
    p.season[THIS_SEASON][6] = 9;    // touchdowns
    p.season[THIS_SEASON][4] = 3;    // interceptions
    p.vital[VS_INJURY] = 3;
    p.vital[VS_INJURY_WEEKS] = 2;
    EXPECT_EQ(Run(IDD_OFFENSE).List_Get_Text(IDC_STARTERS, 0),
              Name(m_User, qb) + " [2]\tQB\t  4\t62.5%, 1480 Yards, 9 TD, 3 Int");
}

TEST_F(DepthChartScreensTest, UpAndDownMoveTheSelectedPlayerAndStopAtTheEnds) {
    const int first = First(m_User, CLASS_OFFENCE);
    const int32_t a = Id(m_User, first);
    const int32_t b = Id(m_User, first + 1);
    Run(IDD_OFFENSE, [&](Headless_Dialog& d) {
        // Nothing above row 0 can change places with him, so only Down is enabled. The click moves
        // him to row 1, and Up becomes available.
        d.Select_Row(IDC_STARTERS, 0);
        EXPECT_FALSE(d.Is_Enabled(IDC_STARTERS_UP)) << "the first starter";
        EXPECT_TRUE(d.Is_Enabled(IDC_STARTERS_DOWN));
        d.Click(IDC_STARTERS_DOWN);
        EXPECT_EQ(d.List_Get_Selection(IDC_STARTERS), 1) << "the selection follows him";
        EXPECT_TRUE(d.Is_Enabled(IDC_STARTERS_UP));
        const int last = d.List_Count(IDC_RESERVES) - 1;
        d.Select_Row(IDC_RESERVES, last);
        EXPECT_FALSE(d.Is_Enabled(IDC_RESERVES_DOWN)) << "the last reserve";
        EXPECT_TRUE(d.Is_Enabled(IDC_RESERVES_UP));
        d.Select_Row(IDC_RESERVES, 0);
        EXPECT_FALSE(d.Is_Enabled(IDC_RESERVES_UP)) << "the first reserve moves up only by Swap";
    });
    // The two ids have changed places, so the click reordered the roster itself and not just the
    // list.
    EXPECT_EQ(Id(m_User, first), b);
    EXPECT_EQ(Id(m_User, first + 1), a);
}

TEST_F(DepthChartScreensTest, SwapExchangesAStarterAndAReserveAndClearsBoth) {
    const int first = First(m_User, CLASS_DEFENCE);
    const int32_t starter = Id(m_User, first + 2);
    // Reserve row 1, since the reserves come after the eleven starters.
    const int32_t reserve = Id(m_User, first + 11 + 1);
    Run(IDD_DEFENSE, [&](Headless_Dialog& d) {
        d.Select_Row(IDC_STARTERS, 2);
        // Swap needs a selection in both lists; a starter alone is not enough.
        EXPECT_FALSE(d.Is_Enabled(IDC_SWAP));
        d.Select_Row(IDC_RESERVES, 1);
        EXPECT_TRUE(d.Is_Enabled(IDC_SWAP));
        d.Click(IDC_SWAP);
        // With both selections cleared Swap is disabled again, so a second click cannot undo the
        // exchange.
        EXPECT_EQ(d.List_Get_Selection(IDC_STARTERS), LIST_NONE);
        EXPECT_EQ(d.List_Get_Selection(IDC_RESERVES), LIST_NONE);
        EXPECT_FALSE(d.Is_Enabled(IDC_SWAP));
    });
    EXPECT_EQ(Id(m_User, first + 2), reserve);
    EXPECT_EQ(Id(m_User, first + 12), starter);
}

TEST_F(DepthChartScreensTest, ReleaseAsksAndNeverGoesBelowTheRosterMinimum) {
    // Releasing needs a roster above the minimum. The added players are defenders, so the offense
    // the test works on keeps its own players.
    Add_Reserve(m_User, CLASS_DEFENCE);
    Add_Reserve(m_User, CLASS_DEFENCE);
    ASSERT_GT(Count_Players(m_User), Roster_Room(m_User));
    // Looked up after the reserves are added, because regrouping the roster can move a unit's
    // first slot.
    const int first = First(m_User, CLASS_OFFENCE);
    const int count = Count_Players(m_User);
    // The id and the full name are taken now, because after the release this slot no longer
    // belongs to him.
    const int32_t released = Id(m_User, first + 11 + 2);
    char full[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(m_User, first + 11 + 2, full);
    // The answers are used in order: the first click on Release is refused and the second
    // confirmed.
    P().Script_Answers({ID_NO, ID_YES});
    Run(IDD_OFFENSE, [&](Headless_Dialog& d) {
        EXPECT_FALSE(d.Is_Enabled(IDC_RELEASE)) << "nobody selected";
        d.Select_Row(IDC_RESERVES, 2);
        ASSERT_TRUE(d.Is_Enabled(IDC_RELEASE));
        d.Click(IDC_RELEASE); // No
        EXPECT_EQ(Count_Players(m_User), count);
        d.Click(IDC_RELEASE); // Yes
        // Row 2 now holds another reserve, so a further click on Release would be about him.
        EXPECT_EQ(d.List_Get_Selection(IDC_RESERVES), 2) << "the selection stays on its row";
    });
    // Both clicks asked, including the one answered with No.
    ASSERT_EQ(P().messages.size(), 2u);
    EXPECT_EQ(P().messages[0].title, "Release Player?");
    EXPECT_EQ(P().messages[0].text, std::string("Are you sure you want to release ") + full + "?");
    EXPECT_EQ(P().messages[0].buttons, MB_YES_NO);
    EXPECT_EQ(Count_Players(m_User), count - 1);
    // Find_Player_ID fills in the team first and the slot second.
    int8_t where[2];
    ASSERT_TRUE(Find_Player_ID(where, released));
    EXPECT_EQ(where[0], FREE_AGENTS);

    // Down to the minimum nobody can go.
    while (Count_Players(m_User) > Roster_Room(m_User)) Release_Player(m_User, Count_Players(m_User) - 1);
    // The loop above stopped when the count equalled Roster_Room. Release needs a count strictly
    // above it, so it is disabled even with a reserve selected.
    Run(IDD_OFFENSE, [](Headless_Dialog& d) {
        d.Select_Row(IDC_RESERVES, 0);
        EXPECT_FALSE(d.Is_Enabled(IDC_RELEASE));
    });
}

// Covers two rules of the special teams screen: the last kicker cannot be released, and a returner
// picked from the lists is stored for the team.
TEST_F(DepthChartScreensTest, SpecialTeamsKeepTheLastKickerAndChooseEligibleReturners) {
    const int first = First(m_User, CLASS_KICKING);
    const UNIT_ROWS rows = Unit_Rows(m_User, CLASS_KICKING);
    int kickers = 0;
    for (int r = 0; r < rows.count; ++r)
        kickers += Get_Vital_Stat(m_User, rows.slots[r], VS_POSITION) == POS_K;
    int slots[PLAYERS_PER_TEAM];
    // Fills slots in the order of the returner lists' rows, which lets the test turn a row number
    // back into a player.
    const int eligible = List_Eligible_Returners(m_User, slots);
    Run(IDD_SPECIAL_TEAMS, [&](Headless_Dialog& d) {
        EXPECT_EQ(d.List_Count(IDC_STARTERS), rows.count);
        EXPECT_EQ(d.Tab_Stops(IDC_STARTERS), (std::vector<int16_t>{90, 104}));
        d.Select_Row(IDC_STARTERS, 0); // the starting kicker
        // Two conditions must hold together: a second kicker, and a roster above the minimum.
        EXPECT_EQ(d.Is_Enabled(IDC_RELEASE), kickers >= 2 && Count_Players(m_User) > Roster_Room(m_User));
        ASSERT_EQ(d.List_Count(IDC_KICK_RETURNER), eligible);
        // Index 0 is the kick returner and 1 the punt returner, the same numbers Get_Returner_Slot
        // takes.
        for (int which = 0; which < 2; ++which) {
            const int32_t list = which == 0 ? IDC_KICK_RETURNER : IDC_PUNT_RETURNER;
            const int row = d.List_Get_Selection(list);
            ASSERT_NE(row, LIST_NONE);
            // A stored returner who is not eligible has no row of his own, so in that case the
            // test asks only that some row is selected.
            if (Is_Eligible_Returner(m_User, Get_Returner_Slot(m_User, which))) {
                EXPECT_EQ(d.List_Get_Data(list, row), Get_Returner_Slot(m_User, which));
            }
        }
        d.Select_Row(IDC_PUNT_RETURNER, eligible - 1);
        EXPECT_EQ(d.List_Get_Selection(IDC_PUNT_RETURNER), eligible - 1);
    });
    // Read after the screen has closed: selecting the row was enough to store him, with no button
    // to confirm it.
    EXPECT_EQ(Get_Returner_Slot(m_User, 1), slots[eligible - 1]);

    // With a single kicker he stays, above the minimum too.
    for (int k = 0; k < 3; ++k) Add_Reserve(m_User, CLASS_OFFENCE);
    for (int r = rows.count - 1; r >= 0; --r) {
        const int slot = rows.slots[r];
        if (slot != first && Get_Vital_Stat(m_User, slot, VS_POSITION) == POS_K) Release_Player(m_User, slot);
    }
    ASSERT_EQ(Count_Players_At_Position(m_User, POS_K), 1);
    // The roster is above the minimum here, so the disabled button below comes from the kicker
    // rule and not from the roster size.
    ASSERT_GT(Count_Players(m_User), Roster_Room(m_User));
    Run(IDD_SPECIAL_TEAMS, [&](Headless_Dialog& d) {
        ASSERT_EQ(Get_Vital_Stat(m_User, static_cast<int>(d.List_Get_Data(IDC_STARTERS, 0)), VS_POSITION),
                  POS_K);
        d.Select_Row(IDC_STARTERS, 0);
        EXPECT_FALSE(d.Is_Enabled(IDC_RELEASE));
    });
}

TEST_F(DepthChartScreensTest, AComputerTeamIsOnlyShownAndItsReturnerListsSnapBack) {
    // Any team but the user's will do, as SetUp gives human control to that one.
    const int computer = m_User == 0 ? 1 : 0;
    Set_Setting(SETTING_SHOWN_TEAM, computer);
    // Notes the id in every slot, so the comparison at the end catches any change of order on the
    // team.
    const std::vector<int32_t> before = [&] {
        std::vector<int32_t> ids;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) ids.push_back(Id(computer, s));
        return ids;
    }();
    for (int32_t idDialog : {IDD_OFFENSE, IDD_DEFENSE}) {
        Run(idDialog, [&](Headless_Dialog& d) {
            // Row 3 has neighbours on both sides and both lists have a selection, so on the user's
            // own team these would allow moves and a swap. The buttons are disabled because of
            // whose team it is.
            d.Select_Row(IDC_STARTERS, 3);
            d.Select_Row(IDC_RESERVES, 3);
            for (int32_t id : ORDERING) EXPECT_FALSE(d.Is_Enabled(id)) << idDialog << " " << id;
            EXPECT_TRUE(d.Is_Enabled(IDC_STARTERS_SCOUTING));
            // A click on a disabled button returns false and does nothing, which the comparison of
            // ids below confirms.
            EXPECT_FALSE(d.Click(IDC_RELEASE));
            EXPECT_FALSE(d.Click(IDC_AUTO_SORT));
        });
    }
    const int kick = Get_Returner_Slot(computer, 0);
    Run(IDD_SPECIAL_TEAMS, [&](Headless_Dialog& d) {
        d.Select_Row(IDC_STARTERS, 0);
        for (int32_t id : {IDC_STARTERS_DOWN, IDC_RELEASE, IDC_AUTO_SORT})
            EXPECT_FALSE(d.Is_Enabled(id)) << id;
        const int row = d.List_Get_Selection(IDC_KICK_RETURNER);
        // Picks a row other than the current one, whichever that is, so that there is a change to
        // refuse.
        d.Select_Row(IDC_KICK_RETURNER, row == 0 ? 1 : 0);
        EXPECT_EQ(d.List_Get_Selection(IDC_KICK_RETURNER), row) << "snaps back";
    });
    EXPECT_EQ(Get_Returner_Slot(computer, 0), kick);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) EXPECT_EQ(Id(computer, s), before[s]) << s;

    // Commissioner mode orders any team; Predicted is offered then only.
    Set_Setting(SETTING_STAT_PERIOD, PREDICTED);
    EXPECT_EQ(Run(IDD_OFFENSE).List_Count(IDC_PERIOD_COMBO), 3);
    // The fallback is written to the setting itself and not just shown in the list.
    EXPECT_EQ(Get_Setting(SETTING_STAT_PERIOD), THIS_SEASON) << "a stored Predicted falls back";
    // The same computer team is still shown, so the buttons enabled below are due to commissioner
    // mode alone.
    Set_Setting(SETTING_COMMISSIONER, 1);
    Run(IDD_OFFENSE, [](Headless_Dialog& d) {
        EXPECT_EQ(d.List_Count(IDC_PERIOD_COMBO), 4);
        d.Select_Row(IDC_STARTERS, 3);
        EXPECT_TRUE(d.Is_Enabled(IDC_STARTERS_UP));
        EXPECT_TRUE(d.Is_Enabled(IDC_AUTO_SORT));
    });
}

TEST_F(DepthChartScreensTest, AUnitWithoutPlayersOnAFullRosterShowsEmptyListsWithEveryButtonDisabled) {
    // Eighty players and no kicker or punter: none can be created.
    const UNIT_ROWS rows = Unit_Rows(m_User, CLASS_KICKING);
    // Goes from the last listed row to the first, so that closing up the roster after a removal
    // does not shift the slots still to be removed.
    for (int r = rows.count - 1; r >= 0; --r) Remove_Player(m_User, rows.slots[r]);
    for (int s = Count_Players(m_User); s < PLAYERS_PER_TEAM; ++s) {
        // Copies of a defender fill the roster without giving the kicking unit a player, and each
        // copy gets an id of its own.
        Copy_Player(m_User, s, m_User, First(m_User, CLASS_DEFENCE));
        Set_Vital_Stat(m_User, s, VS_ID, 900000 + s);
    }
    ASSERT_EQ(Count_Players(m_User), PLAYERS_PER_TEAM);
    Run(IDD_SPECIAL_TEAMS, [](Headless_Dialog& d) {
        EXPECT_EQ(d.List_Count(IDC_STARTERS), 0);
        for (int32_t id :
             {IDC_STARTERS_UP, IDC_STARTERS_DOWN, IDC_STARTERS_SCOUTING, IDC_RELEASE, IDC_AUTO_SORT})
            EXPECT_FALSE(d.Is_Enabled(id)) << id;
        // An empty list has no row 0, and the selection reports that by returning false.
        EXPECT_FALSE(d.Select_Row(IDC_STARTERS, 0));
    });
    // Opening the screen must not have added a kicker or punter to the full roster.
    EXPECT_EQ(Count_Players_In_Class(m_User, CLASS_KICKING), 0);
}

TEST_F(DepthChartScreensTest, ChangePositionAsksAndMovesThePlayerIntoHisNewUnit) {
    const int first = First(m_User, CLASS_OFFENCE);
    // The conversion moves him to another slot, so he and the man behind him are followed by id.
    const int32_t qb = Id(m_User, first);
    const int32_t secondStarter = Id(m_User, first + 1);
    char full[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(m_User, first, full);
    // No at first: the dialog stays open; then Yes.
    P().Script_Answers({ID_NO, ID_YES});
    // This script runs inside the click on Change Position further down, so when that click
    // returns the conversion is already done.
    P().Script_Dialog(IDD_CHANGE_POSITION, [&](Headless_Dialog& d) {
        EXPECT_EQ(d.Caption(), std::string("Change Position: ") + full);
        EXPECT_EQ(d.Get_Text(IDC_CURRENT_POSITION), "Quarterback");
        EXPECT_EQ(d.Get_Text(IDC_CURRENT_RATING_FIRST).rfind("Accuracy: ", 0), 0u);
        // The rows of the position list are the position numbers, and it opens on his present one.
        EXPECT_EQ(d.List_Get_Selection(IDC_NEW_POSITION), POS_QB);
        EXPECT_FALSE(d.Is_Enabled(IDC_CONVERT)) << "he is a quarterback already";
        d.Select_Row(IDC_NEW_POSITION, POS_K);
        EXPECT_EQ(d.Get_Text(IDC_NEW_RATING_FIRST).rfind("FG Accuracy: ", 0), 0u);
        EXPECT_EQ(d.Get_Text(IDC_NEW_RATING_FIRST + 4), "") << "a kicker has four key ratings";
        d.Click(IDC_CONVERT);
        EXPECT_FALSE(d.Ended());
        // After No his record is unchanged and the dialog is open for another try.
        EXPECT_EQ(Get_Vital_Stat(m_User, first, VS_POSITION), POS_QB);
        d.Click(IDC_CONVERT);
        EXPECT_TRUE(d.Ended());
    });
    Run(IDD_OFFENSE, [&](Headless_Dialog& d) {
        EXPECT_FALSE(d.Is_Enabled(IDC_CHANGE_POSITION));
        d.Select_Row(IDC_STARTERS, 0);
        ASSERT_TRUE(d.Is_Enabled(IDC_CHANGE_POSITION));
        d.Click(IDC_CHANGE_POSITION);
        // The offense closes up behind him.
        EXPECT_EQ(d.List_Get_Data(IDC_STARTERS, 0), first);
        EXPECT_EQ(Id(m_User, first), secondStarter);
    });
    ASSERT_EQ(P().messages.size(), 2u);
    EXPECT_EQ(P().messages[0].title, "Confirm Position Change");
    EXPECT_EQ(P().messages[0].text,
              std::string("Converting ") + full +
                  " to a Kicker will have permanent effects on his abilities. Are you sure "
                  "you want to do this?");
    // He now leads the kicking block, whose order is kept, and the roster is
    // grouped by unit again.
    const int kicking = First(m_User, CLASS_KICKING);
    EXPECT_EQ(Id(m_User, kicking), qb);
    EXPECT_EQ(Get_Vital_Stat(m_User, kicking, VS_POSITION), POS_K);
    // Comparing each neighbouring pair is enough to show that the whole roster is in unit order.
    for (int s = 0; s + 1 < Count_Players(m_User); ++s)
        EXPECT_LE(Position_Class(m_User, s), Position_Class(m_User, s + 1)) << s;
}

// Four screens open in a row. The offense is scripted twice and the scripts are used in the order
// queued: the first moves on to the defense, the second closes with OK.
TEST_F(DepthChartScreensTest, MovingToAnotherScreenClosesTheFirst) {
    bool bOffenseClosed = false;
    P().Script_Dialog(IDD_OFFENSE, {User_Click(IDC_GO_DEFENSE)});
    P().Script_Dialog(IDD_DEFENSE, [&](Headless_Dialog& d) {
        // The first screen has already ended while the second runs, so the screens replace one
        // another and do not pile up.
        bOffenseClosed = P().dialogs.front()->Ended();
        d.Click(IDC_GO_SPECIAL_TEAMS);
    });
    P().Script_Dialog(IDD_SPECIAL_TEAMS, {User_Click(IDC_GO_OFFENSE)});
    P().Script_Dialog(IDD_OFFENSE, {User_Click(ID_OK_BUTTON)});
    // Called directly because the return value matters: the caller gets the result of the last
    // screen in the chain, not of the one it opened.
    EXPECT_EQ(Do_Dialog_Simple(IDD_OFFENSE), ID_OK_BUTTON);
    ASSERT_EQ(P().dialogs.size(), 4u);
    EXPECT_TRUE(bOffenseClosed);
    const int32_t ORDER[] = {IDD_OFFENSE, IDD_DEFENSE, IDD_SPECIAL_TEAMS, IDD_OFFENSE};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(P().dialogs[k]->Dialog_Id(), ORDER[k]);
}

TEST_F(DepthChartScreensTest, TheWindowGrowsToShowEveryReserve) {
    Headless_Dialog& d = Run(IDD_OFFENSE);
    const int32_t templateHeight = d.Template_Client_Rect().Height();
    const int reserves = d.List_Count(IDC_RESERVES);
    // The distance between two starter labels serves as the height of a list row.
    const int32_t rowHeight =
        d.Control_Rect(IDC_STARTER_LABEL_FIRST + 1).top - d.Control_Rect(IDC_STARTER_LABEL_FIRST).top;
    const int32_t shown = d.Control_Rect(IDC_RESERVES).Height();
    EXPECT_GE(shown, reserves * rowHeight) << "every reserve row fits";
    EXPECT_GE(d.Client_Rect().Height(), templateHeight);
    // The gap between the list and the OK button must equal the one in the template, so the button
    // moves down by as much as the list grows.
    EXPECT_EQ(d.Control_Rect(ID_OK_BUTTON).top - d.Control_Rect(IDC_RESERVES).bottom,
              d.Template_Control_Rect(ID_OK_BUTTON).top - d.Template_Control_Rect(IDC_RESERVES).bottom)
        << "the buttons stay below the list";
    // A short bench leaves the designed height.
    while (Count_Players_In_Class(m_User, CLASS_OFFENCE) > 13)
        Remove_Player(m_User, Last_Slot_Of_Class(m_User, CLASS_OFFENCE));
    // Thirteen players leave two reserves, few enough for the list as designed.
    EXPECT_EQ(Run(IDD_OFFENSE).Client_Rect().Height(), templateHeight);
}

// The depth chart the user sets is the one the next game plays: a reserve
// quarterback moved into the starting slot throws the team's passes.
TEST_F(DepthChartScreensTest, AReserveMovedIntoTheStartingQuarterbackSlotThrowsTheNextGamesPasses) {
    Set_Play_By_Play_Enabled(false);
    const int first = First(m_User, CLASS_OFFENCE);
    const int32_t starter = Id(m_User, first);
    // LIST_NONE means not found yet and also ends the loop, so the first healthy reserve
    // quarterback is taken.
    int reserveRow = LIST_NONE;
    int32_t reserve = 0;
    Run(IDD_OFFENSE, [&](Headless_Dialog& d) {
        for (int r = 0; r < d.List_Count(IDC_RESERVES) && reserveRow == LIST_NONE; ++r) {
            const int slot = static_cast<int>(d.List_Get_Data(IDC_RESERVES, r));
            if (Get_Vital_Stat(m_User, slot, VS_POSITION) == POS_QB && !Is_Injured(m_User, slot)) {
                reserveRow = r;
                reserve = Id(m_User, slot);
            }
        }
        // A failed ASSERT in a lambda leaves only the lambda, so the id check after Run is needed
        // to stop the test itself.
        ASSERT_NE(reserveRow, LIST_NONE);
        d.Select_Row(IDC_STARTERS, 0);
        d.Select_Row(IDC_RESERVES, reserveRow);
        d.Click(IDC_SWAP);
    });
    ASSERT_EQ(Id(m_User, first), reserve);
    // SetUp chose a team with a game this week, so playing one week is enough to give it a game
    // record.
    Play_Weeks(1);
    const int slot = Last_Game_Slot(m_User);
    ASSERT_GE(slot, 0);
    const GAME_RECORD& g = Game_Record(slot);
    // The record lists its teams by side, so the box score has to be read from the side the user's
    // team played on.
    const int side = g.teams[HOME_SIDE] == m_User ? HOME_SIDE : VISITOR_SIDE;
    ASSERT_EQ(g.teams[side], m_User);
    // Checked again after the game, because the games started below are read by slot and must
    // belong to this player.
    ASSERT_EQ(Id(m_User, first), reserve);
    int32_t reserveAttempts = 0;
    int32_t starterAttempts = 0;
    // Box score rows are found by player id. A player without a row keeps 0 attempts, so the
    // comparison also works if the old starter never played.
    for (int row = 0; row < BOX_SCORE_ROWS; ++row) {
        if (g.boxIds[side][row] == reserve) reserveAttempts = g.box[side][row][0];
        if (g.boxIds[side][row] == starter) starterAttempts = g.box[side][row][0];
    }
    // He started and threw the passes; the old starter, now his backup,
    // throws only when a decided game rests the starters.
    EXPECT_GT(reserveAttempts, starterAttempts);
    EXPECT_EQ(Get_Season_Stat(m_User, first, THIS_SEASON, 1), 1) << "games started";
    // The swap moved the old starter, so he is found by id before his games started are read.
    int8_t where[2];
    ASSERT_TRUE(Find_Player_ID(where, starter));
    EXPECT_EQ(Get_Season_Stat(where[0], where[1], THIS_SEASON, 1), 0);
    Set_Play_By_Play_Enabled(true);
}

} // namespace
