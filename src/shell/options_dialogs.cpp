/*
 * Lets the user edit stored choices in two dialogs, the general options and the injury
 * contingency. Both load the controls on opening and store them on OK. The options live in two
 * places, the settings and the values reached through Get_Fame_Value. Check boxes that copy a
 * setting directly share one table for loading and storing, and the other three are handled one by
 * one, so a change to their loading needs the matching change in Store.
 */
#include "base/arithmetic.h"
#include "database/universe.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "ui/help_pages.h"

#include <cstdlib>

namespace {

constexpr CONTROL_TEMPLATE OPTIONS_CONTROLS[] = {
    {CTL_CHECK_BOX, IDC_OPTION_COMMISSIONER, 7, 7, 130, 10, "Commissioner Mode"},
    {CTL_CHECK_BOX, IDC_OPTION_COMPUTER_OFFERS, 7, 21, 130, 10, "Computer Offers Trades"},
    {CTL_CHECK_BOX, IDC_OPTION_SOUND, 7, 35, 130, 10, "Sound Effects"},
    {CTL_CHECK_BOX, IDC_OPTION_UPDATE_CHECK, 7, 49, 130, 10, "Check for Update on Start"},
    {CTL_CHECK_BOX, IDC_OPTION_AUTO_SAVE, 7, 63, 130, 10, "Enable Auto-Save"},
    {CTL_CHECK_BOX, IDC_OPTION_SEASON_END_MESSAGES, 7, 77, 130, 10, "Season-End Messages"},
    {CTL_GROUP_BOX, 1036, 7, 93, 130, 56, "Automatic Text Output"},
    {CTL_CHECK_BOX, IDC_OPTION_STANDINGS_REPORT, 15, 106, 110, 10, "Standings"},
    {CTL_CHECK_BOX, IDC_OPTION_AWARDS_REPORT, 15, 120, 110, 10, "Awards"},
    {CTL_CHECK_BOX, IDC_OPTION_FINANCES_REPORT, 15, 134, 110, 10, "Finances"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 145, 7, 50, 14, "&OK", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 145, 25, 50, 14, "&Help"},
};

// The check boxes that mirror a game setting as it stands.
struct SETTING_BOX {
    int32_t idControl;
    int setting;
};
// Init and Store both walk this table, so a new plain on/off option needs only its check box and a
// row here. It suits settings where a value other than 0 means ticked; one with the opposite sense
// would show the wrong way round.
constexpr SETTING_BOX SETTING_BOXES[] = {
    {IDC_OPTION_COMPUTER_OFFERS, SETTING_COMPUTER_OFFERS},
    {IDC_OPTION_SOUND, SETTING_SOUND},
    {IDC_OPTION_AUTO_SAVE, SETTING_AUTO_SAVE},
    {IDC_OPTION_STANDINGS_REPORT, SETTING_STANDINGS_REPORT},
    {IDC_OPTION_AWARDS_REPORT, SETTING_AWARDS_REPORT},
    {IDC_OPTION_FINANCES_REPORT, SETTING_FINANCES_REPORT},
};

class Options_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Loaded like the table's boxes but kept out of it, because Store passes this one to
        // Set_Commissioner_Mode and not to Set_Setting.
        dialog.Set_Check(IDC_OPTION_COMMISSIONER, Get_Setting(SETTING_COMMISSIONER) != 0);
        for (const SETTING_BOX& box : SETTING_BOXES)
            dialog.Set_Check(box.idControl, Get_Setting(box.setting) != 0);
        dialog.Set_Check(IDC_OPTION_UPDATE_CHECK, Get_Fame_Value(FAME_UPDATE_CHECKS) != UPDATE_CHECKS_OFF);
        // The setting has the opposite sense to its label: 0 means the messages are shown, so 0
        // ticks the box.
        dialog.Set_Check(IDC_OPTION_SEASON_END_MESSAGES, Get_Setting(SETTING_NO_SEASON_END_MESSAGES) == 0);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case ID_OK_BUTTON:
            // Must come before End, since the values are read from the dialog's own check boxes.
            Store(dialog);
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_OPTIONS);
            return true;
        case ID_CANCEL_BUTTON:
            return true; // only OK closes the dialog
        default:
            return false;
        }
    }

  private:
    static void Store(const Dialog& dialog) {
        Set_Commissioner_Mode(dialog.Get_Check(IDC_OPTION_COMMISSIONER));
        for (const SETTING_BOX& box : SETTING_BOXES)
            Set_Setting(box.setting, dialog.Get_Check(box.idControl));
        // Init shows any value except UPDATE_CHECKS_OFF as ticked, while a ticked box stores
        // exactly 0. OK therefore replaces such a value with 0 even if the box was not touched.
        Set_Fame_Value(FAME_UPDATE_CHECKS, dialog.Get_Check(IDC_OPTION_UPDATE_CHECK) ? 0 : UPDATE_CHECKS_OFF);
        // No check box stands for this value; it is set to 0 on each OK.
        Set_Fame_Value(FAME_NO_INTRO_VIDEO, 0);
        // Turned round again to match Init: a ticked box stores 0, an empty one 1.
        Set_Setting(SETTING_NO_SEASON_END_MESSAGES, dialog.Get_Check(IDC_OPTION_SEASON_END_MESSAGES) ? 0 : 1);
    }
};

constexpr CONTROL_TEMPLATE INJURY_CONTINGENCY_CONTROLS[] = {
    {CTL_CHECK_BOX, IDC_CONTINGENCY_STOP, 7, 7, 150, 10, "Stop play if one of my players is"},
    {CTL_STATIC_TEXT, 1023, 7, 23, 70, 10, "injured for at least"},
    {CTL_EDIT, IDC_CONTINGENCY_WEEKS, 80, 21, 24, 13, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, 1024, 108, 23, 40, 10, "weeks."},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 40, 42, 50, 14, "&OK", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 97, 42, 50, 14, "&Cancel"},
};

// The length is kept as a signed number of weeks: positive while the
// contingency is on, its negative while it is off.
constexpr int32_t DEFAULT_CONTINGENCY_WEEKS = 4;
// Three characters allow a typed length of at most 999 weeks.
constexpr int32_t CONTINGENCY_DIGITS = 3;

// The sign lets the length survive while the contingency is off. Six weeks switched off are stored
// as -6, and the next opening shows an empty check box with a disabled 6 beside it.
class Injury_Contingency_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        int32_t weeks = Get_Setting(SETTING_INJURY_CONTINGENCY_WEEKS);
        // 0 has no sign to tell on from off, so it is taken as not yet set and becomes -4: off,
        // with four weeks suggested. This is stored at once and remains even if the dialog is
        // cancelled.
        if (weeks == 0) {
            weeks = -DEFAULT_CONTINGENCY_WEEKS;
            Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS, weeks);
        }
        dialog.Set_Check(IDC_CONTINGENCY_STOP, weeks > 0);
        dialog.Set_Text_Limit(IDC_CONTINGENCY_WEEKS, CONTINGENCY_DIGITS);
        dialog.Set_Int(IDC_CONTINGENCY_WEEKS, std::abs(weeks));
        dialog.Enable(IDC_CONTINGENCY_WEEKS, weeks > 0);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == IDC_CONTINGENCY_STOP) {
            // Only the weeks field follows the tick here; the setting itself waits for OK.
            dialog.Enable(IDC_CONTINGENCY_WEEKS, dialog.Get_Check(IDC_CONTINGENCY_STOP) != 0);
            return true;
        }
        // Cancel is left unhandled, so it reaches no code here that stores the weeks.
        if (idControl != ID_OK_BUTTON) return false;
        // A text that is no number reads as 0, so it becomes one week too.
        const int32_t weeks = Max(dialog.Get_Int(IDC_CONTINGENCY_WEEKS), 1);
        // On or off is read from the enabled state of the weeks field, not from the check box.
        // Init and the check box branch keep the two equal, and disabling the field for another
        // reason would switch the contingency off. An entry of 6 gives 6 when enabled and -6 when
        // disabled. As the length is at least 1, OK does not store 0 and the default is not
        // brought back.
        Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS,
                    dialog.Is_Enabled(IDC_CONTINGENCY_WEEKS) ? weeks : -weeks);
        dialog.End(ID_OK_BUTTON);
        return true;
    }
};

const DIALOG_TEMPLATE OPTIONS_TEMPLATE = {IDD_OPTIONS, "Options", 202, 156, OPTIONS_CONTROLS};
const DIALOG_TEMPLATE INJURY_CONTINGENCY_TEMPLATE = {IDD_INJURY_CONTINGENCY, "Injury Contingency", 164, 63,
                                                     INJURY_CONTINGENCY_CONTROLS};

} // namespace

// The number here must equal the one callers pass to Do_Dialog, as the dispatcher compares only
// the entry's number, not the template's.
const DIALOG_ENTRY OPTIONS_DIALOG = {IDD_OPTIONS, &OPTIONS_TEMPLATE, Make_Handler<Options_Handler>};
const DIALOG_ENTRY INJURY_CONTINGENCY_DIALOG = {IDD_INJURY_CONTINGENCY, &INJURY_CONTINGENCY_TEMPLATE,
                                                Make_Handler<Injury_Contingency_Handler>};
