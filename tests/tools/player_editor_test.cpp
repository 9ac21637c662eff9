/*
 * Drives the player editing dialog with headless scripts and checks what ends up in the player's
 * record. A test queues a script, opens the dialog, and the script types, clicks and reads
 * controls while the dialog runs; checks after the call then look at the stored values. The view
 * settings choose the player and the statistics line to edit, and the editor writes them too, so a
 * test that moves or copies the player reads the slot from them again. Questions asked on the way
 * take their replies from a queue filled beforehand.
 */
#include "database/player_record.h"
#include "database/universe.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "tools/player_tools.h"
#include "ui/navigation.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int TEAM = 1;
constexpr int SLOT = 3; // a wide receiver

// Fixture with one known player under the editor: salary 900, which is in thousands, age 26, and
// the Predicted line selected. The tests compare against these starting values.
class PlayerEditorTest : public Main_Window_Test {
  protected:
    void SetUp() override {
        // The base set-up comes first because the settings and stats below are laid over what it
        // prepares.
        Main_Window_Test::SetUp();
        P().Clear();
        Set_Setting(SETTING_COMMISSIONER, 1);
        Set_Setting(SETTING_VIEW_TEAM, TEAM);
        Set_Setting(SETTING_VIEW_SLOT, SLOT);
        Set_Setting(SETTING_PLAYER_STAT_KIND, PREDICTED);
        Set_Vital_Stat(TEAM, SLOT, VS_SALARY, 900);
        Set_Vital_Stat(TEAM, SLOT, VS_AGE, 26);
    }
    // Queues the script before opening the dialog, because the dialog runs it and has ended by the
    // time the call returns. The result is the dialog's own: 1 after OK, 0 after Cancel or Delete.
    static int Edit(std::function<void(Headless_Dialog&)> script) {
        P().Script_Dialog(IDD_EDIT_PLAYER, std::move(script));
        return Do_Dialog_Simple(IDD_EDIT_PLAYER);
    }
    // Reads the fixed slot, so it has to be called before a test moves the player elsewhere.
    static int32_t Id() { return Get_Vital_Stat(TEAM, SLOT, VS_ID); }
};

TEST_F(PlayerEditorTest, DoneStoresWhatWasTypedAndEscapeNothing) {
    EXPECT_EQ(Edit([](Headless_Dialog& dialog) {
                  // The field shows dollars while the record holds thousands: 900 is displayed as
                  // 900000.
                  EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_SALARY)), "900000");
                  dialog.Type_Text(Player_Field_Control(PF_SALARY), "150000");
                  dialog.Type_Text(Player_Field_Control(PF_AGE), "27");
                  dialog.Cancel();
              }),
              0);
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_SALARY), 900);
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_AGE), 26);
    EXPECT_EQ(Edit([](Headless_Dialog& dialog) {
                  dialog.Type_Text(Player_Field_Control(PF_SALARY), "150000");
                  dialog.Type_Text(Player_Field_Control(PF_AGE), "27");
                  dialog.Type_Text(Player_Field_Control(PF_LAST_NAME), "Smithson");
                  dialog.Click(ID_OK_BUTTON);
              }),
              1);
    // The typed 150000 would be 150 in thousands, but 225 is stored: a salary that low is raised
    // to the minimum on the way in.
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_SALARY), 225);
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_AGE), 27);
    char name[PLAYER_NAME_SIZE];
    Get_Last_Name(TEAM, SLOT, name);
    EXPECT_STREQ(name, "Smithson");
    Edit([](Headless_Dialog& dialog) {
        dialog.Type_Text(Player_Field_Control(PF_SALARY), "1234567");
        // Refresh normalises the typed text before anything is confirmed: 1234567 turns into
        // 1235000, whole thousands, and OK then stores 1235.
        dialog.Click(IDC_PLAYER_REFRESH);
        EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_SALARY)), "1235000");
        dialog.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_SALARY), 1235);
}

TEST_F(PlayerEditorTest, TheStatisticsLineShowsItsCountersAndAHistoryRowItsYearAndTeam) {
    // The history entry has to exist before the editor opens, so that it appears as the fifth line
    // after the four fixed ones. Counter 10 gets 44 here and 51 in the Predicted line, which tells
    // the two apart on screen.
    const int32_t row = Open_History_Row(TEAM, SLOT, false);
    Set_History_Year(row, 2000);
    Set_History_Stat(row, 10, 44);
    Set_Season_Stat(TEAM, SLOT, PREDICTED, 10, 51);
    Edit([row](Headless_Dialog& dialog) {
        EXPECT_EQ(dialog.List_Count(IDC_PLAYER_STAT_LINE), 5);
        EXPECT_EQ(dialog.List_Get_Text(IDC_PLAYER_STAT_LINE, 2), "Career");
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_STAT_LINE), PREDICTED);
        EXPECT_EQ(dialog.Get_Text(IDC_PLAYER_COUNTER_LABEL_FIRST + 10), "Rcpt");
        EXPECT_EQ(dialog.Get_Text(Counter_Control(10)), "51");
        // The team list and Erase belong to history rows, so both are disabled while a fixed line
        // such as Predicted is selected.
        EXPECT_FALSE(dialog.Is_Enabled(IDC_PLAYER_HISTORY_TEAM));
        EXPECT_FALSE(dialog.Is_Enabled(IDC_PLAYER_ERASE));
        EXPECT_EQ(dialog.Get_Text(IDC_PLAYER_RATING_FIRST),
                  "Rushing: " + std::to_string(Get_Season_Stat(TEAM, SLOT, PREDICTED, 205)));
        dialog.Type_Text(Counter_Control(10), "60");
        dialog.Select_Row(IDC_PLAYER_STAT_LINE, FIRST_HISTORY_TYPE); // stores the Predicted line first
        EXPECT_EQ(dialog.List_Get_Text(IDC_PLAYER_STAT_LINE, FIRST_HISTORY_TYPE),
                  "2000 (" + dialog.List_Get_Text(IDC_PLAYER_HISTORY_TEAM, TEAM) + ")");
        EXPECT_EQ(dialog.Get_Text(Counter_Control(10)), "44");
        EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_HISTORY_YEAR)), "2000");
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_HISTORY_TEAM), TEAM);
        EXPECT_TRUE(dialog.Is_Enabled(IDC_PLAYER_ERASE));
        dialog.Select_Row(IDC_PLAYER_HISTORY_TEAM, 4);
        dialog.Click(ID_OK_BUTTON);
        // Checked inside the script, right after the click: OK has already written the new team to
        // the history row.
        EXPECT_EQ(Get_History_Team(row), 4);
    });
    EXPECT_EQ(Get_Season_Stat(TEAM, SLOT, PREDICTED, 10), 60);
    // The editor leaves its last selected line in the setting, so it no longer holds PREDICTED.
    EXPECT_EQ(Get_Setting(SETTING_PLAYER_STAT_KIND), FIRST_HISTORY_TYPE);
}

TEST_F(PlayerEditorTest, AddAndEraseWorkOnTheSelectedRow) {
    // One OK is queued to cover the confirmation in this add and erase sequence.
    P().Script_Answers({ID_OK});
    Edit([](Headless_Dialog& dialog) {
        dialog.Click(IDC_PLAYER_ADD);
        EXPECT_EQ(dialog.List_Count(IDC_PLAYER_STAT_LINE), 5);
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_STAT_LINE), FIRST_HISTORY_TYPE);
        EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_HISTORY_YEAR)), std::to_string(Get_Season_Year()));
        dialog.Click(IDC_PLAYER_ERASE);
        // Erasing the added row leaves the four fixed lines, and the selection falls back to
        // Predicted because the old index 4 no longer exists.
        EXPECT_EQ(dialog.List_Count(IDC_PLAYER_STAT_LINE), 4);
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_STAT_LINE), PREDICTED);
        dialog.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Count_History_Entries(TEAM, SLOT), 0);
}

TEST_F(PlayerEditorTest, APositionChangeAsksAndTheEditorFollowsThePlayer) {
    const int32_t id = Id();
    // Replies are used in order: the first position change is cancelled, the second accepted.
    P().Script_Answers({ID_CANCEL, ID_OK});
    Edit([](Headless_Dialog& dialog) {
        dialog.Select_Row(IDC_PLAYER_POSITION, POS_CB);
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_POSITION), POS_WR) << "Cancel puts the list back";
        dialog.Select_Row(IDC_PLAYER_POSITION, POS_CB);
        EXPECT_EQ(dialog.List_Get_Selection(IDC_PLAYER_POSITION), POS_CB);
        EXPECT_EQ(dialog.Get_Text(IDC_PLAYER_COUNTER_LABEL_FIRST + 2), "Tk");
        dialog.Type_Text(Player_Field_Control(PF_FIRST_NAME), "Corner");
        dialog.Click(ID_OK_BUTTON);
    });
    // A new position may put the player in another slot, so the slot is read back from the setting
    // and the ID proves it is still the same man. The first name typed after the change must have
    // reached him there.
    const int slot = Get_Setting(SETTING_VIEW_SLOT);
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_ID), id);
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_POSITION), POS_CB);
    char name[PLAYER_NAME_SIZE];
    Get_First_Name(TEAM, slot, name);
    EXPECT_STREQ(name, "Corner");
}

TEST_F(PlayerEditorTest, CopyReopensTheEditorOnTheCopyAndDeleteCloses) {
    const int players = Count_Players(TEAM);
    const int32_t id = Id();
    int editors = 0;
    // Two scripts are queued for the same dialog: the first serves the original player's editor,
    // the second the one that opens on the copy.
    P().Script_Dialog(IDD_EDIT_PLAYER, [&](Headless_Dialog& dialog) {
        ++editors;
        dialog.Type_Text(Player_Field_Control(PF_AGE), "33"); // not stored: the copy closes this editor
        dialog.Click(IDC_PLAYER_COPY);
        EXPECT_TRUE(dialog.Ended());
    });
    P().Script_Dialog(IDD_EDIT_PLAYER, [&](Headless_Dialog& dialog) {
        ++editors;
        EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_FIRST_NAME)), "New");
        EXPECT_EQ(dialog.Get_Text(Player_Field_Control(PF_LAST_NAME)), "Player");
        dialog.Click(ID_OK_BUTTON);
    });
    // A single call covers both editors and returns 1, the result of the OK in the second one.
    EXPECT_EQ(Do_Dialog_Simple(IDD_EDIT_PLAYER), 1);
    EXPECT_EQ(editors, 2);
    EXPECT_EQ(Count_Players(TEAM), players + 1);
    EXPECT_EQ(Get_Vital_Stat(TEAM, SLOT, VS_AGE), 26);
    const int copy = Get_Setting(SETTING_VIEW_SLOT);
    EXPECT_NE(Get_Vital_Stat(TEAM, copy, VS_ID), id);

    P().Script_Answers({ID_OK});
    // The view slot still points at the copy, so this opens the editor on him; deleting closes it
    // with 0 and the head count returns to its starting value.
    EXPECT_EQ(Edit([](Headless_Dialog& dialog) { dialog.Click(IDC_PLAYER_DELETE); }), 0);
    EXPECT_EQ(Count_Players(TEAM), players);
    EXPECT_EQ(P().messages.back().title, "Delete Player");
}

} // namespace
