/*
 * Lets the user name and write a saved game, and asks on leaving a game whether to save it first.
 * Save_Game_Dialog refuses while a simulation runs; otherwise it opens the dialog, whose handler
 * checks the name, asks before overwriting, closes and then writes. The outcome of the write
 * reaches the caller through g_bSaved, because the dialog's result tells only which button closed
 * it. Confirm_Leave_Game returns 1 when leaving may go on and 0 when an answer, or a save that did
 * not succeed, holds it back.
 */
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/game_state.h"
#include "game/saved_games.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/navigation.h"

#include <system_error>

namespace {

// Whether the last Save Game screen wrote the game (it closes before writing).
bool g_bSaved = false;

constexpr CONTROL_TEMPLATE SAVE_GAME_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1092, 7, 7, 206, 10, "Save the game as:"},
    {CTL_EDIT, IDC_SAVE_NAME, 7, 19, 206, 13, ""},
    {CTL_STATIC_TEXT, IDC_SAVE_DESCRIPTION, 7, 37, 206, 10, "", STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 49, 54, 50, 14, "OK", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 106, 54, 50, 14, "Cancel"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 163, 54, 50, 14, "Help"},
};

class Save_Game_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        char name[sizeof Universe().szSavedGameName];
        Get_Saved_Game_Name(name);
        dialog.Set_Text_Limit(IDC_SAVE_NAME, static_cast<int32_t>(MAX_SAVE_NAME));
        dialog.Set_Text(IDC_SAVE_NAME, name);
        char description[256];
        Describe_Game(description, sizeof description);
        dialog.Set_Text(IDC_SAVE_DESCRIPTION, description);
        dialog.Set_Focus(IDC_SAVE_NAME);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == ID_HELP_BUTTON) {
            Show_Help(IDD_SAVE_GAME);
            return true;
        }
        if (idControl != ID_OK_BUTTON) return false;
        const std::string name = dialog.Get_Text(IDC_SAVE_NAME);
        // A refused name leaves the dialog open, because End is not reached; the user can correct
        // the text in place.
        if (!Valid_Save_Name(name)) {
            Save_Game_As(name); // explains what a name may hold
            return true;
        }
        // With an error code, exists() reports false instead of throwing when the path cannot be
        // examined; the write is then tried without a question.
        std::error_code ec;
        if (std::filesystem::exists(Game_Path(name + SAVED_GAME_EXTENSION), ec) &&
            Ask_Question("Filename in use", MB_OK_CANCEL,
                         "A saved game with that name already exists. Overwrite?") != ID_OK) {
            return true;
        }
        // The name was copied out of the edit box above, so it outlives the closed dialog.
        dialog.End(ID_OK_BUTTON);
        const int result = Save_Game_As(name);
        g_bSaved = result == SAVE_OK;
        if (result == SAVE_CANNOT_CREATE) {
            Show_Message(
                "File Open Error",
                "%s was unable to save a game with that file name. It may contain some invalid characters.",
                PRODUCT_NAME);
        } else if (result == SAVE_CANNOT_WRITE) {
            Show_Message(
                "File Write Error",
                "%s was unable to write the saved game file, probably because of low hard drive space. "
                "You can use the 'Resume' dialog to erase old saved game files.",
                PRODUCT_NAME);
        }
        return true;
    }
};

const DIALOG_TEMPLATE SAVE_GAME_TEMPLATE = {IDD_SAVE_GAME, "Save Game", 220, 75, SAVE_GAME_CONTROLS};

} // namespace

const DIALOG_ENTRY SAVE_GAME_DIALOG = {IDD_SAVE_GAME, &SAVE_GAME_TEMPLATE, Make_Handler<Save_Game_Handler>};

int Save_Game_Dialog() {
    if (Simulation_Running()) {
        Show_Message("Save Game",
                     "Can't save game data while playing games. Please try again once this day is "
                     "completed.");
        return 0;
    }
    g_bSaved = false;
    // Both conditions are needed: OK closes the dialog before the write, so a write that fails
    // still ends with ID_OK_BUTTON, but g_bSaved is false and the result is 0.
    return Do_Dialog_Simple(IDD_SAVE_GAME) == ID_OK_BUTTON && g_bSaved ? 1 : 0;
}

int Confirm_Leave_Game() {
    if (Get_Setting(SETTING_RATING_WARNING) != 0 &&
        Ask_Question(
            "Brixo Rating Warning", MB_YES_NO,
            "Leaving this game and resuming it later will invalidate your Brixo Rating. Leave anyway?") !=
            ID_YES) {
        return 0;
    }
    // A draft in progress is not written here: every save writes it with its
    // game, and one written now could hold picks the saved game does not.
    if (!Universe_Changed_Since_Save()) return 1;
    // Yes passes on the result of the save: if the user cancels that dialog or the write fails, 0
    // comes back and the game with its unsaved changes stays open.
    switch (
        Ask_Question("Game Not Saved", MB_YES_NO_CANCEL, "Save changes to current game since last save?")) {
    case ID_NO:
        return 1;
    case ID_YES:
        return Save_Game_Dialog();
    default:
        return 0;
    }
}
