/*
 * Lists the saved games, describes the selected one and resumes or deletes it. The list box and
 * m_Games are kept in step: Fill rebuilds both in the same order, so a row number is an index into
 * the vector. Selecting a row only peeks into its file; the game in memory is replaced when the
 * user resumes. After a successful load the dialog is closed and Resume_Loaded_Game puts the
 * loaded game into play.
 */
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/game_state.h"
#include "game/saved_games.h"
#include "managers/trades.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "season/season_driver.h"
#include "ui/help_pages.h"
#include "ui/navigation.h"

#include <system_error>

namespace {

constexpr CONTROL_TEMPLATE RESUME_GAME_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1183, 7, 6, 130, 10, "Saved Games"},
    {CTL_LIST_BOX, IDC_SAVED_GAMES, 7, 18, 130, 112, ""},
    {CTL_STATIC_TEXT, IDC_RESUME_DESCRIPTION, 7, 134, 196, 10, "", STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 145, 18, 58, 14, "&Resume", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, IDC_DELETE_GAME, 145, 36, 58, 14, "&Delete"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 145, 54, 58, 14, "&Cancel"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 145, 72, 58, 14, "&Help"},
};

// The names in the list carry no extension, so each use of the file has to go through here.
std::string File_Name(const std::string& game) {
    return game + SAVED_GAME_EXTENSION;
}

class Resume_Game_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // With no saved games the user gets a message and the dialog ends as cancelled, which
        // makes Resume_Game_Dialog return false.
        if (!Fill(dialog, true)) {
            Show_Message("No games to resume", "There are no %s game files in the current directory.",
                         PRODUCT_NAME);
            dialog.End(ID_CANCEL_BUTTON);
        }
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        switch (idControl) {
        case IDC_SAVED_GAMES:
            if (nCode == NOTIFY_SELECTION_CHANGED) Describe_Selection(dialog);
            if (nCode == NOTIFY_DOUBLE_CLICKED) Resume(dialog);
            return true;
        case ID_OK_BUTTON:
            Resume(dialog);
            return true;
        case IDC_DELETE_GAME:
            Delete(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_RESUME_GAME);
            return true;
        default:
            return false;
        }
    }

  private:
    // Lists the saved games; false when there are none.
    bool Fill(Dialog& dialog, bool bPreselect) {
        m_Games = Find_Saved_Games();
        dialog.List_Clear(IDC_SAVED_GAMES);
        for (const SAVED_GAME_FILE& game : m_Games) dialog.List_Add(IDC_SAVED_GAMES, game.name);
        // The index into m_Games serves directly as the row number, since the rows were just added
        // in that order.
        if (bPreselect) dialog.List_Select(IDC_SAVED_GAMES, Latest_Saved_Game(m_Games));
        // Also needed when no row was preselected: after a deletion the line would otherwise go on
        // describing the deleted game.
        Describe_Selection(dialog);
        return !m_Games.empty();
    }

    // Gives null when the selected row is not an index into m_Games. The pointer leads into that
    // vector, so it is good only until Fill replaces the contents.
    const SAVED_GAME_FILE* Selected(const Dialog& dialog) const {
        const int row = dialog.List_Get_Selection(IDC_SAVED_GAMES);
        return row >= 0 && row < static_cast<int>(m_Games.size()) ? &m_Games[static_cast<std::size_t>(row)]
                                                                  : nullptr;
    }

    // The description line of the selected game, read from its file.
    void Describe_Selection(Dialog& dialog) {
        // Static, so one object is reused for every look and keeps the last file read; nothing in
        // it should be relied on after this call.
        static UNIVERSE s_Look;
        const SAVED_GAME_FILE* pGame = Selected(dialog);
        // Starts empty, so with no selection or a file that can't be read the description is
        // cleared.
        char text[256] = "";
        if (pGame && Peek_Universe_File(File_Name(pGame->name), s_Look)) {
            // Describe_Game takes no universe as an argument. The scope puts the peeked one in
            // force for it, and only up to the closing brace.
            Universe_Scope scope(s_Look);
            Describe_Game(text, sizeof text);
        }
        dialog.Set_Text(IDC_RESUME_DESCRIPTION, text);
    }

    // The load comes before End: when it fails, the dialog stays open and the user can choose
    // another game.
    void Resume(Dialog& dialog) {
        const SAVED_GAME_FILE* pGame = Selected(dialog);
        if (!pGame || !Load_Universe(File_Name(pGame->name))) return;
        dialog.End(ID_OK_BUTTON);
        Resume_Loaded_Game();
    }

    void Delete(Dialog& dialog) {
        const SAVED_GAME_FILE* pGame = Selected(dialog);
        if (!pGame) return;
        const std::string file = File_Name(pGame->name);
        if (Ask_Question("Confirm File Deletion", MB_YES_NO, "Are you sure you want to delete '%s'?",
                         file.c_str()) != ID_YES) {
            return;
        }
        std::error_code ec;
        // With the error code argument remove reports failure by its result and does not throw for
        // a file system error. It also returns false when the file no longer exists, so that case
        // brings the message too.
        if (!std::filesystem::remove(Game_Path(file), ec)) {
            Show_Message(
                "Couldn't delete file",
                "%s could not delete %s. You can delete it manually. If you have further problems you may "
                "need to re-install %s.",
                PRODUCT_NAME, file.c_str(), PRODUCT_NAME);
        }
        // Runs after a failure as well, so the list shows the files that are really there. No row
        // is preselected, and the dialog stays open even when the list has become empty.
        Fill(dialog, false);
    }

    // Element i belongs to row i of the list box.
    std::vector<SAVED_GAME_FILE> m_Games;
};

const DIALOG_TEMPLATE RESUME_GAME_TEMPLATE = {IDD_RESUME_GAME, "Resume Game", 210, 150, RESUME_GAME_CONTROLS};

} // namespace

const DIALOG_ENTRY RESUME_GAME_DIALOG = {IDD_RESUME_GAME, &RESUME_GAME_TEMPLATE,
                                         Make_Handler<Resume_Game_Handler>};

bool Resume_Game_Dialog() {
    return Do_Dialog_Simple(IDD_RESUME_GAME) == ID_OK_BUTTON;
}

void Resume_Loaded_Game() {
    Set_Game_In_Play(true);
    Set_Setting(SETTING_RATING_WARNING, 0);
    Show_Game(Get_Setting(SETTING_NEWS_PAGE));
    // Strictly before the deadline: a game resumed in the deadline week itself brings no offers.
    if (Get_Week() < TRADING_DEADLINE_WEEK) Offer_Computer_Trades_To_User();
}
