/*
 * Reads a line-based script of commands, page clicks, dialog blocks, answers and folders, then
 * plays it against the game on a headless back end and writes what was shown as JSON, one object
 * per line. Parsing stops at the first bad line: the reading helpers throw Script_Fault, and
 * Parse_Screen_Script turns it into an error with the line number. Run_Screen_Script installs
 * Script_Platform, starts the game and issues the commands in order; dialogs, questions and folder
 * choosers that open on the way draw on queues filled from the script. The script must outlive the
 * run, since its dialog blocks are held by pointer.
 */
#include "platform/headless/driver/screen_script.h"

#include "base/random.h"
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/saved_games.h"
#include "lifecycle/player_templates.h"
#include "platform/page.h"
#include "platform/text_encoding.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/start_up.h"
#include "ui/navigation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <istream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

// Problems are reported as the screen driver's.
constexpr char PROBLEM_PREFIX[] = "brixo-screen: ";

// --- Reading a script.

// What is wrong with the line being read.
struct Script_Fault {
    std::string message;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool Is_Space(char c) {
    // getline leaves the '\r' of a Windows line end in the text; counting it as a space lets Trim
    // drop it.
    return c == ' ' || c == '\t' || c == '\r';
}

// The result is a view into the caller's text and is valid only as long as that text is unchanged.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && Is_Space(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is_Space(text.back())) text.remove_suffix(1);
    return text;
}

// The words of a line from left to right.
class Line_Reader {
  public:
    explicit Line_Reader(std::string_view line) : m_Rest(line) {}

    // The next word; empty at the end of the line.
    std::string_view Word() {
        Skip_Spaces();
        std::size_t n = 0;
        while (n < m_Rest.size() && !Is_Space(m_Rest[n])) ++n;
        const std::string_view word = m_Rest.substr(0, n);
        m_Rest.remove_prefix(n);
        return word;
    }
    // The rest of the line, without the spaces before it.
    std::string_view Rest() {
        Skip_Spaces();
        return m_Rest;
    }
    void Expect_End() {
        if (!Rest().empty()) throw Script_Fault{"unexpected " + Quoted(Rest())};
    }
    // A number no lower than lowest.
    int32_t Number(const char* what, int32_t lowest) {
        const std::string_view word = Word();
        if (word.empty()) throw Script_Fault{std::string("missing ") + what};
        int32_t n = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
        // from_chars stops at the first character that does not belong to the number, so end must
        // have reached the end of the word: "12x" gives 12 but is refused. A number too large for
        // 32 bits shows up in ec.
        if (ec != std::errc() || end != word.data() + word.size() || n < lowest)
            throw Script_Fault{std::string("bad ") + what + " " + Quoted(word)};
        return n;
    }
    // A control number, or a caption in double quotes.
    SCRIPT_CONTROL Control() {
        // Rest has dropped the spaces, so m_Rest begins with the quote if there is one. Word would
        // split a caption at its spaces, hence the search for the closing quote: in "Save As" it
        // stands at index 8, the caption is the 7 characters from index 1, and reading goes on at
        // index 9. A caption cannot itself hold a double quote.
        if (!Rest().starts_with('"')) return {Number("control number", 1), {}};
        const std::size_t close = m_Rest.find('"', 1);
        if (close == std::string_view::npos)
            throw Script_Fault{"the caption " + std::string(m_Rest) + " has no closing quote"};
        const std::string_view caption = m_Rest.substr(1, close - 1);
        if (caption.empty()) throw Script_Fault{"empty caption"};
        m_Rest.remove_prefix(close + 1);
        // Number 0 goes with a caption, as control numbers in a script start at 1. The script is
        // UTF-8 and the game's text Windows-1252, so the caption is converted here to be
        // comparable later.
        return {0, Utf8_To_Windows_1252(caption)};
    }

  private:
    void Skip_Spaces() {
        while (!m_Rest.empty() && Is_Space(m_Rest.front())) m_Rest.remove_prefix(1);
    }
    std::string_view m_Rest;
};

struct ACTION_VERB {
    std::string_view verb;
    DIALOG_ACTION::KIND kind;
};
constexpr ACTION_VERB ACTION_VERBS[] = {
    {"select", DIALOG_ACTION::SELECT_ROW}, {"double-click", DIALOG_ACTION::DOUBLE_CLICK_ROW},
    {"click", DIALOG_ACTION::CLICK},       {"spin", DIALOG_ACTION::SPIN},
    {"type", DIALOG_ACTION::TYPE_TEXT},    {"cancel", DIALOG_ACTION::CANCEL},
    {"resize", DIALOG_ACTION::RESIZE},
};

struct ANSWER_WORD {
    std::string_view word;
    int answer;
};
constexpr ANSWER_WORD ANSWER_WORDS[] = {{"yes", ID_YES}, {"no", ID_NO}, {"ok", ID_OK}, {"cancel", ID_CANCEL}};

std::string Answer_Word(int answer) {
    for (const ANSWER_WORD& a : ANSWER_WORDS)
        if (a.answer == answer) return std::string(a.word);
    // An answer without a word of its own is written as its number.
    return std::to_string(answer);
}

// The arguments of a dialog action after its verb.
SCRIPT_ACTION Read_Action(DIALOG_ACTION::KIND kind, Line_Reader& reader, std::string_view line) {
    SCRIPT_ACTION action;
    action.kind = kind;
    // The line as written, by which Refuse names the action in the output.
    action.source = line;
    if (kind == DIALOG_ACTION::CANCEL) {
        reader.Expect_End();
        return action;
    }
    if (kind == DIALOG_ACTION::RESIZE) {
        action.width = reader.Number("width", 1);
        // A resize names no control. Its height travels in value, which Act passes to Resize after
        // the width.
        action.value = reader.Number("height", 1);
        reader.Expect_End();
        return action;
    }
    action.control = reader.Control();
    switch (kind) {
    case DIALOG_ACTION::SELECT_ROW:
    case DIALOG_ACTION::DOUBLE_CLICK_ROW:
        action.value = reader.Number("row", 0);
        break;
    case DIALOG_ACTION::SPIN:
        // Steps may be negative. INT32_MIN alone is kept out by the limit, as its negation does
        // not fit in 32 bits; zero steps would do nothing and counts as a mistake in the script.
        action.value = reader.Number("number of steps", INT32_MIN + 1);
        if (action.value == 0) throw Script_Fault{"spin 0 steps"};
        break;
    case DIALOG_ACTION::TYPE_TEXT:
        // The text runs to the end of the line and may hold spaces and quotes, so there is no
        // Expect_End to call. It may also be empty. Spaces at the end of the line are gone
        // already, as Parse_Screen_Script trims it.
        action.text = Utf8_To_Windows_1252(reader.Rest());
        return action;
    default:
        break;
    }
    reader.Expect_End();
    return action;
}

// One line of a script into it; open is the dialog block being read.
void Read_Line(std::string_view line, int lineNumber, SCREEN_SCRIPT& script,
               std::optional<std::size_t>& open) {
    Line_Reader reader(line);
    const std::string_view verb = reader.Word();
    // Guards the verbs that must stand between blocks, so a forgotten "end" is noticed at the next
    // such line and the message names the line where the block began. "answer" and "folder" do not
    // call it: they fill queues of their own and may stand inside a block.
    const auto Not_In_Block = [&] {
        if (!open) return;
        const SCRIPT_DIALOG& block = script.dialogs[*open];
        throw Script_Fault{Quoted(verb) + " inside the block of dialog " + std::to_string(block.idDialog) +
                           " (line " + std::to_string(block.line) + "), which has no \"end\" yet"};
    };
    if (verb == "command") {
        Not_In_Block();
        const int32_t command = reader.Number("command number", 1);
        reader.Expect_End();
        script.commands.push_back({command, lineNumber});
    } else if (verb == "page") {
        Not_In_Block();
        const int32_t x = reader.Number("page x", 0);
        const int32_t y = reader.Number("page y", 0);
        reader.Expect_End();
        // Number has checked the lower bound; the last valid point is PAGE_WIDTH - 1, PAGE_HEIGHT
        // - 1.
        if (x >= PAGE_WIDTH || y >= PAGE_HEIGHT)
            throw Script_Fault{"the page is " + std::to_string(PAGE_WIDTH) + " x " +
                               std::to_string(PAGE_HEIGHT)};
        // Command 0 marks a click on the page. No "command" line can produce it, because its
        // number must be at least 1.
        script.commands.push_back({0, lineNumber, x, y});
    } else if (verb == "dialog") {
        Not_In_Block();
        const int32_t idDialog = reader.Number("dialog number", 1);
        reader.Expect_End();
        script.dialogs.push_back({idDialog, lineNumber, {}});
        // An index and not a pointer, because a later push_back may move the blocks in memory.
        open = script.dialogs.size() - 1;
    } else if (verb == "end") {
        if (!open) throw Script_Fault{"\"end\" without \"dialog\""};
        reader.Expect_End();
        open.reset();
    } else if (verb == "answer") {
        const std::string_view word = reader.Word();
        const auto it = std::find_if(std::begin(ANSWER_WORDS), std::end(ANSWER_WORDS),
                                     [&](const ANSWER_WORD& a) { return a.word == word; });
        if (it == std::end(ANSWER_WORDS))
            throw Script_Fault{"the answer is yes, no, ok or cancel, not " + Quoted(word)};
        reader.Expect_End();
        script.answers.push_back({it->answer, lineNumber});
    } else if (verb == "folder") {
        const std::string_view path = reader.Rest();
        if (path.empty()) throw Script_Fault{"missing folder"};
        // The path is the whole rest of the line, spaces included, and keeps the script's own
        // bytes, unlike captions and typed text, which are converted.
        script.folders.push_back({std::string(path), lineNumber});
    } else {
        const auto it = std::find_if(std::begin(ACTION_VERBS), std::end(ACTION_VERBS),
                                     [&](const ACTION_VERB& a) { return a.verb == verb; });
        // Checked before the block test, so a misspelt verb is called unknown wherever it stands.
        if (it == std::end(ACTION_VERBS)) throw Script_Fault{"unknown verb " + Quoted(verb)};
        if (!open) throw Script_Fault{Quoted(verb) + " outside a dialog block"};
        script.dialogs[*open].actions.push_back(Read_Action(it->kind, reader, line));
    }
}

// --- Running a script.

// The game's text as JSON has it.
std::string Utf8(std::string_view text) {
    return Windows_1252_To_Utf8(text);
}

// What the user sees of a caption: no accelerator marks, case ignored.
std::string Caption_Key(std::string_view caption) {
    // Both sides of a comparison go through here: "&Save As" and "save as" both become "save as".
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // letters above 127 have where char is signed.
    std::string key;
    for (char c : caption)
        if (c != '&') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Decides which controls report a "caption" and which ones a script can name by caption. The text
// of an edit or combo box is its content, so it is reported as "text" and matches no caption.
bool Has_Caption(CONTROL_KIND kind) {
    return kind == CTL_PUSH_BUTTON || kind == CTL_CHECK_BOX || kind == CTL_RADIO || kind == CTL_STATIC_TEXT ||
           kind == CTL_GROUP_BOX;
}

// Indexed by CONTROL_KIND, so the names must stand in the order of that enumeration. The
// static_assert checks their number, not their order.
constexpr const char* KIND_NAMES[] = {"button", "check",    "radio",  "edit",    "list", "combo",
                                      "spin",   "progress", "static", "picture", "group"};
static_assert(std::size(KIND_NAMES) == CTL_GROUP_BOX + 1, "a name for every kind of control");

// The texts the handler draws in each owner-drawn control other than a
// list, by control number, in drawing order.
using DRAWN_TEXTS = std::map<int32_t, std::vector<std::string>>;

// A picture frame counts whatever its style. Lists are left out even when owner-drawn, since
// Control_Json reads their rows from the dialog.
bool Drawn_By_Handler(const CONTROL_TEMPLATE& control) {
    return control.kind == CTL_PICTURE_FRAME ||
           ((control.style & STYLE_OWNER_DRAW) && !Is_List_Kind(control.kind));
}

DRAWN_TEXTS Drawn_Texts(Headless_Dialog& dialog, const DIALOG_TEMPLATE& dialogTemplate) {
    DRAWN_TEXTS drawn;
    for (const CONTROL_TEMPLATE& control : dialogTemplate.controls) {
        if (!Drawn_By_Handler(control)) continue;
        // This makes the entry even if the handler draws no text, so the control then reports an
        // empty "drawn" array instead of lacking the key.
        std::vector<std::string>& texts = drawn[control.id];
        for (const DRAW_CALL& call : dialog.Draw_Control(control.id))
            if (call.kind == DRAW_TEXT && !call.text.empty()) texts.push_back(call.text);
    }
    return drawn;
}

Json Control_Json(const Headless_Dialog& dialog, const CONTROL_TEMPLATE& control, const DRAWN_TEXTS& drawn) {
    const int32_t id = control.id;
    Json json = {{"id", id}, {"kind", KIND_NAMES[control.kind]}};
    if (Has_Caption(control.kind)) json["caption"] = Utf8(dialog.Get_Text(id));
    if (control.kind == CTL_EDIT || control.kind == CTL_COMBO_BOX) json["text"] = Utf8(dialog.Get_Text(id));
    json["enabled"] = dialog.Is_Enabled(id);
    json["visible"] = dialog.Is_Visible(id);
    if (Is_List_Kind(control.kind)) {
        Json rows = Json::array();
        for (int row = 0; row < dialog.List_Count(id); ++row)
            rows.push_back(Utf8(dialog.List_Get_Text(id, row)));
        json["rows"] = std::move(rows);
        json["selected"] = dialog.List_Get_Selection(id);
    }
    if (control.kind == CTL_CHECK_BOX || control.kind == CTL_RADIO)
        json["checked"] = dialog.Get_Check(id) != 0;
    if (control.kind == CTL_SPIN) json["position"] = dialog.Spin_Get_Position(id);
    if (control.kind == CTL_PROGRESS_BAR) json["position"] = dialog.Progress_Position(id);
    // Controls the handler does not draw have no entry. The map is empty altogether when the
    // dialog closed before its callback could run, and "drawn" is then missing everywhere.
    if (const auto texts = drawn.find(id); texts != drawn.end()) {
        Json lines = Json::array();
        for (const std::string& text : texts->second) lines.push_back(Utf8(text));
        json["drawn"] = std::move(lines);
    }
    return json;
}

Json Dialog_Json(const Headless_Dialog& dialog, const DIALOG_TEMPLATE& dialogTemplate,
                 const DRAWN_TEXTS& drawn) {
    Json controls = Json::array();
    for (const CONTROL_TEMPLATE& control : dialogTemplate.controls)
        controls.push_back(Control_Json(dialog, control, drawn));
    return {{"dialog", dialog.Dialog_Id()},
            {"caption", Utf8(dialog.Caption())},
            {"result", dialog.Result()},
            {"controls", std::move(controls)}};
}

// Whether a question offers the answer as one of its buttons.
bool Offers(MESSAGE_BUTTONS buttons, int answer) {
    switch (buttons) {
    case MB_OK_CANCEL:
        return answer == ID_OK || answer == ID_CANCEL;
    case MB_YES_NO_CANCEL:
        return answer == ID_YES || answer == ID_NO || answer == ID_CANCEL;
    case MB_YES_NO:
    case MB_NO_YES:
        return answer == ID_YES || answer == ID_NO;
    default:
        return answer == ID_OK;
    }
}

// The headless back end with the script's user in front of it: each dialog
// that opens gets the next block of its number, each question the next
// answer, and everything shown is written out as it closes.
class Script_Platform final : public Headless_Platform {
  public:
    Script_Platform(const SCREEN_SCRIPT& script, const SCREEN_RUN& run)
        : m_Json(*run.pJson), m_Capture(run.capture), m_idCapture(run.idCapture),
          m_Answers(script.answers.begin(), script.answers.end()),
          m_Folders(script.folders.begin(), script.folders.end()) {
        // Take_Block removes these pointers as dialogs open; the script itself stays unchanged.
        for (const SCRIPT_DIALOG& block : script.dialogs) m_Blocks.push_back(&block);
    }

    int Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                    MESSAGE_ICON icon) override {
        // A question uses up one scripted answer even if it has no such button: "ok" to a yes/no
        // question is written as refused and is gone, and the base class replies without it. Plain
        // OK messages take nothing, so a script lists answers for real questions only. A fitting
        // answer must be handed over before the base call below, which yields the reply.
        if (buttons != MB_OK_ONLY && !m_Answers.empty()) {
            const SCRIPT_ANSWER answer = m_Answers.front();
            m_Answers.pop_front();
            if (Offers(buttons, answer.answer)) {
                Script_Answers({answer.answer});
            } else {
                Emit({{"refused",
                       {{"question", Utf8(title)},
                        {"action", "answer " + Answer_Word(answer.answer)},
                        {"why", "no such button"}}}});
            }
        }
        const int answer = Headless_Platform::Message_Box(title, text, buttons, icon);
        Emit({{"message", {{"title", Utf8(title)}, {"text", Utf8(text)}, {"answer", Answer_Word(answer)}}}});
        return answer;
    }

    // The base call returns only when the dialog has closed, so the user's part is registered
    // beforehand as a callback. The dialog's own JSON follows that call; messages and inner
    // dialogs raised by its actions are therefore written before it.
    int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                   intptr_t initParam) override {
        // The place the new dialog will take in dialogs. It is noted now because inner dialogs may
        // be added behind it before the base call returns, and the last entry need not be this
        // one.
        const std::size_t index = dialogs.size();
        // Taken before the dialog runs, so an inner dialog of the same number gets the next block
        // and not this one again.
        const SCRIPT_DIALOG* pBlock = Take_Block(dialogTemplate.id);
        const bool bCapture = m_Capture && !bCaptured && dialogTemplate.id == m_idCapture;
        bool bActed = false;
        DRAWN_TEXTS drawn;
        // What the handler draws is read after the user's actions, while it
        // still serves the dialog.
        Script_Dialog(dialogTemplate.id, [&](Headless_Dialog& dialog) {
            bActed = true;
            if (pBlock) {
                for (const SCRIPT_ACTION& action : pBlock->actions) Act(dialog, dialogTemplate, action);
            }
            // Capture comes after the actions and needs an open dialog. One that its own actions
            // have closed does not set bCaptured here.
            if (bCapture && !dialog.Ended()) {
                bCaptured = true;
                m_Capture(dialog, dialogTemplate, handler);
            }
            drawn = Drawn_Texts(dialog, dialogTemplate);
        });
        const int result = Headless_Platform::Run_Dialog(dialogTemplate, handler, initParam);
        Headless_Dialog& dialog = *dialogs[index];
        // A dialog that closed as it opened had no time for the user.
        if (pBlock && !bActed)
            for (const SCRIPT_ACTION& action : pBlock->actions) Refuse(dialog, action, "closed");
        Emit(Dialog_Json(dialog, dialogTemplate, drawn));
        return result;
    }

    std::optional<std::filesystem::path> Choose_Folder(const std::string& title,
                                                       const std::filesystem::path& start) override {
        // With no folder left in the script the base class decides alone. A chooser that ends
        // without a folder is written as null.
        if (!m_Folders.empty()) {
            Script_Folders({std::filesystem::path(m_Folders.front().path)});
            m_Folders.pop_front();
        }
        const std::optional<std::filesystem::path> folder = Headless_Platform::Choose_Folder(title, start);
        Emit({{"folder",
               {{"title", Utf8(title)}, {"chosen", folder ? Json(folder->string()) : Json(nullptr)}}}});
        return folder;
    }

    int Play_Sound_File(const std::filesystem::path& path) override {
        // The bare file name keeps the output the same wherever the game folder lies.
        Emit({{"sound", path.filename().string()}});
        return Headless_Platform::Play_Sound_File(path);
    }

    // Posted messages are counted so that the loop can run until none is left.
    void Post_Message(int32_t message) override {
        ++m_Pending;
        Headless_Platform::Post_Message(message);
    }
    void Drain_Messages() override {
        // Reset before the drain and not after it: a message posted by a handler during the drain
        // counts again, and Run_Until_Idle makes another round for it. Resetting afterwards would
        // lose that count and could leave the message waiting. At worst a round finds nothing to
        // do.
        m_Pending = 0;
        Headless_Platform::Drain_Messages();
    }
    // Ends only after a drain during which nothing new was posted.
    void Run_Until_Idle() {
        while (m_Pending > 0) Drain_Messages();
    }

    // File names are the file system's bytes, which need not be UTF-8: what
    // is not becomes U+FFFD rather than an error.
    void Emit(const Json& json) {
        // An indent of -1 keeps the object on one line, and the flush brings the line out even if
        // the run breaks off later.
        m_Json << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }

    // What the script had for dialogs that never opened and questions never asked.
    void Report_Unused(std::ostream& problems) const {
        for (const SCRIPT_DIALOG* pBlock : m_Blocks)
            problems << PROBLEM_PREFIX << "line " << pBlock->line << ": dialog " << pBlock->idDialog
                     << " never opened\n";
        for (const SCRIPT_ANSWER& answer : m_Answers)
            problems << PROBLEM_PREFIX << "line " << answer.line
                     << ": no question was left for this answer\n";
        for (const SCRIPT_FOLDER& folder : m_Folders)
            problems << PROBLEM_PREFIX << "line " << folder.line
                     << ": no folder chooser was left for this folder\n";
    }

    // The dialog to capture has been seen.
    bool bCaptured = false;

  private:
    const SCRIPT_DIALOG* Take_Block(int32_t idDialog) {
        // Only blocks of the same number have to follow the order in which dialogs open. With
        // blocks 10, 20, 10, opening dialog 20 first takes the second block, and two openings of
        // dialog 10 then take the first and the third.
        const auto it = std::find_if(m_Blocks.begin(), m_Blocks.end(),
                                     [idDialog](const SCRIPT_DIALOG* p) { return p->idDialog == idDialog; });
        if (it == m_Blocks.end()) return nullptr;
        const SCRIPT_DIALOG* pBlock = *it;
        m_Blocks.erase(it);
        return pBlock;
    }

    // The control an action names: its number, or the first control whose
    // caption matches; 0 when there is none.
    static int32_t Find_Control(const Headless_Dialog& dialog, const DIALOG_TEMPLATE& dialogTemplate,
                                const SCRIPT_CONTROL& control) {
        if (control.caption.empty()) return control.id;
        // Captions are read from the dialog and not from its template, so a button the handler has
        // relabelled is found by its present caption.
        const std::string key = Caption_Key(control.caption);
        for (const CONTROL_TEMPLATE& c : dialogTemplate.controls)
            if (Has_Caption(c.kind) && Caption_Key(dialog.Get_Text(c.id)) == key) return c.id;
        return 0;
    }

    void Act(Headless_Dialog& dialog, const DIALOG_TEMPLATE& dialogTemplate, const SCRIPT_ACTION& action) {
        // Asked anew for each action, since the one before may have closed the dialog. The actions
        // left over are then refused one by one.
        if (dialog.Ended()) {
            Refuse(dialog, action, "closed");
            return;
        }
        // Cancel and resize are settled before the search for a control, because they name none
        // and would be refused there.
        if (action.kind == DIALOG_ACTION::CANCEL) {
            dialog.Cancel();
            return;
        }
        if (action.kind == DIALOG_ACTION::RESIZE) {
            if (!dialog.Resize(action.width, action.value)) Refuse(dialog, action, "fixed size");
            return;
        }
        const int32_t id = Find_Control(dialog, dialogTemplate, action.control);
        // A number from the script has not been checked against this dialog yet; a caption without
        // a match arrives here as 0.
        if (id == 0 || !dialog.Has_Control(id)) {
            Refuse(dialog, action, "no such control");
            return;
        }
        bool bDone = false;
        switch (action.kind) {
        case DIALOG_ACTION::CLICK:
            bDone = dialog.Click(id);
            break;
        case DIALOG_ACTION::SELECT_ROW:
            bDone = dialog.Select_Row(id, action.value);
            break;
        case DIALOG_ACTION::DOUBLE_CLICK_ROW:
            bDone = dialog.Double_Click_Row(id, action.value);
            break;
        case DIALOG_ACTION::TYPE_TEXT:
            bDone = dialog.Type_Text(id, action.text);
            break;
        case DIALOG_ACTION::SPIN:
            bDone = dialog.Spin(id, action.value);
            break;
        case DIALOG_ACTION::CANCEL:
        case DIALOG_ACTION::RESIZE:
            break;
        }
        // The dialog itself decides whether the action is possible; the reason is worked out only
        // after it has said no.
        if (!bDone) Refuse(dialog, action, Why_Refused(dialog, id, action));
    }

    // Why the dialog refused an action on control id that it has.
    static std::string Why_Refused(const Headless_Dialog& dialog, int32_t id, const SCRIPT_ACTION& action) {
        // The general reasons come first, so that a hidden or disabled list is reported as such
        // and not as lacking the row. The row is blamed last, when the control is of the right
        // kind.
        if (!dialog.Is_Visible(id)) return "hidden";
        if (!dialog.Is_Enabled(id)) return "disabled";
        const CONTROL_KIND kind = dialog.Control_Kind(id);
        switch (action.kind) {
        case DIALOG_ACTION::SELECT_ROW:
            if (!Is_List_Kind(kind)) return "not a list";
            return "no row " + std::to_string(action.value);
        case DIALOG_ACTION::DOUBLE_CLICK_ROW:
            if (kind != CTL_LIST_BOX) return "not a list box";
            return "no row " + std::to_string(action.value);
        case DIALOG_ACTION::TYPE_TEXT:
            return "cannot be typed into";
        case DIALOG_ACTION::SPIN:
            return "not a spin control";
        default:
            return "cannot be clicked";
        }
    }

    // A refusal is part of the output and no error: the script goes on and the exit status stays
    // as it is.
    void Refuse(const Headless_Dialog& dialog, const SCRIPT_ACTION& action, const std::string& why) {
        Emit({{"refused", {{"dialog", dialog.Dialog_Id()}, {"action", action.source}, {"why", why}}}});
    }

    std::ostream& m_Json;
    // May be empty, in which case Run_Dialog captures nothing and bCaptured stays false.
    Dialog_Capture m_Capture;
    int32_t m_idCapture;
    std::deque<SCRIPT_ANSWER> m_Answers;
    std::deque<SCRIPT_FOLDER> m_Folders;
    std::vector<const SCRIPT_DIALOG*> m_Blocks; // not taken yet, in script order
    // Messages posted since the last drain began.
    int m_Pending = 0;
};

// The back end in use before is put back however the run ends.
class Platform_Scope {
  public:
    // The back end in use is read in the initialiser, before the body replaces it.
    explicit Platform_Scope(Platform_Backend& backend) : m_pPrevious(Installed_Platform()) {
        Set_Platform(&backend);
    }
    ~Platform_Scope() { Set_Platform(m_pPrevious); }
    Platform_Scope(const Platform_Scope&) = delete;
    Platform_Scope& operator=(const Platform_Scope&) = delete;

  private:
    Platform_Backend* m_pPrevious;
};

} // namespace

SCRIPT_PARSE Parse_Screen_Script(std::istream& in) {
    // After a fault the script holds what was read up to that line, so a caller must look at error
    // before using it.
    SCRIPT_PARSE parse;
    std::optional<std::size_t> open;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        // Blank lines and comments count too, so the numbers agree with those of a text editor.
        ++lineNumber;
        const std::string_view line = Trim(text);
        // A '#' starts a comment only as the first character after the spaces; further on it
        // belongs to the line, for instance to typed text.
        if (line.empty() || line.front() == '#') continue;
        try {
            Read_Line(line, lineNumber, parse.script, open);
        } catch (const Script_Fault& fault) {
            parse.error = SCRIPT_ERROR{lineNumber, fault.message};
            return parse;
        }
    }
    // An unclosed block shows only at the end of the input, but it is reported at the line that
    // opened it.
    if (open) {
        const SCRIPT_DIALOG& block = parse.script.dialogs[*open];
        parse.error =
            SCRIPT_ERROR{block.line, "dialog " + std::to_string(block.idDialog) + " has no \"end\""};
    }
    return parse;
}

// Returns 1 if the database or saved game cannot be loaded, the window cannot be made or the game
// cannot be saved, and 0 otherwise. Refused actions and unused parts of the script do not change
// this. run.pJson and run.pProblems must not be null.
int Run_Screen_Script(const SCREEN_SCRIPT& script, const SCREEN_RUN& run) {
    Script_Platform platform(script, run);
    // Declared after platform and so destroyed before it: the former back end is in place again by
    // the time platform goes away, on the early returns too.
    const Platform_Scope scope(platform);
    // As the program starts: the generator seeded, the permanent file made
    // on the first start, the new players' templates taken from the league
    // database, the main window.
    Seed_Random(run.seed);
    Create_Fame_File_If_Missing();
    const std::string database = Database_File();
    if (!Load_Universe(database)) {
        *run.pProblems << PROBLEM_PREFIX << "cannot load the league database " << Quoted(database) << "\n";
        return 1;
    }
    // Done before a saved game is loaded, so that the templates come from the league database and
    // not from the save.
    Build_Player_Templates();
    if (!Create_Game_Window()) {
        *run.pProblems << PROBLEM_PREFIX << "cannot create the main window\n";
        return 1;
    }
    Connect_Game_Window();
    if (!run.save.empty() && !Load_Universe(run.save)) {
        *run.pProblems << PROBLEM_PREFIX << "cannot load the saved game " << Quoted(run.save) << "\n";
        return 1;
    }
    Resume_Loaded_Game();
    // Whatever the start has posted is dealt with before the first command, as it is after each
    // command below.
    platform.Run_Until_Idle();
    for (const SCRIPT_COMMAND& command : script.commands) {
        // Once the game has quit, the remaining commands are skipped; a requested save still takes
        // place.
        if (platform.bQuit) break;
        // The script's point is in page units and must be turned into client pixels for the mouse
        // event.
        if (command.command == 0) {
            platform.Mouse(MOUSE_LEFT_CLICK, Page_To_Client_X(command.pageX),
                           Page_To_Client_Y(command.pageY));
        } else {
            Main_Window_Command(command.command);
        }
        platform.Run_Until_Idle();
    }
    // Opens the requested dialog directly unless the commands have already led to its capture. It
    // takes blocks and answers from the queues like any other, so Report_Unused has to wait until
    // it has closed.
    if (run.idOpen != 0 && !platform.bQuit && !platform.bCaptured) {
        Do_Dialog_Simple(run.idOpen);
        platform.Run_Until_Idle();
    }
    platform.Report_Unused(*run.pProblems);
    if (run.out.empty()) return 0;
    // The name is set first so that the save is written with it.
    Name_Game_After_File(run.out);
    if (Save_Universe(run.out) != SAVE_OK) {
        *run.pProblems << PROBLEM_PREFIX << "cannot save the game as " << Quoted(run.out) << "\n";
        return 1;
    }
    // Written only after a successful save, as the last line of the output.
    platform.Emit({{"saved", run.out}});
    return 0;
}
