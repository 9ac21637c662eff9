/*
 * Drives the small dialogs behind the main window's menu the way a user would and checks what they
 * show and store. A test queues the user's actions for a dialog id on the headless platform, sends
 * the menu command, then reads the finished dialog along with the settings, permanent values and
 * messages it left behind. Those stores outlive a dialog, so loops whose cases depend on a setting
 * put it back before a run.
 */
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "lifecycle/retirement.h"
#include "main_window_test.h"
#include "platform/fonts.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "shell/small_dialogs.h"
#include "test_support.h"
#include "ui/help_pages.h"
#include "ui/updater.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using SmallDialogsTest = Main_Window_Test;

// Runs the dialog opened by a menu command with the given user actions.
Headless_Dialog& Run_Command(int32_t command, int32_t idDialog, std::vector<DIALOG_ACTION> actions) {
    // The script has to be queued before the command is sent, since the command runs the dialog to
    // its end before it returns.
    Test_Platform().Script_Dialog(idDialog, std::move(actions));
    Main_Window_Command(command);
    Headless_Dialog* pDialog = Test_Platform().Last_Dialog();
    EXPECT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->Dialog_Id(), idDialog);
    return *pDialog;
}

TEST_F(SmallDialogsTest, MenuCommandsOpenTheirDialogs) {
    const struct {
        int32_t command;
        int32_t idDialog;
    } CASES[] = {{40061, IDD_OPTIONS},        {40077, IDD_INJURY_CONTINGENCY},
                 {40087, IDD_DATABASE_NOTES}, {40040, IDD_OTHER_TEAM},
                 {40017, IDD_ABOUT},          {40042, IDD_HALL_OF_FAME}};
    // With no actions the dialog opens and is closed again when the script runs out. Messages are
    // not cleared between cases, so one unexpected message also fails the cases after it.
    for (const auto& c : CASES) {
        Run_Command(c.command, c.idDialog, {});
        EXPECT_TRUE(P().messages.empty()) << c.command;
    }
}

TEST_F(SmallDialogsTest, CommissionerModeForfeitsTheRatingOnlyWhenTheUserAgrees) {
    const struct {
        int32_t rating; // setting 49 before
        int answer;
        int32_t commissioner; // setting 50 after
        int32_t ratingAfter;
        std::size_t questions;
    } CASES[] = {
        {1, ID_NO, 0, 1, 1}, {1, ID_YES, 1, 0, 1}, {0, ID_YES, 1, 0, 0}, // already forfeited: nothing to ask
    };
    // Agreeing turns the mode on and drops the rating setting from 1 to 0; refusing leaves both as
    // they were. With the rating at 0 the mode comes on without a question, and the queued answer
    // goes unused.
    for (const auto& c : CASES) {
        P().messages.clear();
        Set_Setting(SETTING_COMMISSIONER, 0);
        Set_Setting(SETTING_RATING_WARNING, c.rating);
        P().Script_Answers({c.answer});
        Run_Command(40061, IDD_OPTIONS, {User_Click(IDC_OPTION_COMMISSIONER), User_Click(ID_OK_BUTTON)});
        EXPECT_EQ(Get_Setting(SETTING_COMMISSIONER), c.commissioner) << c.answer;
        EXPECT_EQ(Get_Setting(SETTING_RATING_WARNING), c.ratingAfter);
        ASSERT_EQ(P().messages.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(P().messages[0].title, "Commissioner Mode");
            EXPECT_EQ(P().messages[0].text, "This will invalidate your Brixo Rating. Continue?");
            EXPECT_EQ(P().messages[0].buttons, MB_YES_NO);
        }
    }
    // Leaving commissioner mode asks nothing.
    P().messages.clear();
    Set_Setting(SETTING_COMMISSIONER, 1);
    // 1 is the value that brings up the question when the mode is turned on, so the silence here
    // is due to the direction of the change alone.
    Set_Setting(SETTING_RATING_WARNING, 1);
    EXPECT_EQ(Set_Commissioner_Mode(0), 0);
    EXPECT_TRUE(P().messages.empty());
}

TEST_F(SmallDialogsTest, OptionsShowAndStoreTheSettingsAndPermanentValues) {
    for (int setting : {SETTING_SOUND, SETTING_COMPUTER_OFFERS, SETTING_AUTO_SAVE, SETTING_STANDINGS_REPORT,
                        SETTING_AWARDS_REPORT, SETTING_FINANCES_REPORT})
        Set_Setting(setting, 0);
    Set_Setting(SETTING_SOUND, 1);
    Set_Setting(SETTING_AWARDS_REPORT, 1);
    // The update box shows the opposite of its stored value: 0 is a ticked box, UPDATE_CHECKS_OFF
    // a clear one.
    Set_Fame_Value(FAME_UPDATE_CHECKS, 0);
    Set_Fame_Value(FAME_NO_INTRO_VIDEO, 1);

    // Escape does not close the dialog and stores nothing.
    Headless_Dialog& shown =
        Run_Command(40061, IDD_OPTIONS, {User_Cancel(), User_Click(IDC_OPTION_AUTO_SAVE)});
    EXPECT_EQ(shown.Get_Check(IDC_OPTION_SOUND), 1);
    EXPECT_EQ(shown.Get_Check(IDC_OPTION_AWARDS_REPORT), 1);
    EXPECT_EQ(shown.Get_Check(IDC_OPTION_FINANCES_REPORT), 0);
    EXPECT_EQ(shown.Get_Check(IDC_OPTION_UPDATE_CHECK), 1);
    EXPECT_EQ(Get_Setting(SETTING_AUTO_SAVE), 0);
    EXPECT_EQ(Get_Fame_Value(FAME_NO_INTRO_VIDEO), 1);

    // Clicks toggle what the dialog loaded: sound goes from 1 to 0, auto save from 0 to 1, and the
    // awards report, which is not clicked, keeps its 1.
    Run_Command(40061, IDD_OPTIONS,
                {User_Click(IDC_OPTION_SOUND), User_Click(IDC_OPTION_UPDATE_CHECK),
                 User_Click(IDC_OPTION_AUTO_SAVE), User_Click(IDC_OPTION_COMPUTER_OFFERS),
                 User_Click(IDC_OPTION_STANDINGS_REPORT), User_Click(IDC_OPTION_FINANCES_REPORT),
                 User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Get_Setting(SETTING_SOUND), 0);
    EXPECT_EQ(Get_Setting(SETTING_AUTO_SAVE), 1);
    EXPECT_EQ(Get_Setting(SETTING_COMPUTER_OFFERS), 1);
    EXPECT_EQ(Get_Setting(SETTING_STANDINGS_REPORT), 1);
    EXPECT_EQ(Get_Setting(SETTING_AWARDS_REPORT), 1);
    EXPECT_EQ(Get_Setting(SETTING_FINANCES_REPORT), 1);
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECKS), UPDATE_CHECKS_OFF) << "no update check at start-up";
    EXPECT_EQ(Get_Fame_Value(FAME_NO_INTRO_VIDEO), 0);

    Headless_Dialog& again =
        Run_Command(40061, IDD_OPTIONS, {User_Click(IDC_OPTION_UPDATE_CHECK), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(again.Get_Check(IDC_OPTION_UPDATE_CHECK), 1);
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECKS), 0);
}

// The season-end messages, turned off from one of them, are turned on again here.
TEST_F(SmallDialogsTest, OptionsTurnTheSeasonEndMessagesBackOn) {
    // The setting is a negative, so it is the inverse of the box: 1 opens it clear, the click
    // ticks it and OK stores 0. The second run goes from 0 back to 1.
    Set_Setting(SETTING_NO_SEASON_END_MESSAGES, 1);
    Headless_Dialog& dialog = Run_Command(
        40061, IDD_OPTIONS, {User_Click(IDC_OPTION_SEASON_END_MESSAGES), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Get_Setting(SETTING_NO_SEASON_END_MESSAGES), 0);
    EXPECT_EQ(dialog.Get_Check(IDC_OPTION_SEASON_END_MESSAGES), 1);
    Run_Command(40061, IDD_OPTIONS, {User_Click(IDC_OPTION_SEASON_END_MESSAGES), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Get_Setting(SETTING_NO_SEASON_END_MESSAGES), 1);
}

// One setting holds two things: its size is the number of weeks and its sign is the check box,
// positive when ticked. Zero can carry no sign, so a typed 0 is stored as one week and the 0 of a
// new game becomes -4.
TEST_F(SmallDialogsTest, InjuryContingencyKeepsTheLengthSignedByTheCheckBox) {
    const struct {
        int32_t before;
        std::vector<DIALOG_ACTION> actions;
        int32_t after;
    } CASES[] = {
        {0, {User_Click(ID_OK_BUTTON)}, -4}, // a new game: off, 4 weeks
        {0, {User_Click(IDC_CONTINGENCY_STOP), User_Click(ID_OK_BUTTON)}, 4},
        {-4,
         {User_Click(IDC_CONTINGENCY_STOP), User_Type_Text(IDC_CONTINGENCY_WEEKS, "0"),
          User_Click(ID_OK_BUTTON)},
         1},
        {3, {User_Type_Text(IDC_CONTINGENCY_WEEKS, "x"), User_Click(ID_OK_BUTTON)}, 1}, // no number: 1 week
        {3, {User_Type_Text(IDC_CONTINGENCY_WEEKS, "12"), User_Click(ID_OK_BUTTON)}, 12},
        {6, {User_Click(IDC_CONTINGENCY_STOP), User_Click(ID_OK_BUTTON)}, -6},
        {7, {User_Type_Text(IDC_CONTINGENCY_WEEKS, "2"), User_Click(ID_CANCEL_BUTTON)}, 7},
    };
    // Tracing three rows: from -4 the click ticks the box and the typed 0 is raised to 1, giving
    // 1; from 6 the click clears the box and the 6 weeks stay, giving -6; Cancel leaves 7 alone
    // although 2 was typed.
    for (const auto& c : CASES) {
        Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS, c.before);
        Run_Command(40077, IDD_INJURY_CONTINGENCY, c.actions);
        EXPECT_EQ(Get_Setting(SETTING_INJURY_CONTINGENCY_WEEKS), c.after) << c.before;
    }
    Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS, 0);
    Headless_Dialog& fresh = Run_Command(40077, IDD_INJURY_CONTINGENCY, {});
    EXPECT_EQ(fresh.Get_Check(IDC_CONTINGENCY_STOP), 0);
    EXPECT_EQ(fresh.Get_Text(IDC_CONTINGENCY_WEEKS), "4");
    EXPECT_FALSE(fresh.Is_Enabled(IDC_CONTINGENCY_WEEKS));
    EXPECT_EQ(Get_Setting(SETTING_INJURY_CONTINGENCY_WEEKS), -4) << "stored on opening";
}

TEST_F(SmallDialogsTest, DatabaseNotesAreStoredOnlyByDone) {
    Set_Database_Notes("Old notes");
    Headless_Dialog& shown =
        Run_Command(40087, IDD_DATABASE_NOTES, {User_Type_Text(IDC_DATABASE_NOTES, "New")});
    EXPECT_EQ(shown.Get_Text(IDC_DATABASE_NOTES), "New");
    // The operand of sizeof is not evaluated; it only gives the buffer the size of the stored
    // field, so the copy follows any change to that field.
    char notes[sizeof Universe().szNotes];
    Get_Database_Notes(notes);
    EXPECT_STREQ(notes, "Old notes") << "Escape keeps the notes";

    // The box takes 500 characters; 499 and the terminator are stored.
    Headless_Dialog& typed =
        Run_Command(40087, IDD_DATABASE_NOTES,
                    {User_Type_Text(IDC_DATABASE_NOTES, std::string(600, 'n')), User_Click(ID_OK_BUTTON)});
    // 600 characters exceed both limits, so the two checks tell them apart: the box cuts at 500,
    // the stored field at 499.
    EXPECT_EQ(typed.Get_Text(IDC_DATABASE_NOTES).size(), 500u);
    Get_Database_Notes(notes);
    EXPECT_EQ(std::string(notes), std::string(499, 'n'));
}

TEST_F(SmallDialogsTest, OtherTeamMakesOnlyAHumanTeamTheActiveOne) {
    Team_Block(5).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Team_Block(2).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    const struct {
        std::vector<DIALOG_ACTION> actions;
        int32_t shown;
        int32_t active;
    } CASES[] = {
        {{User_Select_Row(IDC_TEAM_LIST, 2), User_Click(ID_OK_BUTTON)}, 2, 0}, // computer team: viewed only
        {{User_Double_Click_Row(IDC_TEAM_LIST, 5)}, 5, 5},
        {{User_Select_Row(IDC_TEAM_LIST, 3), User_Click(ID_CANCEL_BUTTON)}, 0, 0},
    };
    // Both settings start a case at 0, so a 0 afterwards means the dialog left them alone. A
    // double click on team 5 selects and confirms at once.
    for (const auto& c : CASES) {
        Set_Setting(SETTING_SHOWN_TEAM, 0);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
        Headless_Dialog& d = Run_Command(40040, IDD_OTHER_TEAM, c.actions);
        EXPECT_EQ(d.List_Count(IDC_TEAM_LIST), 8);
        EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), c.shown);
        EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), c.active);
    }
}

TEST_F(SmallDialogsTest, OtherTeamDrawsItsRowsAsTheTeamSelectors) {
    Set_Setting(SETTING_SHOWN_TEAM, 1);
    std::vector<DRAW_CALL> texts;
    std::string label;
    // A callback takes the place of an action list because the row text and the drawing are taken
    // from the open dialog. Its references to locals stay valid, as the command returns after the
    // dialog has ended.
    P().Script_Dialog(IDD_OTHER_TEAM, [&](Headless_Dialog& d) {
        label = d.List_Get_Text(IDC_TEAM_LIST, 0);
        for (const DRAW_CALL& call : d.Draw_Control(IDC_TEAM_LIST))
            if (call.kind == DRAW_TEXT) texts.push_back(call);
    });
    Main_Window_Command(40040);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].text, " " + label);
    EXPECT_EQ(texts[0].nFont, DIALOG_FONT) << "the dialog's font, not a page font that grows with the window";
    EXPECT_EQ(texts[0].colour, BLACK);
    EXPECT_EQ(texts[1].colour, WHITE) << "the viewed team is selected";
}

TEST_F(SmallDialogsTest, AboutShowsTheVersionAndStaysOpenForTheWebSite) {
    Headless_Dialog& d = Run_Command(40017, IDD_ABOUT, {User_Click(IDC_ABOUT_ONLINE)});
    EXPECT_EQ(d.Caption(), "About Football Brixo 2003");
    EXPECT_EQ(d.Get_Text(IDC_ABOUT_VERSION), "Football Brixo 2003 (Version 2.1.9.8)");
    // The script holds no Cancel; this result comes from the close at the script's end, so the
    // click itself did not end the dialog.
    EXPECT_EQ(d.Result(), ID_CANCEL_BUTTON) << "the web site kept it open until the script ended";
    EXPECT_EQ(P().openedTargets, std::vector<std::string>{WEB_SITE});
    EXPECT_TRUE(d.Has_Control(IDC_ABOUT_CREDITS));
    EXPECT_FALSE(d.Is_Visible(IDC_ABOUT_CREDITS)) << "the credits button is hidden";
}

TEST_F(SmallDialogsTest, TheHallGrowsTallerWithItsListAndKeepsItsSizeForTheRun) {
    // The first opening supplies the measurements, so the test holds no fixed pixel sizes and
    // works with whatever height an earlier test left.
    Headless_Dialog& first = Run_Command(40042, IDD_HALL_OF_FAME, {});
    const Rect client = first.Client_Rect();
    const Rect list = first.Control_Rect(IDC_HALL_OF_FAME_LIST);
    const Rect ok = first.Control_Rect(ID_OK_BUTTON);
    Headless_Dialog& taller =
        Run_Command(40042, IDD_HALL_OF_FAME, {User_Resize(client.Width() + 50, client.Height() + 120)});
    // The extra 50 of width is refused and the extra 120 of height accepted. The list takes up all
    // of it, and the OK button moves down by the same amount.
    EXPECT_EQ(taller.Client_Rect().Width(), client.Width()) << "only taller";
    EXPECT_EQ(taller.Client_Rect().Height(), client.Height() + 120);
    EXPECT_EQ(taller.Control_Rect(IDC_HALL_OF_FAME_LIST).Height(), list.Height() + 120);
    EXPECT_EQ(taller.Control_Rect(ID_OK_BUTTON).top, ok.top + 120);
    Headless_Dialog& again = Run_Command(40042, IDD_HALL_OF_FAME, {});
    EXPECT_EQ(again.Client_Rect().Height(), client.Height() + 120) << "the size the user gave it";
    EXPECT_EQ(again.Control_Rect(IDC_HALL_OF_FAME_SCOUTING).top,
              taller.Control_Rect(IDC_HALL_OF_FAME_SCOUTING).top);
}

TEST_F(SmallDialogsTest, TheHallListsPlayersFromTheSeasonAfterTheirInduction) {
    const int32_t year = Get_Season_Year();
    Set_Last_Name(0, 0, "Older");
    Set_First_Name(0, 0, "Al");
    Induct_Into_Hall_Of_Fame(0, 0, 90);
    // In a hall record this field holds the year of induction. Setting it by hand puts one player
    // a season back and the other in the current one.
    Set_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_1, year - 1);
    Induct_Into_Hall_Of_Fame(0, 1, 90); // this season's inductee
    Set_Vital_Stat(HALL_OF_FAME, 1, VS_DEVELOPMENT_1, year);
    // Without this a failed induction would look the same as a player held back by his year.
    ASSERT_TRUE(Player_Exists(HALL_OF_FAME, 1));

    Headless_Dialog& d = Run_Command(40042, IDD_HALL_OF_FAME, {});
    ASSERT_EQ(d.List_Count(IDC_HALL_OF_FAME_LIST), 1);
    char position[16];
    // The position is padded on the left to five characters, so a two-letter one gets three
    // spaces.
    Position_Abbreviation(Get_Vital_Stat(HALL_OF_FAME, 0, VS_POSITION), position, sizeof position);
    EXPECT_EQ(d.List_Get_Text(IDC_HALL_OF_FAME_LIST, 0),
              "Al Older\t" + std::string(5 - std::string(position).size(), ' ') + position + "\t" +
                  std::to_string(year - 1) + "\t90%\t");
    EXPECT_EQ(d.Tab_Stops(IDC_HALL_OF_FAME_LIST), (std::vector<int16_t>{96, 128, 160}));
    EXPECT_FALSE(d.Is_Enabled(IDC_HALL_OF_FAME_SCOUTING));

    // A season later he is listed; the report opens at the row's slot and the
    // list keeps its selection.
    Set_Setting(SETTING_SEASON_INDEX, Get_Setting(SETTING_SEASON_INDEX) + 1);
    P().messages.clear();
    // Run_Command doesn't fit here, as it expects the last dialog to be the one the command
    // opened. The scouting report opens after the hall, which makes the hall the last but one.
    P().Script_Dialog(IDD_HALL_OF_FAME,
                      {User_Select_Row(IDC_HALL_OF_FAME_LIST, 1), User_Click(IDC_HALL_OF_FAME_SCOUTING)});
    Main_Window_Command(40042);
    ASSERT_GE(P().dialogs.size(), 2u);
    Headless_Dialog& next = *P().dialogs[P().dialogs.size() - 2];
    ASSERT_EQ(next.Dialog_Id(), IDD_HALL_OF_FAME);
    EXPECT_EQ(P().Last_Dialog()->Dialog_Id(), IDD_SCOUTING_REPORT);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), HALL_OF_FAME);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 1);
    EXPECT_TRUE(P().messages.empty());
    EXPECT_EQ(next.List_Count(IDC_HALL_OF_FAME_LIST), 2);
    EXPECT_EQ(next.List_Get_Selection(IDC_HALL_OF_FAME_LIST), 1);
    EXPECT_TRUE(next.Is_Enabled(IDC_HALL_OF_FAME_SCOUTING));
}

} // namespace
