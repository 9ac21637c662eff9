// The desktop services the game calls, behind one interface with two back
// ends: Qt for the game and a headless one for tests and the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Message-box buttons and results, numbered as the screens' handlers expect.
enum MESSAGE_BUTTONS : int { MB_OK_ONLY = 0, MB_OK_CANCEL = 1, MB_YES_NO_CANCEL = 3, MB_YES_NO = 4 };
enum MESSAGE_ICON : int { ICON_INFORMATION = 0, ICON_QUESTION = 1, ICON_WARNING = 2, ICON_ERROR = 3 };
enum MESSAGE_RESULT : int { ID_OK = 1, ID_CANCEL = 2, ID_YES = 6, ID_NO = 7 };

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
};

// The back end in use; the headless one until an application installs another.
Platform_Backend& Platform();
void Set_Platform(Platform_Backend* pBackend);

// Where files live. The game folder holds what the game writes (saves,
// Output/, the log, the hall-of-fame file); the data folder holds what was
// installed (the database, names, pictures, sounds).
void Set_Game_Folder(const std::filesystem::path& folder);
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
