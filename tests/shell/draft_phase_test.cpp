// A human team's season through Play, Start Next Season, as the main window
// runs it: the off-season, the college draft waiting at the user's pick, End
// Draft, and the first week of the next season.
#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "default_league.h"
#include "franchise/contract_screens.h"
#include "franchise/draft_screens.h"
#include "game/game_state.h"
#include "game_folders.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "resources/dialog_numbers.h"
#include "resources/menu_resources.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/menus.h"
#include "shell/start_up.h"
#include "sim/play_by_play.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using LABELS = std::vector<std::string>;

constexpr int USER_TEAM = 0;
constexpr int32_t START_NEXT_SEASON = 40048;
constexpr int32_t COLLEGE_DRAFT = 40085;

class DraftPhaseTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Set_Data_Folder(BRIXO_DATA_SOURCES); // the name files
        Set_Play_By_Play_Enabled(false);
        Start_Default_League_Cycle();
        Seed_Random(2026);
        Test_Platform().Clear();
        ASSERT_TRUE(Create_Game_Window());
        Set_Game_In_Play(true);
        Connect_Game_Window();
    }
    void TearDown() override {
        Set_Week_Changed_Handler(nullptr);
        Set_Menu_Update_Step(nullptr);
        Install_Play_Command_Window({});
        Set_Game_In_Play(false);
        Set_Human_Draft_Pick_Function(nullptr);
        Set_Draft_Page_Function(nullptr);
        End_Default_League_Season();
        Set_Play_By_Play_Enabled(true);
        Game_Folders_Test::TearDown();
    }
    static Headless_Platform& P() { return Test_Platform(); }
    // The state the Play command that crowned the champion leaves.
    static void End_Season_Here() {
        Set_Week(Get_Phase_Week(5) + 1);
        Set_Playoff_Team(CHAMPION_SLOT, Count_Teams() - 1);
        Set_Setting(SETTING_NEWS_PAGE, PAGE_CHAMPIONS);
        Order_Computer_Depth_Charts();
        Rebuild_Play_Menu();
        ASSERT_TRUE(Is_Season_Over());
    }
    static std::string Title(int32_t week) {
        return "Football Brixo: " + std::to_string(Get_Season_Year()) + ", Week " + std::to_string(week);
    }
};

// The picks of the coming draft that a team holds, its own and others'.
int Count_Picks_Held(int nTeam) {
    int n = 0;
    for (int round = 0; round < DRAFT_ROUNDS; ++round)
        for (int t = 0; t < Count_Teams(); ++t) n += Get_Pick_Owner(0, round, t) == nTeam;
    return n;
}

int Count_Drafted_By(int nTeam) {
    int n = 0;
    for (int s = 0; s < Count_Players(nTeam); ++s)
        n += Get_Vital_Stat(nTeam, s, VS_DRAFT_TEAM_YEAR) == (nTeam + 1) * 10000 + Get_Season_Year();
    return n;
}

TEST_F(DraftPhaseTest, TheDraftWaitsAtTheUsersPickAndEndDraftStartsTheNextSeason) {
    Set_Team_Stat(USER_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    End_Season_Here();
    ASSERT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION), LABELS{"&Start Next Season"});
    const int32_t year = Get_Season_Year();
    const int picks = Count_Picks_Held(USER_TEAM);

    // Start Next Season; every question (the expiring contracts, whose box
    // preselects No, then the re-signings) is answered Yes.
    P().Script_Answers({ID_YES});
    ASSERT_TRUE(P().Choose_Menu_Command(START_NEXT_SEASON));
    ASSERT_TRUE(Draft_Is_Running()) << "the draft waits for the user";
    ASSERT_EQ(Current_Pick_Owner(), USER_TEAM);
    EXPECT_EQ(Get_Season_Year(), year + 1);
    EXPECT_EQ(Get_Week(), 0);
    ASSERT_FALSE(P().messages.empty());
    const Recorded_Message& pick = P().messages.back();
    EXPECT_EQ(pick.title.rfind("Round 1: Overall Pick #", 0), 0u) << pick.title;
    EXPECT_NE(pick.text.find(": Make your draft pick.\n\n(Choose 'College Draft' from 'Players' menu.)"),
              std::string::npos)
        << pick.text;
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION), LABELS{"&End Draft"});
    EXPECT_EQ(P().windowTitle, Title(1));

    // The Play accelerators stay on the keyboard but play nothing during the
    // draft (the old season's schedule is still there), and College Draft
    // leaves the pick to the user.
    auto pBefore = std::make_unique<UNIVERSE>(Universe());
    for (int32_t key : {'1', '4', '8', '0'}) EXPECT_TRUE(P().Press_Accelerator(key, MOD_CTRL));
    EXPECT_TRUE(P().Press_Accelerator(KEY_F12, MOD_NONE));
    EXPECT_EQ(std::memcmp(pBefore.get(), &Universe(), sizeof(UNIVERSE)), 0)
        << "a Play key changed the league";
    Main_Window_Command(COLLEGE_DRAFT);
    EXPECT_EQ(Current_Pick_Owner(), USER_TEAM);
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION), LABELS{"&End Draft"});

    // End Draft, declined, then accepted: the computer makes the remaining
    // picks, the user's too, and the season is set up.
    P().Script_Answers({ID_NO});
    ASSERT_TRUE(P().Choose_Menu_Command(CMD_END_DRAFT));
    EXPECT_TRUE(Draft_Is_Running());
    P().Script_Answers({ID_YES});
    ASSERT_TRUE(P().Choose_Menu_Command(CMD_END_DRAFT));
    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_EQ(Count_Drafted_By(USER_TEAM), picks);
    EXPECT_EQ(Get_Week(), 0);
    EXPECT_FALSE(Is_Season_Over());
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_STANDINGS);
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION),
              (LABELS{"One &Week\tCtrl+1 / F12", "One &Month\tCtrl+4", "&Two Months\tCtrl+8",
                      "&Entire Season\tCtrl+0"}));
    EXPECT_EQ(P().windowTitle, Title(1));

    // The new season's first week.
    ASSERT_TRUE(P().Press_Accelerator('1', MOD_CTRL));
    EXPECT_EQ(Get_Week(), 1);
    EXPECT_EQ(Get_Team_Record_Stat(USER_TEAM, SR_WINS) + Get_Team_Record_Stat(USER_TEAM, SR_LOSSES) +
                  Get_Team_Record_Stat(USER_TEAM, SR_TIES),
              Get_Opponent(USER_TEAM, 0) == NO_TEAM ? 0 : 1);
    EXPECT_EQ(P().windowTitle, Title(2));
}

// Every pick of the user made in the Draft screen: each one joins his
// roster, the computer picks run to his next pick with the screen below the
// main window, and the list loses everyone taken; after his last pick the
// draft ends and the season is set up.
TEST_F(DraftPhaseTest, TheUserDraftsInTheDraftScreenUntilTheDraftEnds) {
    Set_Team_Stat(USER_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER_TEAM);
    End_Season_Here();
    const int picks = Count_Picks_Held(USER_TEAM);
    P().Script_Answers({ID_YES});
    ASSERT_TRUE(P().Choose_Menu_Command(START_NEXT_SEASON));
    ASSERT_EQ(Current_Pick_Owner(), USER_TEAM);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_DRAFT) << "the computer picks went by on the draft page";
    int negotiations = 0;
    P().windowRect = {40, 30, 840, 630};
    std::vector<int32_t> drafted;
    for (int made = 0; Draft_Is_Running() && made < picks; ++made) {
        P().Script_Dialog(IDD_DRAFT, [&](Headless_Dialog& d) {
            char label[TEXT_HELPER_SIZE];
            Get_Team_Label(USER_TEAM, label);
            EXPECT_EQ(d.Caption(), std::string("Draft (") + label + ")");
            ASSERT_EQ(d.List_Count(IDC_DRAFT_LIST), Collect_College_Pool().count);
            ASSERT_TRUE(d.Select_Row(IDC_DRAFT_LIST, 0));
            const std::string taken = d.List_Get_Text(IDC_DRAFT_LIST, 0);
            const auto data = d.List_Get_Data(IDC_DRAFT_LIST, 0);
            drafted.push_back(Get_Vital_Stat(static_cast<int>(data / PLAYERS_PER_TEAM),
                                             static_cast<int>(data % PLAYERS_PER_TEAM), VS_ID));
            const Rect before = d.Window_Rect();
            // The rookie contract at this pick, accepted.
            P().Script_Dialog(IDD_CONTRACT_OFFER, [&negotiations](Headless_Dialog& offer) {
                ++negotiations;
                EXPECT_TRUE(offer.Click(IDC_OFFER_ACCEPT));
            });
            const std::size_t paints = P().invalidated.size();
            ASSERT_TRUE(d.Click(IDC_DRAFT_PICK));
            // The draft page repainted after the computer's picks.
            EXPECT_GT(P().invalidated.size(), paints + 1);
            // Out of the way while the computer picked, then back.
            const std::vector<Rect>& places = d.Window_History();
            ASSERT_GE(places.size(), 3u);
            EXPECT_EQ(places[places.size() - 2].top, 630);
            EXPECT_EQ(places.back(), before);
            for (int r = 0; r < d.List_Count(IDC_DRAFT_LIST); ++r)
                EXPECT_NE(d.List_Get_Text(IDC_DRAFT_LIST, r), taken);
            EXPECT_EQ(d.List_Count(IDC_DRAFT_LIST), Collect_College_Pool().count);
            EXPECT_EQ(d.List_Get_Selection(IDC_DRAFT_LIST), d.List_Count(IDC_DRAFT_LIST) > 0 ? 0 : LIST_NONE);
            // Between the user's picks Draft waits for his turn.
            EXPECT_EQ(d.Is_Enabled(IDC_DRAFT_PICK), Human_Pick_On_Clock() == USER_TEAM);
        });
        Main_Window_Command(COLLEGE_DRAFT);
    }
    ASSERT_GT(picks, 1);
    EXPECT_EQ(negotiations, picks);
    EXPECT_EQ(drafted.size(), static_cast<std::size_t>(picks));
    EXPECT_FALSE(Draft_Is_Running());
    for (int32_t id : drafted) {
        int8_t place[2];
        Find_Player_ID(place, id);
        EXPECT_EQ(place[0], USER_TEAM) << id;
    }
    EXPECT_EQ(Count_Drafted_By(USER_TEAM), picks);
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION),
              (LABELS{"One &Week\tCtrl+1 / F12", "One &Month\tCtrl+4", "&Two Months\tCtrl+8",
                      "&Entire Season\tCtrl+0"}));
}

// Outside a draft the pool can be looked at, and sorted, but nobody taken.
TEST_F(DraftPhaseTest, TheDraftScreenSortsThePoolAndDraftsNobodyOutsideADraft) {
    Set_Team_Stat(USER_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER_TEAM);
    Create_College_Class();
    ASSERT_FALSE(Draft_Is_Running());
    P().Script_Dialog(IDD_DRAFT, [](Headless_Dialog& d) {
        ASSERT_GT(d.List_Count(IDC_DRAFT_LIST), 0);
        EXPECT_TRUE(d.Get_Check(IDC_DRAFT_BY_VALUE));
        ASSERT_TRUE(d.Select_Row(IDC_DRAFT_LIST, 0));
        EXPECT_TRUE(d.Is_Enabled(IDC_DRAFT_SCOUTING));
        EXPECT_FALSE(d.Is_Enabled(IDC_DRAFT_PICK));
        ASSERT_TRUE(d.Click(IDC_DRAFT_BY_POSITION));
        EXPECT_TRUE(d.Get_Check(IDC_DRAFT_BY_POSITION));
        EXPECT_FALSE(d.Get_Check(IDC_DRAFT_BY_VALUE));
        const POOL_LIST pool = Collect_College_Pool();
        ASSERT_EQ(d.List_Count(IDC_DRAFT_LIST), pool.count);
        int32_t last = -1;
        for (int i = 0; i < pool.count; ++i) {
            const POOL_SLOT& slot = pool.slots[static_cast<std::size_t>(i)];
            const int32_t position = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION);
            EXPECT_GE(position, last) << "quarterbacks first";
            last = position;
            char row[256];
            College_Pool_Row_Text(slot.nTeam, slot.nPlayer, row, sizeof row);
            EXPECT_EQ(d.List_Get_Text(IDC_DRAFT_LIST, i), row);
        }
    });
    Main_Window_Command(COLLEGE_DRAFT);
    EXPECT_EQ(Get_Setting(SETTING_FREE_AGENTS_BY_POSITION), 1);
    ASSERT_FALSE(P().progressCaptions.empty());
    EXPECT_EQ(P().progressCaptions.back(), "Sorting College Players...");
    Set_Setting(SETTING_FREE_AGENTS_BY_POSITION, 0);
}

} // namespace
