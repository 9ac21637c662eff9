// The headless back end: records every message, progress step, dialog,
// window change and sound, and answers questions and dialogs from a script
// (tests) or with a default (the command line).
#pragma once

#include "platform/headless/headless_dialog.h"
#include "platform/headless/recording_context.h"
#include "platform/main_window.h"
#include "platform/platform.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Recorded_Message {
    std::string title;
    std::string text;
    MESSAGE_BUTTONS buttons;
};

struct Recorded_Text_Window {
    std::string title;
    std::string text;
    int nFont;
};

// One user action on a dialog, for scripted sequences.
struct DIALOG_ACTION {
    enum KIND { CLICK, SELECT_ROW, DOUBLE_CLICK_ROW, TYPE_TEXT, SPIN, RESIZE, CANCEL } kind;
    int32_t id = 0; // the control (RESIZE: the client width)
    int value = 0;  // row, spin steps or (RESIZE) the client height
    std::string text;
};
inline DIALOG_ACTION User_Click(int32_t id) {
    return {DIALOG_ACTION::CLICK, id, 0, {}};
}
inline DIALOG_ACTION User_Select_Row(int32_t id, int nRow) {
    return {DIALOG_ACTION::SELECT_ROW, id, nRow, {}};
}
inline DIALOG_ACTION User_Double_Click_Row(int32_t id, int nRow) {
    return {DIALOG_ACTION::DOUBLE_CLICK_ROW, id, nRow, {}};
}
inline DIALOG_ACTION User_Type_Text(int32_t id, std::string text) {
    return {DIALOG_ACTION::TYPE_TEXT, id, 0, std::move(text)};
}
inline DIALOG_ACTION User_Spin(int32_t id, int steps) {
    return {DIALOG_ACTION::SPIN, id, steps, {}};
}
inline DIALOG_ACTION User_Resize(int32_t width, int32_t height) {
    return {DIALOG_ACTION::RESIZE, width, height, {}};
}
inline DIALOG_ACTION User_Cancel() {
    return {DIALOG_ACTION::CANCEL, 0, 0, {}};
}

// A menu entry as the window holds it now.
struct HEADLESS_MENU_ITEM {
    MENU_ENTRY_KIND kind;
    std::string label;
    int32_t command;
};

// The screen's work area until a test sets another.
inline constexpr Rect DEFAULT_WORK_AREA{0, 0, 1280, 1024};

class Headless_Platform : public Platform_Backend {
  public:
    int Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                    MESSAGE_ICON icon) override;
    void Progress_Opened(const std::string& caption, int32_t maximum) override;
    void Progress_Changed(const std::string& label, int32_t position) override;
    void Progress_Closed() override;
    void Drain_Messages() override;
    int64_t Seconds_Since_1970() override;
    int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                   intptr_t initParam) override;
    bool Create_Main_Window(const MAIN_WINDOW_SETUP& setup) override;
    // Delivers what was posted and returns at once: the test is the user.
    int Run_Main_Loop() override;
    void Quit(int exitCode) override;
    void Set_Title(std::string_view title) override { windowTitle = title; }
    void Set_Menu_Item_Label(int32_t command, std::string_view label) override;
    void Replace_Submenu(int position, std::span<const MENU_ITEM> items) override;
    Rect Main_Window_Rect() override { return windowRect; }
    Rect Work_Area_Rect() override { return workArea; }
    WINDOW_PLACEMENT Main_Window_Placement() override { return {windowState, windowRect}; }
    void Invalidate(const Rect& clientRect) override { invalidated.push_back(clientRect); }
    void Set_Cursor(int kind) override { cursor = kind; }
    void Flash_If_Background() override { ++flashes; }
    void Post_Message(int32_t message) override { m_Posted.push_back(message); }
    Draw_Context* Create_Back_Buffer_Surface(int32_t width, int32_t height) override;
    void Destroy_Back_Buffer_Surface() override { m_pBackBuffer.reset(); }
    void Fonts_Changed() override { ++fontChanges; }
    void Set_Dialog_Background(std::optional<Colour> colour, const Picture* pPattern) override;
    int Play_Sound_File(const std::filesystem::path& path) override;
    int Play_Video_Fullscreen(const std::filesystem::path& path) override;
    bool Open_With_Desktop(const std::string& target) override;
    // Answers the next folder choice from the script; without one the user
    // cancels.
    std::optional<std::filesystem::path> Choose_Folder(const std::string& title,
                                                       const std::filesystem::path& start) override;
    void Show_Text_Window(const std::string& title, const std::string& text, int nFont) override {
        textWindows.push_back({title, text, nFont});
    }

    // --- Scripts.
    // Answers given to the next questions, in order; when the script is empty
    // a question is answered with its first button (OK or Yes).
    void Script_Answers(std::initializer_list<int> answers) { m_Answers.insert(m_Answers.end(), answers); }
    // What the user does in the next dialog of that number, run after the
    // handler's Init. A dialog still open afterwards is cancelled (and ended
    // with ID_CANCEL_BUTTON if its handler keeps it open); a dialog without a
    // script is cancelled at once.
    void Script_Dialog(int32_t idDialog, std::function<void(Headless_Dialog&)> script);
    void Script_Dialog(int32_t idDialog, std::vector<DIALOG_ACTION> actions);
    // The folders the user picks in the next folder choices, in order (none:
    // he cancels).
    void Script_Folders(std::initializer_list<std::optional<std::filesystem::path>> folders) {
        m_Folders.insert(m_Folders.end(), folders);
    }
    // A fixed clock for reproducible logs (0: the real clock).
    void Set_Clock(int64_t seconds) { m_Clock = seconds; }
    // When set, messages are also printed to standard error (the command line).
    void Set_Echo(bool bEcho) { m_bEcho = bEcho; }
    // Forgets everything recorded, scripted and the window (not the clock or
    // echo); the client is the page's size again.
    void Clear();

    // --- The user at the main window.
    // A menu command the menu holds now, or an accelerator key: false when none.
    bool Choose_Menu_Command(int32_t command);
    bool Press_Accelerator(int32_t key, uint8_t modifiers);
    void Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY);
    // The window was resized: outer rectangle and client size.
    void Resize_Window(const Rect& outer, int32_t clientWidth, int32_t clientHeight);
    // The close button: the handler may refuse.
    void Close_Window();
    // Paints the client area as the Qt back end would; what went straight
    // onto the window (the back buffer's calls are in Back_Buffer()).
    Recording_Context Paint_Window();

    // --- What was recorded.
    std::string Menu_Label(int32_t command) const;
    // The labels of the items of the top-level menu at a position ("-" for a separator).
    std::vector<std::string> Submenu_Labels(int position) const;
    Recording_Context* Back_Buffer() { return m_pBackBuffer.get(); }
    // Every dialog run, in opening order (its controls as it closed).
    Headless_Dialog* Last_Dialog() { return dialogs.empty() ? nullptr : dialogs.back().get(); }

    std::vector<Recorded_Message> messages;
    std::vector<std::string> progressCaptions;
    std::vector<std::string> progressLabels;
    int progressOpen = 0;
    std::vector<std::unique_ptr<Headless_Dialog>> dialogs;
    std::vector<std::string> refusedActions;
    bool bWindowCreated = false;
    std::optional<Rect> placement;
    std::string windowTitle;
    std::vector<HEADLESS_MENU_ITEM> menu;
    std::vector<ACCELERATOR> accelerators;
    Rect windowRect{0, 0, PAGE_WIDTH, PAGE_HEIGHT};
    Rect workArea = DEFAULT_WORK_AREA;
    WINDOW_SHOW_STATE windowState = WINDOW_NORMAL;
    int cursor = 0;
    std::vector<Rect> invalidated;
    int flashes = 0;
    int fontChanges = 0;
    bool bQuit = false;
    int exitCode = 0;
    std::optional<Colour> dialogBackground;
    bool bDialogPattern = false;
    std::vector<std::string> soundsPlayed;
    std::vector<std::string> videosPlayed;
    std::vector<std::string> openedTargets;
    struct FOLDER_CHOICE {
        std::string title;
        std::filesystem::path start;
    };
    std::vector<FOLDER_CHOICE> folderChoices;
    // False: the desktop has no program for what is opened (it is still recorded).
    bool bDesktopOpens = true;
    std::vector<Recorded_Text_Window> textWindows;

  private:
    struct DIALOG_SCRIPT {
        int32_t idDialog;
        std::function<void(Headless_Dialog&)> script;
    };
    std::size_t Submenu_Start(int position) const;

    std::deque<int> m_Answers;
    std::deque<std::optional<std::filesystem::path>> m_Folders;
    std::deque<DIALOG_SCRIPT> m_DialogScripts;
    std::vector<Headless_Dialog*> m_OpenDialogs; // the innermost last
    std::deque<int32_t> m_Posted;
    Main_Window_Handler* m_pHandler = nullptr;
    std::unique_ptr<Recording_Context> m_pBackBuffer;
    int64_t m_Clock = 0;
    bool m_bEcho = false;
};
