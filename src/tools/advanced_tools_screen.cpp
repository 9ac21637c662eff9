/*
 * Offers the league-wide tools in a dialog and runs the chosen one after it has closed. The
 * handler ends the dialog with the number of the button, Advanced_Tools receives that number and
 * starts the matching tool, and the import goes through a folder picker and reports its own
 * outcome. Only the team name editor can make the result true.
 */
#include "database/universe.h"
#include "game/stats_import.h"
#include "lifecycle/contract_tools.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "tools/tools_screens.h"
#include "ui/back_buffer.h"
#include "ui/help_pages.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr CONTROL_TEMPLATE ADVANCED_TOOLS_CONTROLS[] = {
    {CTL_PUSH_BUTTON, IDC_TOOL_IMPORT_STATS, 7, 7, 96, 14, "&Import Stats"},
    {CTL_STATIC_TEXT, 1410, 110, 7, 180, 20,
     "Replaces the league by one built from the statistics files of a folder.", STYLE_MULTILINE},
    {CTL_PUSH_BUTTON, IDC_TOOL_RECALCULATE_CONTRACTS, 7, 31, 96, 14, "&Recalculate Contracts"},
    {CTL_STATIC_TEXT, 1411, 110, 31, 180, 20,
     "Gives every player of the league a new contract on his demands.", STYLE_MULTILINE},
    {CTL_PUSH_BUTTON, IDC_TOOL_BALANCE_PAYROLLS, 7, 55, 96, 14, "&Balance Payrolls"},
    {CTL_STATIC_TEXT, 1412, 110, 55, 180, 20,
     "Scales every team's payroll to $67,545,000 and pays the difference in cash.", STYLE_MULTILINE},
    {CTL_PUSH_BUTTON, IDC_TOOL_TEAM_NAMES, 7, 79, 96, 14, "&Edit Default Team Names"},
    {CTL_STATIC_TEXT, 1413, 110, 79, 180, 20,
     "Renames the teams of the league database new games start from.", STYLE_MULTILINE},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 184, 106, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 240, 106, 50, 14, "&Done", STYLE_DEFAULT},
};

// Each tool button closes the dialog with its number; the tool runs once it
// has closed.
class Advanced_Tools_Handler : public Dialog_Handler {
  public:
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Other notifications from the controls are left unhandled.
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_TOOL_IMPORT_STATS:
        case IDC_TOOL_RECALCULATE_CONTRACTS:
        case IDC_TOOL_BALANCE_PAYROLLS:
        case IDC_TOOL_TEAM_NAMES:
            dialog.End(idControl);
            return true;
        // Help leaves the dialog open, so a tool can still be chosen afterwards.
        case ID_HELP_BUTTON:
            Show_Help(IDD_ADVANCED_TOOLS);
            return true;
        // The Done button is not handled here, and its number matches no tool in Advanced_Tools.
        default:
            return false;
        }
    }
};

const DIALOG_TEMPLATE ADVANCED_TOOLS_TEMPLATE = {IDD_ADVANCED_TOOLS, "Advanced Tools", 297, 127,
                                                 ADVANCED_TOOLS_CONTROLS};

// A league built from the statistics files of a folder the user picks,
// starting in the game folder's Import folder. Each file the folder lacks is
// told as it was left out; an import refused leaves the game as it was and
// says why; an imported league is shown on the Standings page.
void Import_Statistics_Database() {
    const std::optional<std::filesystem::path> folder =
        Platform().Choose_Folder("Import Stats", Stats_Import_Folder());
    // No folder means the choice was cancelled, and nothing has been touched yet.
    if (!folder) return;
    const STATS_IMPORT_RESULT result = Import_Stats(*folder);
    // The missing files are told before the outcome is looked at, so they appear for a refused
    // import as well as a successful one.
    for (const std::string& name : result.missingFiles) {
        Show_Message(
            "Read Error",
            "Unable to open %s. Please read the Help Files for a complete list of required files for the "
            "'Import Stats' feature.",
            (*folder / name).string().c_str());
    }
    if (!result.bImported) {
        Show_Message("Import Stats", "Nothing was imported; the league is as it was.\n\n%s",
                     result.error.c_str());
        return;
    }
    Show_Game(PAGE_STANDINGS);
}

} // namespace

// Ties the dialog number to its template and to the handler made for it; Advanced_Tools opens the
// dialog by this number.
const DIALOG_ENTRY ADVANCED_TOOLS_DIALOG = {IDD_ADVANCED_TOOLS, &ADVANCED_TOOLS_TEMPLATE,
                                            Make_Handler<Advanced_Tools_Handler>};

// True only if the user agreed to lose the current game and the name editor then returned true.
// The other tools, and closing without a choice, give false.
bool Advanced_Tools() {
    switch (Do_Dialog_Simple(IDD_ADVANCED_TOOLS)) {
    case IDC_TOOL_IMPORT_STATS:
        Import_Statistics_Database();
        return false;
    case IDC_TOOL_RECALCULATE_CONTRACTS:
        Recalculate_Contracts();
        // The tool changed the league under a window that is already drawn, so it is painted
        // again. The import instead ends by showing a page.
        Redraw_Main_Window();
        return false;
    case IDC_TOOL_BALANCE_PAYROLLS:
        Balance_Payrolls();
        Redraw_Main_Window();
        return false;
    case IDC_TOOL_TEAM_NAMES:
        // The order matters: the && keeps the editor from starting unless the question was
        // answered with OK.
        return Ask_Question("Erase Current Game?", MB_OK_CANCEL,
                            "This action will erase the currect game from memory. Proceed?") == ID_OK &&
               Edit_Database_Team_Names();
    default:
        return false;
    }
}
