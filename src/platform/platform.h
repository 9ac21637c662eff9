// The desktop services the game calls, behind one interface with two back
// ends: Qt for the game and a headless one for tests and the command line.
#pragma once

#include "platform/draw_context.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Dialog_Handler;
struct DIALOG_TEMPLATE;
struct MAIN_WINDOW_SETUP;
struct MENU_ITEM;
struct Picture;

// Message-box buttons and results, numbered as the screens' handlers expect.
// MB_NO_YES is Yes/No with No preselected, for questions whose safe answer is No.
enum MESSAGE_BUTTONS : int {
    MB_OK_ONLY = 0,
    MB_OK_CANCEL = 1,
    MB_YES_NO_CANCEL = 3,
    MB_YES_NO = 4,
    MB_NO_YES = 0x104,
};
enum MESSAGE_ICON : int { ICON_INFORMATION = 0, ICON_QUESTION = 1, ICON_WARNING = 2, ICON_ERROR = 3 };
enum MESSAGE_RESULT : int { ID_OK = 1, ID_CANCEL = 2, ID_YES = 6, ID_NO = 7 };

// How the main window is shown, and its outer rectangle when shown normally
// (also while it is minimised or maximised).
enum WINDOW_SHOW_STATE : int { WINDOW_NORMAL, WINDOW_MINIMISED, WINDOW_MAXIMISED };
struct WINDOW_PLACEMENT {
    WINDOW_SHOW_STATE state = WINDOW_NORMAL;
    Rect normal;
};

class Platform_Backend {
  public:
    virtual ~Platform_Backend() = default;

    // A modal message box; returns one of MESSAGE_RESULT.
    virtual int Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                            MESSAGE_ICON icon) = 0;

    // The progress window: opened with a caption, then shown with a label and
    // a bar position out of a maximum, then closed.
    virtual void Progress_Opened(const std::string& caption, int32_t maximum) = 0;
    virtual void Progress_Changed(const std::string& label, int32_t position) = 0;
    virtual void Progress_Closed() = 0;

    // Lets pending window messages through during long work.
    virtual void Drain_Messages() {}

    // Seconds since 1970 and milliseconds since the program started.
    virtual int64_t Seconds_Since_1970();
    virtual int64_t Milliseconds_Since_Start();

    // A modal dialog built from the template (platform/dialog.h: Run_Dialog).
    virtual int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                           intptr_t initParam) = 0;

    // The main window (platform/main_window.h). Run_Main_Loop serves it
    // until Quit, which closes it, and returns Quit's exit code.
    virtual bool Create_Main_Window(const MAIN_WINDOW_SETUP& setup) = 0;
    virtual int Run_Main_Loop() = 0;
    virtual void Quit(int exitCode) = 0;
    virtual void Set_Title(std::string_view title) = 0;
    // Relabels every menu item of the command.
    virtual void Set_Menu_Item_Label(int32_t command, std::string_view label) = 0;
    // Replaces the items of the top-level menu at a position (0 = first).
    virtual void Replace_Submenu(int position, std::span<const MENU_ITEM> items) = 0;
    // The window's outer rectangle on the screen.
    virtual Rect Main_Window_Rect() = 0;
    // The part of the screen that windows may cover (without task bars and
    // docks), where dialogs are kept.
    virtual Rect Work_Area_Rect() = 0;
    virtual WINDOW_PLACEMENT Main_Window_Placement() = 0;
    // Asks for a repaint of part of the client area (client pixels).
    virtual void Invalidate(const Rect& clientRect) = 0;
    virtual void Set_Cursor(int kind) = 0;
    // Flashes the main window when another program is in front.
    virtual void Flash_If_Background() = 0;
    // Delivers a message to Main_Window_Handler::Posted_Message from the loop.
    virtual void Post_Message(int32_t message) = 0;

    // The surface behind shell/back_buffer.h: made at a size, drawn between
    // Begin and End, copied to the window after each paint.
    virtual Draw_Context* Create_Back_Buffer_Surface(int32_t width, int32_t height) = 0;
    virtual void Destroy_Back_Buffer_Surface() = 0;
    virtual void Begin_Back_Buffer() {}
    virtual void End_Back_Buffer() {}

    // The program fonts were resized (platform/fonts.h): redraw with them.
    virtual void Fonts_Changed() {}
    // The dialogs' background: a colour under the static controls' text,
    // tiled with a pattern when given; none: the desktop's own colours.
    virtual void Set_Dialog_Background(std::optional<Colour> colour, const Picture* pPattern) = 0;

    // Starts playing a WAV file without waiting; 1 when it started.
    virtual int Play_Sound_File(const std::filesystem::path& path) = 0;
    // Plays a video full screen to its end; 1 when played, 0 when it could not start.
    virtual int Play_Video_Fullscreen(const std::filesystem::path& path) = 0;
    // Opens a file or web address with the desktop's default program; false
    // when the desktop has none or it could not be started.
    virtual bool Open_With_Desktop(const std::string& target) = 0;

    // The desktop's folder chooser, titled (Windows-1252) and opened at start:
    // the folder picked, or none when the user cancelled.
    virtual std::optional<std::filesystem::path> Choose_Folder(const std::string& title,
                                                               const std::filesystem::path& start) = 0;
    // Shows a text in a read-only window of the game's own, in a program font
    // (platform/fonts.h), until the user closes it.
    virtual void Show_Text_Window(const std::string& title, const std::string& text, int nFont) = 0;
};

// The back end in use, installed by the program (the game, the simulator, a
// test program) before anything else runs; a call without one is a
// programming error and ends the program with a message.
Platform_Backend& Platform();
void Set_Platform(Platform_Backend* pBackend);
// The back end installed, or null.
Platform_Backend* Installed_Platform();

// Where files live. The game folder holds what the game writes (saves,
// Output/, the log, the hall-of-fame file); the data folder holds what was
// installed (the database, names, pictures, sounds).
// The user's game folder: $XDG_DATA_HOME/brixo (or ~/.local/share/brixo).
std::filesystem::path Default_Game_Folder();
void Set_Game_Folder(const std::filesystem::path& folder);
// The programs' game folder: the user's, with its Output folder made on the
// first start.
void Use_User_Game_Folder();
void Set_Data_Folder(const std::filesystem::path& folder);
const std::filesystem::path& Game_Folder();
// Until a folder is set, the first use locates the installed data with
// Find_Data_Folder.
const std::filesystem::path& Data_Folder();
// The installed data for a program at exeFolder: a "data" folder holding
// "Universe.dat" beside the program or beside one of its two parent folders
// (a portable copy, or the build tree), else the install prefix's share/brixo
// (relative to the program, then as configured); "." when none exists.
std::filesystem::path Find_Data_Folder(const std::filesystem::path& exeFolder);
// The folder of the running program ("." when it cannot be told).
std::filesystem::path Program_Folder();
// Turns a relative name such as "Output\G-03-012.txt" into a path under the
// game folder (or the data folder); an absolute path is kept as it is.
std::filesystem::path Game_Path(const std::string& name);
std::filesystem::path Data_Path(const std::string& name);
// Backslashes become the platform's separator.
std::filesystem::path Portable_Path(const std::string& name);
