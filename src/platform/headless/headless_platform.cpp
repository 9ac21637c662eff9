/*
 * Stands in for the desktop by recording what the game asks for and feeding it prepared input.
 * Answers and dialog scripts are queued beforehand; Message_Box and Run_Dialog take the next
 * fitting one when the game asks, and fall back to a default when none is left. Window input
 * reaches the game through the handler given to Create_Main_Window and is dropped once Quit has
 * cleared it. The menu is a flat list in which a popup entry and its end entry enclose a submenu.
 */
#include "platform/headless/headless_platform.h"

#include "platform/page.h"
#include "platform/picture.h"

#include <cstdio>

namespace {

// The labels are copied into strings, so the menu does not depend on the caller's array
// afterwards; a null label becomes an empty one.
std::vector<HEADLESS_MENU_ITEM> Copy_Menu(std::span<const MENU_ITEM> items) {
    std::vector<HEADLESS_MENU_ITEM> copy;
    for (const MENU_ITEM& item : items)
        copy.push_back({item.kind, item.label ? item.label : "", item.command});
    return copy;
}

// NAMES is indexed by action.kind, so its order must match the KIND enumeration and a new kind
// needs a name here. Selecting row 3 of list 1132 in dialog 12 gives "dialog 12: select row 1132
// (3)".
std::string Describe(int32_t idDialog, const DIALOG_ACTION& action) {
    static constexpr const char* NAMES[] = {"click",  "select row", "double-click row", "type", "spin",
                                            "resize", "cancel"};
    char text[128];
    std::snprintf(text, sizeof text, "dialog %d: %s %d (%d)", idDialog, NAMES[action.kind], action.id,
                  action.value);
    return text;
}

} // namespace

int Headless_Platform::Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                                   MESSAGE_ICON) {
    messages.push_back({title, text, buttons});
    if (m_bEcho) std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    // A queued answer is returned as it is, without a check that the box has such a button.
    if (!m_Answers.empty()) {
        int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    // Unscripted, the preselected button is pressed.
    if (buttons == MB_NO_YES) return ID_NO;
    return (buttons == MB_YES_NO || buttons == MB_YES_NO_CANCEL) ? ID_YES : ID_OK;
}

void Headless_Platform::Progress_Opened(const std::string& caption, int32_t) {
    progressCaptions.push_back(caption);
    ++progressOpen;
}

void Headless_Platform::Progress_Changed(const std::string& label, int32_t) {
    progressLabels.push_back(label);
}

void Headless_Platform::Progress_Closed() {
    if (progressOpen > 0) --progressOpen;
}

// Messages posted while this runs land in the emptied m_Posted and wait for the next drain.
void Headless_Platform::Drain_Messages() {
    // Only what was posted before this call, so a handler that posts again
    // cannot keep the drain going for ever.
    std::deque<int32_t> pending;
    pending.swap(m_Posted);
    for (int32_t message : pending) {
        // The handler is tested for every message because one of them may lead to Quit, which
        // clears it; the rest are then discarded.
        if (m_pHandler) m_pHandler->Posted_Message(message);
    }
}

int64_t Headless_Platform::Seconds_Since_1970() {
    // A clock of 0 means that none is set, and the real time is used.
    return m_Clock ? m_Clock : Platform_Backend::Seconds_Since_1970();
}

void Headless_Platform::Script_Dialog(int32_t idDialog, std::function<void(Headless_Dialog&)> script) {
    m_DialogScripts.push_back({idDialog, std::move(script)});
}

// Turns the list into a function for the other overload. A refused action is noted and the next
// one still runs, so control actions left over after the dialog has ended are reported as refused
// as well.
void Headless_Platform::Script_Dialog(int32_t idDialog, std::vector<DIALOG_ACTION> actions) {
    Script_Dialog(idDialog, [this, idDialog, actions = std::move(actions)](Headless_Dialog& dialog) {
        for (const DIALOG_ACTION& action : actions) {
            bool bDone = true;
            switch (action.kind) {
            case DIALOG_ACTION::CLICK:
                bDone = dialog.Click(action.id);
                break;
            case DIALOG_ACTION::SELECT_ROW:
                bDone = dialog.Select_Row(action.id, action.value);
                break;
            case DIALOG_ACTION::DOUBLE_CLICK_ROW:
                bDone = dialog.Double_Click_Row(action.id, action.value);
                break;
            case DIALOG_ACTION::TYPE_TEXT:
                bDone = dialog.Type_Text(action.id, action.text);
                break;
            case DIALOG_ACTION::SPIN:
                bDone = dialog.Spin(action.id, action.value);
                break;
            case DIALOG_ACTION::RESIZE:
                // A resize carries the width in id and the height in value.
                bDone = dialog.Resize(action.id, action.value);
                break;
            case DIALOG_ACTION::CANCEL:
                dialog.Cancel();
                break;
            }
            if (!bDone) refusedActions.push_back(Describe(idDialog, action));
        }
    });
}

// Runs a dialog from start to end within this call, as no real user can act later. A dialog opened
// from another one is centred over it, otherwise over the main window. The object stays in dialogs
// after closing so that its final state can be read.
int Headless_Platform::Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                                  intptr_t initParam) {
    const Rect owner = m_OpenDialogs.empty() ? windowRect : m_OpenDialogs.back()->Window_Rect();
    dialogs.push_back(std::make_unique<Headless_Dialog>(dialogTemplate, handler, owner, workArea));
    // The reference survives nested dialogs, because dialogs holds pointers and only those move
    // when it grows.
    Headless_Dialog& dialog = *dialogs.back();
    m_OpenDialogs.push_back(&dialog);
    dialog.Start(initParam);
    std::function<void(Headless_Dialog&)> script;
    for (auto it = m_DialogScripts.begin(); it != m_DialogScripts.end(); ++it) {
        if (it->idDialog == dialogTemplate.id) {
            // The script is taken out of the queue before it runs, so a nested dialog of the same
            // number gets the next one, and scripts queued meanwhile cannot disturb this search.
            // It is used up even if Start has already ended the dialog.
            script = std::move(it->script);
            m_DialogScripts.erase(it);
            break;
        }
    }
    if (script && !dialog.Ended()) script(dialog);
    // Cancel lets the handler react as it would to a user; End then forces the close if the
    // handler kept the dialog open.
    if (!dialog.Ended()) dialog.Cancel();
    if (!dialog.Ended()) dialog.End(ID_CANCEL_BUTTON);
    // The handler belongs to the caller and may be gone while the dialog is still kept for
    // reading.
    dialog.Detach_Handler();
    m_OpenDialogs.pop_back();
    return dialog.Result();
}

bool Headless_Platform::Create_Main_Window(const MAIN_WINDOW_SETUP& setup) {
    bWindowCreated = true;
    windowTitle = setup.title ? setup.title : "";
    menu = Copy_Menu(setup.menu);
    accelerators.assign(setup.accelerators.begin(), setup.accelerators.end());
    placement = setup.placement;
    // Without a placement the window keeps the rectangle it had.
    if (placement) windowRect = *placement;
    m_pHandler = setup.pHandler;
    bQuit = false;
    return true;
}

// Does not wait for input: it delivers what is pending once and returns.
int Headless_Platform::Run_Main_Loop() {
    Drain_Messages();
    return exitCode;
}

void Headless_Platform::Quit(int nExitCode) {
    bQuit = true;
    exitCode = nExitCode;
    bWindowCreated = false;
    // From here on menu commands, keys, mouse events and messages no longer reach the game.
    m_pHandler = nullptr;
}

void Headless_Platform::Set_Menu_Item_Label(int32_t command, std::string_view label) {
    for (HEADLESS_MENU_ITEM& item : menu) {
        if (item.kind == MENU_COMMAND && item.command == command) item.label = label;
    }
}

// Counts only top-level popups, since seen is raised only at depth 0; nested ones just change the
// depth. Returns menu.size() when there is no popup at that position.
std::size_t Headless_Platform::Submenu_Start(int position) const {
    int depth = 0;
    int seen = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].kind == MENU_POPUP) {
            if (depth == 0 && seen++ == position) return i;
            ++depth;
        } else if (menu[i].kind == MENU_END) {
            --depth;
        }
    }
    return menu.size();
}

void Headless_Platform::Replace_Submenu(int position, std::span<const MENU_ITEM> items) {
    const std::size_t start = Submenu_Start(position);
    if (start == menu.size()) return;
    std::size_t end = start + 1;
    // Finds the end entry that matches the popup, stepping over nested submenus. For popup, A, B,
    // end the start is 0 and end is 3, so only A and B are replaced and the enclosing pair stays.
    for (int depth = 1; end < menu.size(); ++end) {
        if (menu[end].kind == MENU_POPUP) ++depth;
        if (menu[end].kind == MENU_END && --depth == 0) break;
    }
    menu.erase(menu.begin() + static_cast<std::ptrdiff_t>(start + 1),
               menu.begin() + static_cast<std::ptrdiff_t>(end));
    const std::vector<HEADLESS_MENU_ITEM> copy = Copy_Menu(items);
    menu.insert(menu.begin() + static_cast<std::ptrdiff_t>(start + 1), copy.begin(), copy.end());
}

std::string Headless_Platform::Menu_Label(int32_t command) const {
    for (const HEADLESS_MENU_ITEM& item : menu) {
        if (item.kind == MENU_COMMAND && item.command == command) return item.label;
    }
    return {};
}

std::vector<std::string> Headless_Platform::Submenu_Labels(int position) const {
    std::vector<std::string> labels;
    std::size_t i = Submenu_Start(position);
    int depth = 0;
    // Starts after the popup entry; for an unknown position i is already past the menu and the
    // list stays empty. A nested popup gives its own label but not its items, and the end entry
    // met at depth 0 closes the submenu.
    for (++i; i < menu.size(); ++i) {
        const HEADLESS_MENU_ITEM& item = menu[i];
        if (item.kind == MENU_END) {
            if (depth-- == 0) break;
            continue;
        }
        if (depth == 0) labels.push_back(item.kind == MENU_SEPARATOR ? "-" : item.label);
        if (item.kind == MENU_POPUP) ++depth;
    }
    return labels;
}

Draw_Context* Headless_Platform::Create_Back_Buffer_Surface(int32_t width, int32_t height) {
    // The platform owns the surface, and a new one destroys the last, so earlier pointers become
    // invalid.
    m_pBackBuffer = std::make_unique<Recording_Context>(width, height);
    return m_pBackBuffer.get();
}

void Headless_Platform::Set_Dialog_Background(std::optional<Colour> colour, const Picture* pPattern) {
    dialogBackground = colour;
    bDialogPattern = pPattern != nullptr;
}

int Headless_Platform::Play_Sound_File(const std::filesystem::path& path) {
    soundsPlayed.push_back(path.string());
    return 1;
}

int Headless_Platform::Play_Video_Fullscreen(const std::filesystem::path& path) {
    videosPlayed.push_back(path.string());
    std::error_code ec;
    // The error code overload reports a missing or unreadable path as 0 instead of throwing.
    return std::filesystem::is_regular_file(path, ec) ? 1 : 0;
}

bool Headless_Platform::Open_With_Desktop(const std::string& target) {
    openedTargets.push_back(target);
    return bDesktopOpens;
}

bool Headless_Platform::Choose_Menu_Command(int32_t command) {
    // An empty label counts as not found, so a command without a label cannot be chosen.
    if (!m_pHandler || Menu_Label(command).empty()) return false;
    m_pHandler->Command(command);
    return true;
}

bool Headless_Platform::Press_Accelerator(int32_t key, uint8_t modifiers) {
    if (!m_pHandler) return false;
    for (const ACCELERATOR& a : accelerators) {
        // The modifiers must match exactly; an extra key held down finds no accelerator.
        if (a.key == key && a.modifiers == modifiers) {
            m_pHandler->Command(a.command);
            return true;
        }
    }
    return false;
}

void Headless_Platform::Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY) {
    if (m_pHandler) m_pHandler->Mouse(event, clientX, clientY);
}

void Headless_Platform::Resize_Window(const Rect& outer, int32_t clientWidth, int32_t clientHeight) {
    windowRect = outer;
    Set_Client_Size(clientWidth, clientHeight);
    // The handler is told last, so it sees both the new rectangle and the new client size.
    if (m_pHandler) m_pHandler->Size_Changed();
}

void Headless_Platform::Close_Window() {
    // The handler may refuse by returning false, and the window then stays open.
    if (m_pHandler && m_pHandler->Close_Requested()) Quit(0);
}

Recording_Context Headless_Platform::Paint_Window() {
    Recording_Context window(Client_Width(), Client_Height());
    if (m_pHandler) m_pHandler->Paint(window);
    return window;
}

// Must not be called while a dialog is running, as it destroys the dialogs that Run_Dialog still
// refers to.
void Headless_Platform::Clear() {
    messages.clear();
    progressCaptions.clear();
    progressLabels.clear();
    progressOpen = 0;
    dialogs.clear();
    refusedActions.clear();
    bWindowCreated = false;
    placement.reset();
    windowTitle.clear();
    menu.clear();
    accelerators.clear();
    windowRect = {0, 0, PAGE_WIDTH, PAGE_HEIGHT};
    workArea = DEFAULT_WORK_AREA;
    windowState = WINDOW_NORMAL;
    cursor = 0;
    invalidated.clear();
    flashes = 0;
    fontChanges = 0;
    bQuit = false;
    exitCode = 0;
    dialogBackground.reset();
    bDialogPattern = false;
    soundsPlayed.clear();
    videosPlayed.clear();
    openedTargets.clear();
    folderChoices.clear();
    bDesktopOpens = true;
    textWindows.clear();
    m_Answers.clear();
    m_Folders.clear();
    m_DialogScripts.clear();
    m_Posted.clear();
    m_pHandler = nullptr;
    Set_Client_Size(PAGE_WIDTH, PAGE_HEIGHT);
}
