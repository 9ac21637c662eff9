// Scripts of a user at the game's screens: main-window menu commands, what
// the user does in the dialogs that open and the answers to the questions
// asked, run on a saved game through the real main window and screens with
// the headless back end. What happens is written as it happens, one JSON
// object a line: every dialog as it closed (with the texts its handler
// draws in its pictures and owner-drawn controls), every message and
// question, every action refused, every sound, and the saved game.
//
// A script, one instruction a line (blank lines and lines starting with '#'
// are skipped):
//   command N                  runs main-window menu command N (in turn)
//   page X Y                   clicks the news page at page point X, Y (in
//                              turn with the commands)
//   dialog N ... end           the user's actions in the next dialog N to open
//     select CONTROL ROW       chooses a row (0-based) of a list or drop-down
//     double-click CONTROL ROW
//     click CONTROL            presses a button, ticks a box, picks a radio
//     spin CONTROL STEPS       spins up (STEPS > 0) or down
//     type CONTROL TEXT        types the rest of the line into an edit box
//     resize WIDTH HEIGHT      the user drags the window to that client size
//     cancel                   closes the dialog with Escape
//   answer yes|no|ok|cancel    the answer to the next question
//   folder PATH                the folder picked in the next folder chooser
// CONTROL is a control number or a caption in double quotes, compared
// without '&' and case. Dialog actions, answers and folders are queued before
// the first command runs: each dialog block goes to the next dialog of its
// number that opens, each answer to the next question, each folder to the
// next folder chooser, in script order; a chooser with no folder left is
// cancelled.
#pragma once

#include "platform/dialog_controls.h"
#include "platform/headless/headless_platform.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// A control named by its number, or by its caption when that is not empty.
struct SCRIPT_CONTROL {
    int32_t id = 0;
    std::string caption; // the game's encoding
    bool operator==(const SCRIPT_CONTROL&) const = default;
};

struct SCRIPT_ACTION {
    DIALOG_ACTION::KIND kind = DIALOG_ACTION::CANCEL;
    SCRIPT_CONTROL control;
    int value = 0;      // row, spin steps, or (resize) the client height
    std::string text;   // typed text, the game's encoding
    std::string source; // the line as written (UTF-8), for reports
    int32_t width = 0;  // resize: the client width
    bool operator==(const SCRIPT_ACTION&) const = default;
};

struct SCRIPT_DIALOG {
    int32_t idDialog = 0;
    int line = 0;
    std::vector<SCRIPT_ACTION> actions;
    bool operator==(const SCRIPT_DIALOG&) const = default;
};

// A menu command, or (command 0) a click on the news page at page units x, y.
struct SCRIPT_COMMAND {
    int32_t command = 0;
    int line = 0;
    int32_t pageX = 0;
    int32_t pageY = 0;
    bool operator==(const SCRIPT_COMMAND&) const = default;
};

struct SCRIPT_ANSWER {
    int answer = ID_OK; // MESSAGE_RESULT
    int line = 0;
    bool operator==(const SCRIPT_ANSWER&) const = default;
};

struct SCRIPT_FOLDER {
    std::string path; // UTF-8, as the file system takes it
    int line = 0;
    bool operator==(const SCRIPT_FOLDER&) const = default;
};

struct SCREEN_SCRIPT {
    std::vector<SCRIPT_COMMAND> commands;
    std::vector<SCRIPT_DIALOG> dialogs;
    std::vector<SCRIPT_ANSWER> answers;
    std::vector<SCRIPT_FOLDER> folders;
};

struct SCRIPT_ERROR {
    int line = 0;
    std::string message;
};

struct SCRIPT_PARSE {
    SCREEN_SCRIPT script;
    std::optional<SCRIPT_ERROR> error; // the first one; the script is then incomplete
};
// Reads a script (UTF-8 text).
SCRIPT_PARSE Parse_Screen_Script(std::istream& in);

// Sees an open dialog once the script's actions for it have run.
using Dialog_Capture = std::function<void(const Dialog_Controls& dialog,
                                          const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler)>;

struct SCREEN_RUN {
    std::string save;                  // the saved game to resume; empty: the league database
    std::string out;                   // where to save the game afterwards; empty: not saved
    uint32_t seed = 0;                 // of the random generator, seeded as the game starts
    std::ostream* pJson = nullptr;     // receives the JSON lines
    std::ostream* pProblems = nullptr; // receives what stopped the run and what never came to pass
    // The first opening of dialog idCapture goes to capture, after the
    // script's actions for it and before it closes; idOpen, when not 0, is
    // opened after the script's commands unless the capture was made.
    Dialog_Capture capture;
    int32_t idCapture = 0;
    int32_t idOpen = 0;
};
// Starts the game on its database as the program does, resumes the saved
// game as the Resume Game screen does, runs the script's commands one after
// another (each followed by the messages it posted, as the message loop
// delivers them; an Exit ends the script) and saves the game. A dialog with
// no actions left is closed with Escape; a question with no answer left gets
// its preselected button. Returns 0, or 1 when the database or the saved
// game cannot be loaded or the game cannot be saved. The back end in use
// before is in use again afterwards.
int Run_Screen_Script(const SCREEN_SCRIPT& script, const SCREEN_RUN& run);
