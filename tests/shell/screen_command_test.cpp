// brixo-sim new-game and brixo-sim screen as the user runs them: separate
// programs on the default league, in a game folder of their own.
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/game_record.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "lifecycle/college_draft.h"
#include "managers/user_trades.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#ifdef BRIXO_SIM_PROGRAM

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The result of one finished program. The -1 stays in exitCode when the program did not end by
// exiting, for instance when a signal killed it, so such a run cannot pass for exit code 0, 1 or
// 2.
struct PROGRAM_RUN {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Makes one shell word of any text. Nothing is special to the shell between single quotes except
// the quote itself, which is written by closing the quotes, adding an escaped quote and opening
// them again: it's becomes 'it'\''s'. Paths and names with blanks, such as "Pat Quill", depend on
// this because Run builds one command string.
std::string Shell_Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the file byte for byte, with no translation of line ends. A file that cannot be opened
// gives an empty string rather than an error.
std::string Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the driver's output, one JSON value to a line, in the order it was written. Json::parse
// throws on a line that is not JSON, a blank one included, and the exception fails the test. Empty
// output gives an empty vector, so tests check the size before they index.
std::vector<Json> Json_Lines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// The saved game's block, read beside the one in memory.
std::unique_ptr<UNIVERSE> Peek(const fs::path& file) {
    auto pBlock = std::make_unique<UNIVERSE>();
    // A null result means the file could not be read as a saved game; callers assert on the
    // pointer before they open a scope on the block.
    if (!Peek_Universe_File(file.string(), *pBlock)) return nullptr;
    return pBlock;
}

// The getters take no block as an argument: they read the one that the innermost Universe_Scope
// has put in force. The scope here ends on return, so the caller's own block is not disturbed.
int32_t Setting_In(UNIVERSE& block, int setting) {
    Universe_Scope scope(block);
    return Get_Setting(setting);
}

// Runs the programs through the shell and gathers what they leave behind. Run is the base: it
// writes standard input to a file, starts the program and reads its two outputs back. Sim calls it
// with the brixo-sim program, and New_Game calls Sim to make the save that most tests start from.
// The tests then judge a run by its exit code, its JSON lines and the saved block read with Peek.
class BrixoSimScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> s_Count{0};
        // The counter is static, so it goes on from test to test within the process and gives each
        // one a folder of its own. It is raised before use, which makes the first folder end in 1.
        m_Folder = Game_Folder() / ("brixo-sim-screen-" + std::to_string(++s_Count));
        fs::create_directories(m_Folder);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }

    // Runs a program with the arguments and standard input, in a game
    // folder under the test's folder.
    PROGRAM_RUN Run(const std::string& program, const std::vector<std::string>& args,
                    const std::string& input = "") {
        // The three files have fixed names and are overwritten by the next run. That is harmless
        // to earlier results, because the outputs are copied into PROGRAM_RUN before Run returns.
        const fs::path in = m_Folder / "stdin.txt";
        const fs::path out = m_Folder / "stdout.txt";
        const fs::path err = m_Folder / "stderr.txt";
        // The stream is a temporary: it is closed, and so flushed, at the end of this statement. A
        // named stream still open at the system call could leave the program with input that is
        // cut short.
        std::ofstream(in) << input;
        // The setting in front of the program holds for this one command. It sends the program's
        // game folder below the test's folder, so a run neither reads nor changes the real one of
        // whoever runs the tests, and TearDown removes it with the rest.
        std::string command =
            "XDG_DATA_HOME=" + Shell_Quoted((m_Folder / "xdg").string()) + " " + Shell_Quoted(program);
        for (const std::string& arg : args) command += " " + Shell_Quoted(arg);
        command += " <" + Shell_Quoted(in.string()) + " >" + Shell_Quoted(out.string()) + " 2>" +
                   Shell_Quoted(err.string());
        // The call waits for the program to end, so both output files are complete when they are
        // read. Its result is a wait status, not an exit code: WIFEXITED tells whether there is a
        // code at all before WEXITSTATUS takes it out.
        const int status = std::system(command.c_str());
        PROGRAM_RUN run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Read_File(out);
        run.err = Read_File(err);
        return run;
    }
    PROGRAM_RUN Sim(const std::vector<std::string>& args, const std::string& input = "") {
        return Run(BRIXO_SIM_PROGRAM, args, input);
    }
    // A new game of the default league, the user running team 5 (or another).
    fs::path New_Game(const std::string& name, const std::string& team = "5") {
        // The name may contain a folder, as in "cli/Mine.brx", so the parent is created first. The
        // seed is fixed at 7, which lets a test repeat the same game by another route. A failed
        // run is recorded by EXPECT and the path still returned, as ASSERT cannot be used in a
        // function that returns a value; the caller's own reading of the save then stops it.
        const fs::path save = m_Folder / name;
        fs::create_directories(save.parent_path());
        const PROGRAM_RUN run = Sim({"new-game", BRIXO_DATABASE, "--team", team, "--name", "Pat Quill",
                                     "--difficulty", "manager", "--seed", "7", "--out", save.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return save;
    }

    fs::path m_Folder;
};

// Makes the same game twice, once with the new-game subcommand and once through the scripted
// dialog, and demands that the two saved blocks agree in every byte. The screen run needs some
// save to open, so it starts from the first game; whatever the dialog failed to set afresh could
// then hide as an equal value, which is why the test also looks for the dialog's own result.
TEST_F(BrixoSimScreenTest, NewGameSetsTheGameUpAsTheNewGameScreenDoes) {
    const fs::path cli = New_Game("cli/Mine.brx");
    // The same choices made on the New Game screen itself, from the same seed.
    const fs::path screen = m_Folder / "screen" / "Mine.brx";
    // Both files are called Mine.brx in different folders because the game takes its saved name
    // from the file: two file names would make the blocks differ.
    fs::create_directories(screen.parent_path());
    const PROGRAM_RUN run =
        Sim({"screen", cli.string(), "--seed", "7", "--script", "-", "--out", screen.string()},
            "command 40018\n"
            "dialog 105\n"
            "  select 1132 5\n"
            "  type 1141 Pat Quill\n"
            "  select 1142 2\n"
            "  click \"play\"\n"
            "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), (Json{{"saved", screen.string()}}));
    bool bPlayed = false;
    // Lines of other kinds have no "dialog" key, and value gives 0 for them. The && then keeps
    // line["result"] from being read on a line that has no such key, which a const JSON object
    // does not allow.
    for (const Json& line : lines) bPlayed |= line.value("dialog", 0) == 105 && line["result"] == 1;
    EXPECT_TRUE(bPlayed) << run.out;

    const std::unique_ptr<UNIVERSE> pCli = Peek(cli);
    const std::unique_ptr<UNIVERSE> pScreen = Peek(screen);
    ASSERT_TRUE(pCli && pScreen);
    {
        // The inner block ends the scope before the raw comparison below. The checks in it name
        // the fields that matter most, so a failure in one of them says more than a byte offset
        // would.
        Universe_Scope scope(*pCli);
        EXPECT_EQ(Get_Team_Stat(5, TEAM_CONTROL), CONTROL_HUMAN);
        EXPECT_EQ(Get_Team_Stat(4, TEAM_CONTROL), CONTROL_COMPUTER);
        EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 5);
        EXPECT_EQ(Get_Setting(SETTING_DIFFICULTY), 2);
        // The buffers take their size from the block's own fields, so they keep fitting if those
        // fields change.
        char manager[sizeof pCli->szManagerName];
        Get_Manager_Name(manager);
        EXPECT_STREQ(manager, "Pat Quill");
        char name[sizeof pCli->szSavedGameName];
        Get_Saved_Game_Name(name);
        EXPECT_STREQ(name, "Mine") << "the game is named after its file";
    }
    const auto* a = reinterpret_cast<const unsigned char*>(pCli.get());
    const auto* b = reinterpret_cast<const unsigned char*>(pScreen.get());
    // mismatch stops at the first differing byte, or at the end when there is none. Its distance
    // from the start is the offset within UNIVERSE, which can be matched to a field when the test
    // fails. Comparing raw bytes means that padding and unused tails of strings have to agree too.
    const auto difference = std::mismatch(a, a + sizeof(UNIVERSE), b);
    EXPECT_EQ(difference.first, a + sizeof(UNIVERSE))
        << "the blocks differ from byte " << (difference.first - a) << " of " << sizeof(UNIVERSE);
}

// Each case is wrong in one respect and right in the others, so the message shows that the
// intended check caught it: a team that is not in the league, the free agents' abbreviation, a
// database that does not exist, a target in a folder that does not exist, and a target that is
// itself a folder.
TEST_F(BrixoSimScreenTest, NewGameRefusesWithoutWritingAnything) {
    const fs::path save = m_Folder / "Mine.brx";
    const struct {
        std::vector<std::string> args;
        const char* message;
    } CASES[] = {
        {{"new-game", BRIXO_DATABASE, "--team", "XYZ", "--out", save.string()}, "no league team \"XYZ\""},
        {{"new-game", BRIXO_DATABASE, "--team", "FA", "--out", save.string()}, "no league team \"FA\""},
        {{"new-game", (m_Folder / "none.dat").string(), "--team", "5", "--out", save.string()}, "none.dat"},
        {{"new-game", BRIXO_DATABASE, "--team", "5", "--out", (m_Folder / "no" / "Mine.brx").string()},
         "cannot write"},
        {{"new-game", BRIXO_DATABASE, "--team", "5", "--out", m_Folder.string()}, "cannot write"},
    };
    // The save is checked after each case, even those that name another target, and it must be
    // absent every time. The cases share one folder, so a file written by an early case would show
    // up in the later ones as well.
    for (const auto& c : CASES) {
        const PROGRAM_RUN run = Sim(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(save)) << c.message;
        // Not even the permanent file the New Game screen writes the name to.
        EXPECT_FALSE(fs::exists(m_Folder / "xdg" / "brixo" / "BrxFame.dat")) << c.message;
    }
}

// Runs two dialogs from a script file rather than from standard input. The first click is written
// "Enable AUTO-save" while the caption is "Enable Auto-Save", so captions are matched without
// regard to case. The second dialog holds an action on a disabled control, which has to be
// reported and passed over, not end the run.
TEST_F(BrixoSimScreenTest, ScreenRunsTheOptionsDialogAndSavesItsChoice) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    const fs::path script = m_Folder / "options.txt";
    std::ofstream(script) << "# Options: tick Enable Auto-Save, then OK\n"
                             "command 40061\n"
                             "dialog 147\n"
                             "  click \"Enable AUTO-save\"\n"
                             "  click 1\n"
                             "end\n"
                             "# the contingency is off, so its weeks cannot be typed\n"
                             "command 40077\n"
                             "dialog 158\n"
                             "  type 1021 5\n"
                             "end\n";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", script.string(), "--out", out.string()});
    // A refused action is part of the normal output: the exit code stays 0 and standard error
    // stays empty, so a script's refusals have to be looked for among the JSON lines.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<Json> lines = Json_Lines(run.out);
    // The order is the Options dialog, the refusal, the dialog it happened in, and the save. A
    // refusal comes before its dialog's line because that line is written when the dialog closes,
    // with the controls as they then stand.
    ASSERT_EQ(lines.size(), 4u) << run.out;

    const Json& options = lines[0];
    EXPECT_EQ(options["dialog"], 147);
    EXPECT_EQ(options["caption"], "Options");
    EXPECT_EQ(options["result"], 1);
    const Json* pBox = nullptr;
    for (const Json& control : options["controls"])
        if (control["id"] == 1028) pBox = &control;
    ASSERT_NE(pBox, nullptr) << options.dump();
    // The whole object is compared, so a key that is added, dropped or renamed in the driver's
    // report of a check box fails here too, and not just a wrong tick.
    EXPECT_EQ(*pBox, (Json{{"id", 1028},
                           {"kind", "check"},
                           {"caption", "Enable Auto-Save"},
                           {"enabled", true},
                           {"visible", true},
                           {"checked", true}}));

    EXPECT_EQ(lines[1],
              (Json{{"refused", {{"dialog", 158}, {"action", "type 1021 5"}, {"why", "disabled"}}}}));
    EXPECT_EQ(lines[2]["dialog"], 158);
    EXPECT_EQ(lines[3], (Json{{"saved", out.string()}}));

    // The original save is read as well as the new one: with --out the choice goes to the other
    // file, and the game that was opened keeps its old setting.
    const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pBefore && pAfter);
    EXPECT_EQ(Setting_In(*pBefore, SETTING_AUTO_SAVE), 0);
    EXPECT_EQ(Setting_In(*pAfter, SETTING_AUTO_SAVE), 1);
}

// A control of a closed dialog's line, found by its number.
Json Control(const Json& dialog, int32_t id) {
    // Returns a copy, so the result may outlive the dialog it came from. A number that is not
    // there records a failure and yields an empty object, and the test goes on. Used directly as
    // Control(x, id)["text"], a key that is absent reads as null and the comparison fails instead
    // of stopping the program.
    for (const Json& control : dialog["controls"])
        if (control["id"] == id) return control;
    ADD_FAILURE() << "no control " << id << " in " << dialog.dump();
    return Json::object();
}

// Opens the ticket screen for the user's team, the budget screen for the same team, and the ticket
// screen again with team 0 selected. The first two must step the figure; in the third the spin is
// disabled, so the same action is refused and team 0 keeps its price.
TEST_F(BrixoSimScreenTest, BudgetScreensStepTheUsersFiguresAndOnlyShowAComputerTeams) {
    const fs::path save = New_Game("Mine.brx");
    const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
    ASSERT_TRUE(pBefore);
    int32_t ticket = 0;
    int32_t medical = 0;
    char label[TEXT_HELPER_SIZE];
    {
        // The figures and the label are read from the save before the run, so the expected values
        // follow from whatever the league database holds rather than from fixed numbers.
        Universe_Scope scope(*pBefore);
        ticket = Get_Team_Financial_Stat(5, FS_TICKET_PRICE);
        medical = Get_Team_Financial_Stat(5, FS_MEDICAL_BUDGET);
        Get_Team_Label(5, label);
    }
    const fs::path out = m_Folder / "Mine2.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-", "--out", out.string()}, "command 40039\n"
                                                                               "dialog 135\n"
                                                                               "  spin 1041 1\n"
                                                                               "end\n"
                                                                               "command 40024\n"
                                                                               "dialog 116\n"
                                                                               "  spin 1123 -1\n"
                                                                               "end\n"
                                                                               "command 40039\n"
                                                                               "dialog 135\n"
                                                                               "  select 1132 0\n"
                                                                               "  spin 1041 1\n"
                                                                               "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<Json> dialogs;
    std::vector<Json> refused;
    // A line is either a closed dialog or a refusal here, and the two are gathered apart. This
    // keeps the indexes of dialogs right wherever a refusal falls between them.
    for (const Json& line : Json_Lines(run.out)) {
        if (line.contains("dialog")) dialogs.push_back(line);
        if (line.contains("refused")) refused.push_back(line["refused"]);
    }
    ASSERT_EQ(dialogs.size(), 3u) << run.out;
    EXPECT_EQ(dialogs[0]["caption"], std::string("Tickets (") + label + ")");
    // A step up lands on a multiple of 100: one step is added and integer division drops the rest.
    // A price of 3550 gives 3650, then 36, then 3600; a price of 3500 also gives 3600.
    const int32_t up = (ticket + 100) / 100 * 100;
    char price[TEXT_HELPER_SIZE];
    Format_Hundredths(up, price);
    EXPECT_EQ(Control(dialogs[0], 1040)["text"], price);
    // The step down follows the same rule with 10000: 1234567 becomes 1224567 and then 1220000,
    // while an exact 50000 becomes 40000. The control shows plain digits, so to_string is enough.
    EXPECT_EQ(Control(dialogs[1], 1121)["text"], std::to_string((medical - 10000) / 10000 * 10000));
    EXPECT_EQ(Control(dialogs[2], 1041)["enabled"], false) << "a computer team's spin";
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]["action"], "spin 1041 1");

    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    Universe_Scope scope(*pAfter);
    EXPECT_EQ(Get_Team_Financial_Stat(5, FS_TICKET_PRICE), up);
    // Two blocks have to be read in one comparison. The lambda opens a scope on the old block for
    // its own read alone, and that scope ends when the lambda returns.
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_TICKET_PRICE), [&] {
        Universe_Scope before(*pBefore);
        return Get_Team_Financial_Stat(0, FS_TICKET_PRICE);
    }());
}

// The depth chart set on the Offense screen is the one the next week plays.
TEST_F(BrixoSimScreenTest, AReserveQuarterbackSwappedInStartsAndThrowsInTheNextWeek) {
    // Swaps the first starter of the offence with the first reserve on the screen, then plays two
    // weeks in the same run. The test follows both men by ID through the save and into the box
    // score, so it proves that the screen's change reaches the games and not just the list.
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    const PROGRAM_RUN run = Sim(
        {"screen", save.string(), "--seed", "3", "--script", "-", "--out", out.string()}, "command 40083\n"
                                                                                          "dialog 119\n"
                                                                                          "  select 1301 0\n"
                                                                                          "  select 1302 0\n"
                                                                                          "  click \"swap\"\n"
                                                                                          "end\n"
                                                                                          "command 40045\n"
                                                                                          "command 40045\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    ASSERT_FALSE(lines.empty());
    const Json& offense = lines[0];
    ASSERT_EQ(offense["dialog"], 119) << run.out;
    const Json starters = Control(offense, 1301);
    ASSERT_EQ(starters["rows"].size(), 11u);
    // The position captions are eleven controls numbered in row order from 1320, so k = 8, the
    // centre, is control 1328. A fresh vector is built on each turn, which is harmless for eleven
    // rows.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(
            Control(offense, 1320 + k)["caption"],
            (std::vector<std::string>{"QB", "RB", "FB", "TE", "WR", "WR", "LT", "LG", "C", "RG", "RT"}[k]));

    const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pBefore && pAfter);
    int32_t starter = 0;
    int32_t reserve = 0;
    {
        Universe_Scope scope(*pBefore);
        // The offence's slots begin with its eleven starters, so first is row 0 of the starters'
        // list and first + 11 is row 0 of the reserves'. The IDs are kept rather than the slots,
        // because the swap exchanges what the slots hold.
        const int first = First_Slot_Of_Class(5, CLASS_OFFENCE);
        starter = Get_Vital_Stat(5, first, VS_ID);
        reserve = Get_Vital_Stat(5, first + 11, VS_ID);
        // Guards the premise of the test: with other data the first reserve might not be a
        // quarterback, and comparing pass attempts would then mean nothing.
        ASSERT_EQ(Get_Vital_Stat(5, first + 11, VS_POSITION), POS_QB) << "the first reserve";
    }
    Universe_Scope scope(*pAfter);
    EXPECT_EQ(Get_Vital_Stat(5, First_Slot_Of_Class(5, CLASS_OFFENCE), VS_ID), reserve);
    // The slot is negative when the team has no game recorded. Two weeks are played so that a week
    // off for the team does not leave the test without a game.
    const int slot = Last_Game_Slot(5);
    ASSERT_GE(slot, 0) << "two weeks hold a game of the team";
    const GAME_RECORD& g = Game_Record(slot);
    // The record keeps its two teams and their box scores by side, so the side of team 5 has to be
    // found first. If it is not the home team it must be the visitor, since the record is a game
    // of that team.
    const int side = g.teams[HOME_SIDE] == 5 ? HOME_SIDE : VISITOR_SIDE;
    int32_t reserveAttempts = 0;
    int32_t starterAttempts = 0;
    // The box score's rows are not in roster order; a player is found by the ID stored beside his
    // row. A man without a row keeps 0 attempts. The strict comparison after the loop therefore
    // also requires the reserve to have thrown at least once.
    for (int row = 0; row < BOX_SCORE_ROWS; ++row) {
        if (g.boxIds[side][row] == reserve) reserveAttempts = g.box[side][row][0];
        if (g.boxIds[side][row] == starter) starterAttempts = g.box[side][row][0];
    }
    EXPECT_GT(reserveAttempts, starterAttempts) << "the new starter threw the team's passes";
}

// The messages of a run, by title.
std::vector<std::string> Message_Texts(const std::string& out, const std::string& title) {
    // The texts come back in the order the messages appeared, and the title has to match exactly.
    // No match gives an empty vector, so a caller that indexes the result checks for that first.
    std::vector<std::string> texts;
    for (const Json& line : Json_Lines(out)) {
        if (line.contains("message") && line["message"]["title"] == title)
            texts.push_back(line["message"]["text"]);
    }
    return texts;
}

// A team erased, then one added and named on the league of 31, with the
// league's figures corrected: the new league plays a season soundly.
TEST_F(BrixoSimScreenTest, TheLeagueEditorAddsANamedTeamThatPlaysASeason) {
    // Three programs work in turn, each on the file the one before it saved: the first erases a
    // team, the second adds one and corrects the league's figures, the third plays a season. Had
    // the erasing and adding been done in one editor session, the test would not show that a
    // league with a team less can be saved and opened.
    const fs::path save = New_Game("Mine.brx");
    const fs::path erased = m_Folder / "Erased.brx";
    PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-", "--out", erased.string()}, "answer yes\n"
                                                                                  "answer ok\n"
                                                                                  "command 40079\n"
                                                                                  "dialog 159\n"
                                                                                  "  select 1132 0\n"
                                                                                  "  click \"erase team\"\n"
                                                                                  "  click \"done\"\n"
                                                                                  "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path added = m_Folder / "Added.brx";
    run =
        Sim({"screen", erased.string(), "--script", "-", "--out", added.string()}, "command 40079\n"
                                                                                   "dialog 159\n"
                                                                                   "  click \"add team\"\n"
                                                                                   "  type 1200 Springfield\n"
                                                                                   "  type 1201 Atoms\n"
                                                                                   "  type 1202 SPR\n"
                                                                                   "  type 1240 15\n"
                                                                                   "  type 1241 25000000\n"
                                                                                   "  click \"done\"\n"
                                                                                   "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Entries outside the limits are replaced, not rejected: 15 games become 14 and a cap of
    // 25000000 becomes 30 million. The user is told of each, in the order the fields were typed,
    // and the block must hold the replaced values.
    EXPECT_EQ(Message_Texts(run.out, "Invalid Entry"),
              (std::vector<std::string>{"'Games per season' has been set to 14.",
                                        "'Salary Cap' has been set to $30 million."}));
    const std::unique_ptr<UNIVERSE> pErased = Peek(erased);
    const std::unique_ptr<UNIVERSE> pAdded = Peek(added);
    ASSERT_TRUE(pErased && pAdded);
    int before = 0;
    {
        Universe_Scope scope(*pErased);
        // The count before is taken from the erased league, so the expected count is one more than
        // that, whatever the database started with.
        before = Count_Teams();
    }
    Universe_Scope scope(*pAdded);
    EXPECT_EQ(Count_Teams(), before + 1);
    int nTeam = NO_TEAM;
    // The new team is found by the abbreviation typed in the script, as its number is not fixed by
    // anything the script says. The same pass makes sure that no team carries the abbreviation
    // XXX. NO_TEAM stays if there is no match, and the assertion below then stops the test before
    // it is used as an index.
    for (int t = 0; t < Count_Teams(); ++t) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, t, TS_ABBREVIATION);
        EXPECT_STRNE(abbreviation, "XXX") << t;
        if (std::string(abbreviation) == "SPR") nTeam = t;
    }
    ASSERT_NE(nTeam, NO_TEAM);
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(nTeam, label);
    EXPECT_STREQ(label, "Springfield Atoms");
    // The script typed neither of these: a team added in the editor has to arrive with a full
    // roster of 53 and a stadium, or the season played below could not be set up for it.
    EXPECT_EQ(Count_Players(nTeam), 53);
    EXPECT_EQ(Get_Stadium_Value(nTeam, SV_CAPACITY), 55000);
    EXPECT_EQ(Get_League_Value(LV_GAMES_PER_SEASON), 14);
    EXPECT_EQ(Get_League_Value(LV_SALARY_CAP), 30000000);

    const fs::path played = m_Folder / "Played.brx";
    // The run is judged by its exit code with --check on. Reading the result with Peek afterwards
    // adds that the league left by the season can be loaded again.
    run = Sim(
        {"play", added.string(), "--season", "--check", "--quiet", "--seed", "3", "--out", played.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Peek(played)) << "the season saves and loads";
}

// The default league has 32 teams, so thirty erasures leave exactly two, and the editor lets the
// user leave. The second run erases one more and then presses Done, which must be refused.
TEST_F(BrixoSimScreenTest, TheLeagueEditorIsNotLeftWithFewerThanTwoTeams) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path two = m_Folder / "Two.brx";
    std::string script = "answer yes\n";
    // One answer is queued for each of the thirty erasures' messages. They stand ahead of the
    // command because the driver takes answers from the script as the questions come up later,
    // inside the dialog.
    for (int n = 0; n < 30; ++n) script += "answer ok\n";
    script += "command 40079\ndialog 159\n";
    for (int n = 0; n < 30; ++n) script += "  click \"erase team\"\n";
    script += "  click \"done\"\nend\n";
    PROGRAM_RUN run = Sim({"screen", save.string(), "--script", "-", "--out", two.string()}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text typed after Done is the proof: it can reach the control only if Done left the
    // editor open. No --out is given, as this run is judged by its output.
    run = Sim({"screen", two.string(), "--script", "-"}, "answer ok\n"
                                                         "command 40079\n"
                                                         "dialog 159\n"
                                                         "  click \"erase team\"\n"
                                                         "  click \"done\"\n"
                                                         "  type 1201 Still Open\n"
                                                         "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> refusals = Message_Texts(run.out, "Invalid League");
    ASSERT_FALSE(refusals.empty()) << run.out;
    EXPECT_EQ(refusals[0], "There must always be at least two teams. You must create one or more teams in "
                           "order to leave the League Editor.");
    bool bTyped = false;
    for (const Json& line : Json_Lines(run.out)) {
        // Plain assignment, so the last report of the editor counts. The text is read from the
        // line written at closing, after the action that followed the refused Done.
        if (line.value("dialog", 0) == 159) bTyped = Control(line, 1201)["text"] == "Still Open";
    }
    EXPECT_TRUE(bTyped) << "the editor stayed open after Done: " << run.out;
}

// Both tools start from the same new game and write to files of their own, so neither result
// depends on the other. The payroll tool is judged by each team's total, the contract tool by the
// length and remaining years of each contract.
TEST_F(BrixoSimScreenTest, TheAdvancedToolsBalanceThePayrollsAndRecalculateTheContracts) {
    const fs::path save = New_Game("Mine.brx");
    // The lambda returns a value, so it uses EXPECT, which lets it go on to return a null pointer
    // when the file cannot be read. The two results are asserted together before they are used.
    const auto Run_Tool = [&](const std::string& tool, const fs::path& out) {
        const PROGRAM_RUN run = Sim({"screen", save.string(), "--script", "-", "--out", out.string()},
                                    "command 40094\ndialog 175\n  click \"" + tool + "\"\nend\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::unique_ptr<UNIVERSE> pAfter = Peek(out);
        EXPECT_TRUE(pAfter) << tool;
        return pAfter;
    };
    const std::unique_ptr<UNIVERSE> pBalanced = Run_Tool("balance payrolls", m_Folder / "Balanced.brx");
    const std::unique_ptr<UNIVERSE> pRecalculated =
        Run_Tool("recalculate contracts", m_Folder / "Recalculated.brx");
    ASSERT_TRUE(pBalanced && pRecalculated);
    {
        Universe_Scope scope(*pBalanced);
        ASSERT_EQ(Count_Teams(), 32);
        for (int t = 0; t < Count_Teams(); ++t) {
            // The tolerance of 675 is about a hundredth of the target: totals from 66870 to 68220
            // pass. Exact equality cannot be asked, since a payroll is a sum of many separate
            // salaries. The loop below adds that no salary was pushed under 225 to get there.
            EXPECT_NEAR(Get_Team_Financial_Stat(t, FS_PAYROLL), 67545, 675) << t;
            for (int s = 0; s < Count_Players(t); ++s)
                ASSERT_GE(Player_Record(t, s).vital[VS_SALARY], 225) << t << " " << s;
        }
    }
    Universe_Scope scope(*pRecalculated);
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            const int32_t length = Get_Vital_Stat(t, s, VS_CONTRACT_LENGTH);
            const int32_t left = Get_Vital_Stat(t, s, VS_CONTRACT_YEARS);
            // A length has to lie from 2 to 7 years and the years left from 1 up to that length.
            // Both ends count: no years left would mean a contract already over, and more left
            // than its length is a contradiction.
            ASSERT_TRUE(length >= 2 && length <= 7) << t << " " << s << ": " << length;
            ASSERT_TRUE(left >= 1 && left <= length) << t << " " << s << ": " << left;
        }
    }
}

TEST_F(BrixoSimScreenTest, ImportStatsTakesTheFolderTheScriptPicks) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Imported.brx";
    // The folder comes from the test data in the source tree and is read there. The imported
    // league goes to the --out file below the test's folder.
    const fs::path folder = fs::path(BRIXO_FIXTURES) / "stats" / "valid";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-", "--out", out.string()}, "command 40094\n"
                                                                               "dialog 175\n"
                                                                               "  click \"import stats\"\n"
                                                                               "end\n"
                                                                               "folder " +
                                                                                   folder.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<Json> lines = Json_Lines(run.out);
    // The lines are the closed dialog, the folder chosen and the save. The script names the folder
    // after the dialog's end, and the report follows the same order.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[1], (Json{{"folder", {{"title", "Import Stats"}, {"chosen", folder.string()}}}}));
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    Universe_Scope scope(*pAfter);
    // The imported league takes the place of the one that was open: four teams remain where the
    // default league has 32, and the base year comes from the import as well.
    EXPECT_EQ(Count_Teams(), 4);
    EXPECT_EQ(Get_League_Value(LV_BASE_YEAR), 2002);
}

// A trade made on the Trades screen is in the saved game: each team holds the
// other's player.
TEST_F(BrixoSimScreenTest, ATradeSignedOnTheTradesScreenIsInTheSavedGame) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    // The Trades screen and the deal that opens from it are scripted as two dialogs, the outer one
    // first. The seed is fixed, so the other team's answer to the offer does not change from run
    // to run.
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--seed", "3", "--script", "-", "--out", out.string()},
            "command 40008\n"
            "dialog 111\n"
            "  select 1304 0\n"
            "  double-click 1303 0\n"
            "  double-click 1307 60\n"
            "  click \"Submit Offer\"\n"
            "end\n"
            "dialog 138\n"
            "  click \"Sign Deal\"\n"
            "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    // The deal, dialog 138, is reported ahead of the Trades screen, dialog 111, because it opens
    // on top of that screen and closes first.
    ASSERT_EQ(lines[0]["dialog"], 138) << run.out;
    EXPECT_EQ(lines[0]["result"], 1);
    ASSERT_EQ(lines[1]["dialog"], 111);
    EXPECT_TRUE(Control(lines[1], 1310)["rows"].empty()) << "the table is empty after the trade";
    EXPECT_EQ(lines.back(), (Json{{"saved", out.string()}}));

    std::string given;
    {
        const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
        ASSERT_TRUE(pBefore);
        // The name is copied into a string that outlives this block. The old league and its scope
        // are gone before the scope on the new league opens below.
        Universe_Scope scope(*pBefore);
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(5, 0, name);
        given = name;
    }
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    Universe_Scope scope(*pAfter);
    // Looks through one roster of whichever block is in scope when it is called, here the saved
    // game after the trade. It goes by full name because the trade puts the player in another team
    // and another slot.
    const auto holds = [](int nTeam, const std::string& player) {
        for (int s = 0; s < Count_Players(nTeam); ++s) {
            char name[PLAYER_NAME_SIZE];
            Get_Player_Full_Name(nTeam, s, name);
            if (player == name) return true;
        }
        return false;
    };
    // Both halves are needed: the player must be in team 0 and gone from team 5. A trade that
    // copied him instead of moving him would pass the first check alone.
    EXPECT_TRUE(holds(0, given)) << given;
    EXPECT_FALSE(holds(5, given));
    EXPECT_EQ(Get_Setting(SETTING_TRADE_MADE), 1);
}

TEST_F(BrixoSimScreenTest, ABadScriptLineStopsTheScreenBeforeAnythingRuns) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-", "--out", out.string()}, "command 40061\n"
                                                                               "dialog 147\n"
                                                                               "  clik 1028\n"
                                                                               "end\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brixo-screen: the script, line 3: unknown verb \"clik\"\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(BrixoSimScreenTest, ScreenNeedsTheDriverBesideBrixoSim) {
    // A copy of the program is put in a folder by itself, so the driver it looks for beside itself
    // is not there. The message must name the full path it tried. Mine.brx does not exist either,
    // so the check also shows that the driver is sought before the save is.
    const fs::path lonely = m_Folder / "bin" / "brixo-sim";
    fs::create_directories(lonely.parent_path());
    fs::copy_file(BRIXO_SIM_PROGRAM, lonely);
    const PROGRAM_RUN run = Run(lonely.string(), {"screen", "Mine.brx"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.err.find("cannot run the screen driver \"" + (lonely.parent_path() / "brixo-screen").string()),
        std::string::npos)
        << run.err;
}

// Covers the arguments of several subcommands with one table. The exit code has to differ from 0
// but is not pinned to a number, and the text must contain the given piece and stay under 200
// characters, which a printed page of usage would exceed.
TEST_F(BrixoSimScreenTest, TheCommandLineRefusesWhatNamesNothingInPlainWords) {
    const fs::path out = m_Folder / "out.brx";
    const struct {
        std::vector<std::string> args;
        const char* message;
    } CASES[] = {
        {{"frobnicate", BRIXO_DATABASE}, "no subcommand \"frobnicate\""},
        {{"play", BRIXO_DATABASE, "--out", ""}, "--out: an empty name names no file"},
        {{"new-game", BRIXO_DATABASE, "--team", "5", "--out", ""}, "--out: an empty name names no file"},
        {{"play", BRIXO_DATABASE, "--seed", "-5"},
         "\"-5\" is not a seed: a whole number from 0 to 4294967295"},
        {{"age", BRIXO_DATABASE, "--seed", "4294967296"},
         "is not a seed: a whole number from 0 to 4294967295"},
        {{"draft", BRIXO_DATABASE, "--seed", "x"}, "\"x\" is not a seed"},
        {{"fantasy-draft", BRIXO_DATABASE, "--out", out.string(), "--picks", "0"},
         "--picks: Value 0 not in range 1 to 2147483647"},
    };
    // The seed's limits are tried from both sides: -5 lies below the range, and 4294967296 is one
    // more than 4294967295, the largest value 32 bits hold. Reading it into 32 bits without a
    // check would turn it into 0.
    for (const auto& c : CASES) {
        const PROGRAM_RUN run = Sim(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args[0];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args[0] << ": " << run.err;
        EXPECT_LT(run.err.size(), 200u) << "a plain message: " << run.err;
    }
    EXPECT_FALSE(fs::exists(out)) << "nothing was written";
    // Play-by-play files that cannot be written fail the run, said once: out is
    // a file now, so nothing can be made below it.
    std::ofstream(out) << "in the way";
    // The folder for the logs would have to be made beneath a regular file, which the file system
    // refuses whatever the user's rights are. That makes it a sturdier way to force a write error
    // than taking permissions away.
    const PROGRAM_RUN logs =
        Sim({"play", BRIXO_DATABASE, "--weeks", "1", "--quiet", "--logs", (out / "x").string()});
    EXPECT_EQ(logs.exitCode, 1);
    const std::size_t said = logs.err.find("cannot write");
    ASSERT_NE(said, std::string::npos) << logs.err;
    // The second search starts one character past the first find, so it does not find the same
    // message again; npos then means the text occurs once.
    EXPECT_EQ(logs.err.find("cannot write", said + 1), std::string::npos) << "said once: " << logs.err;
}

// The texts drawn in a control of a dialog line.
std::vector<std::string> Drawn(const Json& dialog, int32_t id) {
    // Unlike Control, this gives an empty vector without recording a failure when the control is
    // absent or drew no text. Callers either assert that it is not empty or use at(0), which
    // throws and so fails the test.
    for (const Json& control : dialog["controls"])
        if (control["id"] == id && control.contains("drawn"))
            return control["drawn"].get<std::vector<std::string>>();
    return {};
}

// Keeps the dialogs in the order they closed. Lines without a "dialog" key count as 0 and are left
// out, so the number asked for has to be other than 0.
std::vector<Json> Dialog_Lines(const std::vector<Json>& lines, int32_t idDialog) {
    std::vector<Json> dialogs;
    for (const Json& line : lines)
        if (line.value("dialog", 0) == idDialog) dialogs.push_back(line);
    return dialogs;
}

// Plays a week first, so that the Leaders page has figures to rank, then clicks the page at a
// point where its first leader is drawn. The click must open the scouting report, and the report
// must show the player whom the save remembers as the one viewed.
TEST_F(BrixoSimScreenTest, ALeadersPagePlayerOpensHisScoutingReport) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--seed", "4", "--script", "-", "--out", out.string()},
            "command 40045\n" // a week's games
            "command 40032\n" // the Leaders page
            "page 100 90\n"   // its first leader
            "dialog 127\n"
            "  click \"&Done\"\n"
            "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> reports = Dialog_Lines(Json_Lines(run.out), 127);
    // Exactly one report is expected: none would mean that the click missed the leader's line on
    // the page.
    ASSERT_EQ(reports.size(), 1u) << run.out;
    const std::vector<std::string> drawn = Drawn(reports[0], 1217);
    ASSERT_FALSE(drawn.empty()) << reports[0].dump();
    // The report shows the player settings 29 and 30 remember.
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    char name[PLAYER_NAME_SIZE];
    {
        Universe_Scope scope(*pAfter);
        // The expected name is looked up from the saved settings, not written into the test,
        // because who leads after the week depends on the simulated games.
        Get_Player_Full_Name(Get_Setting(SETTING_VIEW_TEAM), Get_Setting(SETTING_VIEW_SLOT), name);
    }
    EXPECT_EQ(drawn[0], name);
    // A statistics table: its headings, this season's row, the career row.
    for (const char* text : {"Team", "G", "GS", "2003", "Career"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;
}

// Presses Sign twice for the same row. The first offer is cancelled and has to change nothing, so
// the second must be for the same man; accepting that one moves him to team 5 and takes the bonus
// from its cash. The two blocks for dialog 132 are used in the order in which the offers open.
TEST_F(BrixoSimScreenTest, SigningAFreeAgentMovesHimAndPaysHisBonusAndEscapeSignsNobody) {
    const fs::path save = New_Game("Mine.brx");
    const fs::path out = m_Folder / "Mine2.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--seed", "4", "--script", "-", "--out", out.string()},
            "command 40038\n"
            "dialog 130\n"
            "  select 1040 1\n"
            "  click \"&Sign\"\n"
            "  click \"&Sign\"\n"
            "end\n"
            "dialog 132\n"
            "  cancel\n"
            "end\n"
            "dialog 132\n"
            "  click \"&ACCEPT\"\n"
            "end\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    const std::vector<Json> offers = Dialog_Lines(lines, 132);
    ASSERT_EQ(offers.size(), 2u) << run.out;
    EXPECT_EQ(offers[0]["result"], 0);
    EXPECT_EQ(offers[1]["result"], 1);
    // at(0) throws if the offer drew nothing in this control, and the exception fails the test
    // with no separate assertion.
    const std::string player = Drawn(offers[1], 1056).at(0);
    EXPECT_EQ(Drawn(offers[0], 1056).at(0), player) << "the declined player is offered again";
    const std::string terms = Drawn(offers[1], 1057).at(0);
    const std::size_t at = terms.find("Signing Bonus: $");
    ASSERT_NE(at, std::string::npos) << terms;
    std::string digits;
    // The label "Signing Bonus: $" is 16 characters long, so the figure begins at at + 16 and runs
    // to the end of its line. Commas are dropped on the way: "1,250,000" is read as 1250000.
    for (std::size_t i = at + 16; i < terms.size() && terms[i] != '\n'; ++i)
        if (terms[i] != ',') digits += terms[i];
    const int64_t bonus = std::stoll(digits);

    const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pBefore && pAfter);
    int32_t cashBefore = 0;
    int playersBefore = 0;
    {
        Universe_Scope scope(*pBefore);
        cashBefore = Get_Team_Financial_Stat(5, FS_CASH);
        playersBefore = Count_Players(5);
    }
    Universe_Scope scope(*pAfter);
    // The difference has to be the bonus to the last unit. It would be off if the cancelled first
    // offer had also been paid for, and the player count would be off in the same way if it had
    // added anyone.
    EXPECT_EQ(Get_Team_Financial_Stat(5, FS_CASH), cashBefore - bonus);
    EXPECT_EQ(Count_Players(5), playersBefore + 1);
    bool bOnRoster = false;
    for (int s = 0; s < Count_Players(5); ++s) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(5, s, name);
        bOnRoster |= player == name;
    }
    EXPECT_TRUE(bOnRoster) << player;
}

// The script repeats the same signing ten times, with DECLINE after ACCEPT in each offer. Where
// ACCEPT succeeds the offer is already closed; where the cap forbids it, DECLINE closes it. The
// test need not know in which round the cap is reached: it finds the first refusal and examines
// what follows.
TEST_F(BrixoSimScreenTest, OverTheCapAcceptIsRefusedAndTheOfferStaysOpen) {
    // Denver has the least room under the cap: it signs the dearest free
    // agents until a contract would break the cap.
    const fs::path save = New_Game("Mine.brx", "7");
    std::string script;
    for (int i = 0; i < 10; ++i)
        script += "command 40038\ndialog 130\n  select 1040 0\n  click \"&Sign\"\nend\n"
                  "dialog 132\n  click \"&ACCEPT\"\n  click \"&DECLINE\"\nend\n";
    const PROGRAM_RUN run = Sim({"screen", save.string(), "--seed", "4", "--script", "-"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    // The number of lines stands for not found, and the loop stops as soon as it holds a real
    // index, so this is the first message titled Salary Cap.
    std::size_t message = lines.size();
    for (std::size_t i = 0; i < lines.size() && message == lines.size(); ++i)
        if (lines[i].contains("message") && lines[i]["message"]["title"] == "Salary Cap") message = i;
    ASSERT_LT(message, lines.size()) << run.out;
    const std::string text = lines[message]["message"]["text"];
    // The amount varies with the league, so the test checks the words in front of it and that it
    // ends in ",000", which means whole thousands are shown.
    EXPECT_EQ(text.rfind("That contract would violate the salary cap by $", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), ",000") << text;
    // The offer stayed open under the message: DECLINE then closed it, and
    // the player is still at the head of the pool.
    ASSERT_LT(message + 2, lines.size());
    const Json& offer = lines[message + 1];
    EXPECT_EQ(offer["dialog"], 132);
    EXPECT_EQ(offer["result"], 0);
    const Json& pool = lines[message + 2];
    EXPECT_EQ(pool["dialog"], 130);
    const std::string player = Drawn(offer, 1056).at(0);
    for (const Json& control : pool["controls"]) {
        if (control["id"] == 1040) {
            // The tab after the name closes the comparison: without it a longer name that begins
            // with the same letters would match too.
            const std::string first = control["rows"][0];
            EXPECT_EQ(first.rfind(player + "\t", 0), 0u) << first;
        }
    }
}

// --- The commissioner's editors, driven as the user drives them.

constexpr char COMMISSIONER_ON[] =
    "command 40061\ndialog 147\n  click \"Commissioner Mode\"\n  click 1\nend\n";

// Changes a saved game as an editor outside the program would.
template <typename Change> void Change_Save(const fs::path& save, Change change) {
    // Reads the save, runs the change with the block in scope, so that plain setters and getters
    // work on it, and writes the block back over the same file. The scope must still be open at
    // the save, as Save_Universe takes just the file's name. A failed ASSERT ends this function
    // and not the test that called it.
    const std::unique_ptr<UNIVERSE> pBlock = Peek(save);
    ASSERT_TRUE(pBlock);
    Universe_Scope scope(*pBlock);
    change();
    ASSERT_EQ(Save_Universe(save.string()), SAVE_OK);
}

// Lists the city of each team by name, in team order. Names are compared because a team stores a
// number into the list of cities, and such numbers may move when the list is sorted again.
std::vector<std::string> Team_City_Names(UNIVERSE& block) {
    Universe_Scope scope(block);
    std::vector<std::string> names;
    for (int t = 0; t < Count_Teams(); ++t) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(Get_Team_Stat(t, TEAM_CITY), name);
        names.emplace_back(name);
    }
    return names;
}

// A team refers to its city by its row in the list. The new name sorts last, so the renamed city
// moves to the end and the cities after it move up by one; the teams' numbers, and the selected
// city, have to be changed to match. The names before and after show whether every team still
// points at its own city.
TEST_F(BrixoSimScreenTest, ACityRenamedToSortElsewhereKeepsEveryTeamInIt) {
    const fs::path save = New_Game("Mine.brx");
    const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
    ASSERT_TRUE(pBefore);
    std::vector<std::string> cities = Team_City_Names(*pBefore);
    int row = 0;
    {
        Universe_Scope scope(*pBefore);
        row = Get_Team_Stat(5, TEAM_CITY);
    }
    // This has to be a copy. The loop that builds the expected names overwrites cities[5] too, and
    // a reference would change with it, so that teams further on in the old city were no longer
    // recognised.
    const std::string oldName = cities[5];
    const fs::path out = m_Folder / "Renamed.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-", "--out", out.string()},
            std::string(COMMISSIONER_ON) + "command 40078\ndialog 160\n  select 1410 " + std::to_string(row) +
                "\n  click \"Edit Name\"\n  click \"Done\"\nend\ndialog 161\n  type 1425 Zzyzx Springs\n"
                "  click \"Done\"\nend\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    // More than one team may play in the renamed city, so the new name is expected for all of
    // them, not just for team 5.
    for (std::string& city : cities)
        if (city == oldName) city = "Zzyzx Springs";
    EXPECT_EQ(Team_City_Names(*pAfter), cities);
    Universe_Scope scope(*pAfter);
    EXPECT_EQ(Get_Team_Stat(5, TEAM_CITY), Count_Cities() - 1) << "the last city now";
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), Count_Cities() - 1) << "the selection followed it";
    const PROGRAM_RUN before = Sim({"standings", save.string()});
    const PROGRAM_RUN after = Sim({"standings", out.string()});
    // The printed standings must be the same text before and after, so the rename may not disturb
    // teams, order or records.
    EXPECT_EQ(before.out, after.out);
}

// Opens the stadium screen three times in one run: closed with OK, closed by cancelling, and
// closed with OK after one list was changed. The two figures set beforehand must come through
// unrounded, which fails if the screen stores what its lists show instead of what the user
// altered. The third visit shows that a real choice is still stored: row 4 gives 1200.
TEST_F(BrixoSimScreenTest, StadiumQualitiesLookedAtStayAsTheyWere) {
    const fs::path save = New_Game("Mine.brx");
    Change_Save(save, [] {
        Set_Stadium_Value(5, SV_CONVENIENCE, 1040);
        Set_Stadium_Value(5, SV_COMFORT, 1060);
    });
    const fs::path out = m_Folder / "Looked.brx";
    const PROGRAM_RUN run = Sim({"screen", save.string(), "--script", "-", "--out", out.string()},
                                std::string(COMMISSIONER_ON) +
                                    "command 40055\ndialog 146\n  click \"OK\"\nend\n"
                                    "command 40055\ndialog 146\n  cancel\nend\n"
                                    "command 40055\ndialog 146\n  select 1406 4\n  click \"OK\"\nend\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
    ASSERT_TRUE(pAfter);
    Universe_Scope scope(*pAfter);
    EXPECT_EQ(Get_Stadium_Value(5, SV_CONVENIENCE), 1040);
    EXPECT_EQ(Get_Stadium_Value(5, SV_COMFORT), 1060);
    EXPECT_EQ(Get_Stadium_Value(5, SV_SIGHT_LINES), 1200) << "the one quality chosen anew";
}

// Plants names in the save and searches for "smith" among the quarterbacks. The expected number is
// counted from the league itself, since the database may hold other quarterbacks whose names
// match.
TEST_F(BrixoSimScreenTest, FindPlayersForQuarterbacksByNameListsOnlyThose) {
    const fs::path save = New_Game("Mine.brx");
    int expected = 0;
    Change_Save(save, [&expected] {
        // Two quarterbacks and a running back take names with "Smith" in them.
        int renamed = 0;
        // One man at most is renamed in a team, and the break moves on to the next. The counter
        // decides who is wanted: a quarterback at 0 and at 1, a running back at 2, and the outer
        // loop ends at 3. The running back named Smith is the decoy, matching by name and not by
        // position.
        for (int t = 0; t < Count_Teams() && renamed < 3; ++t) {
            for (int s = 0; s < Count_Players(t); ++s) {
                const int position = Get_Vital_Stat(t, s, VS_POSITION);
                if ((position == POS_QB && renamed < 2) || (position == POS_RB && renamed == 2)) {
                    Set_Last_Name(t, s, renamed == 0 ? "Smithson" : renamed == 1 ? "Goldsmith" : "Smith");
                    ++renamed;
                    break;
                }
            }
        }
        // The count runs through FREE_AGENTS itself, so unsigned players are included, as they are
        // in the search. The name is compared in capitals because the typed "smith" has to find
        // "Goldsmith" and "Smithson" alike.
        for (int t = 0; t <= FREE_AGENTS; ++t) {
            for (int s = 0; s < Count_Players(t); ++s) {
                char name[PLAYER_NAME_SIZE];
                Get_Player_Full_Name(t, s, name);
                std::string upper = name;
                // toupper is undefined for negative values, which a plain char above 127 may have;
                // the inner cast makes it non-negative first.
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (Get_Vital_Stat(t, s, VS_POSITION) == POS_QB && upper.find("SMITH") != std::string::npos)
                    ++expected;
            }
        }
    });
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--script", "-"},
            "command 40056\ndialog 140\n  select 1540 0\n  type 1541 smith\n"
            "  type 1542 99\n  type 1543 999999\n  click \"FIND\"\n  click \"Done\"\nend\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json dialog = Json_Lines(run.out).at(0);
    ASSERT_EQ(dialog["dialog"], 140);
    const Json rows = Control(dialog, 1554)["rows"];
    // The two renamed quarterbacks guarantee at least 2. Without this check an expected count of 0
    // would let an empty result pass.
    ASSERT_GE(expected, 2);
    ASSERT_EQ(static_cast<int>(rows.size()), expected) << rows.dump();
    for (const Json& row : rows) {
        std::string text = row;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A row holds columns separated by tabs, and the text before the first tab is the name.
        // Searching the whole row could be satisfied by another column.
        EXPECT_NE(text.substr(0, text.find('\t')).find("SMITH"), std::string::npos) << text;
    }
}

// Follows one player through three edits, each run opening the file saved by the one before: two
// salaries typed in dollars, then a copy made of him. The last file then plays a season with
// --check, to show that an edited league and a copied player hold up in play.
TEST_F(BrixoSimScreenTest, EditPlayerStoresTheSalaryInThousandsAndACopyPlaysASeason) {
    const fs::path save = New_Game("Mine.brx");
    std::string fullName;
    int32_t id = 0;
    int players = 0;
    {
        const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
        ASSERT_TRUE(pBefore);
        Universe_Scope scope(*pBefore);
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(5, 0, name);
        fullName = name;
        id = Get_Vital_Stat(5, 0, VS_ID);
        players = Count_Players(5);
    }
    // The player found by his full name, then his report's Edit Player.
    const std::string toEditor = "command 40056\ndialog 140\n  select 1540 14\n  type 1541 " + fullName +
                                 "\n  type 1542 99\n  type 1543 999999\n  click \"FIND\"\n  select 1554 0\n"
                                 "  click \"Scouting\"\n  click \"Done\"\nend\n"
                                 "dialog 127\n  click \"Edit Player\"\n  cancel\nend\n";
    // The block keeps thousands. 1234567 is 1234.567 thousand and is stored as 1235, while 150000
    // would be 150 and is raised to 225.
    const struct {
        const char* typed;
        int32_t stored;
    } SALARIES[] = {{"150000", 225}, {"1234567", 1235}};
    fs::path current = save;
    for (const auto& c : SALARIES) {
        const fs::path out = m_Folder / (std::string("Salary") + c.typed + ".brx");
        // Commissioner Mode is switched on in the first run alone. It is stored in the save, and
        // the later runs open that result, so they start with it on.
        const std::string prefix = current == save ? COMMISSIONER_ON : "";
        const PROGRAM_RUN run =
            Sim({"screen", current.string(), "--script", "-", "--out", out.string()},
                prefix + toEditor + "dialog 150\n  type 1447 " + c.typed + "\n  click \"DONE\"\nend\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::unique_ptr<UNIVERSE> pAfter = Peek(out);
        ASSERT_TRUE(pAfter);
        Universe_Scope scope(*pAfter);
        // Find_Player_ID fills in the team and the slot, in that order. Looking the player up by
        // ID does not depend on his having kept his slot through the edit.
        int8_t slot[2];
        ASSERT_EQ(Find_Player_ID(slot, id), 1);
        EXPECT_EQ(Get_Vital_Stat(slot[0], slot[1], VS_SALARY), c.stored) << c.typed;
        current = out;
    }
    const fs::path copied = m_Folder / "Copied.brx";
    // Copy leads to a second editor, which is why dialog 150 appears twice: the first block
    // presses the button, the second names the new player and closes.
    PROGRAM_RUN run = Sim({"screen", current.string(), "--script", "-", "--out", copied.string()},
                          toEditor + "dialog 150\n  click \"Copy\"\nend\n"
                                     "dialog 150\n  type 1441 Copied\n  click \"DONE\"\nend\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    {
        const std::unique_ptr<UNIVERSE> pAfter = Peek(copied);
        ASSERT_TRUE(pAfter);
        Universe_Scope scope(*pAfter);
        EXPECT_EQ(Count_Players(5), players + 1);
        int copies = 0;
        for (int s = 0; s < Count_Players(5); ++s) {
            char name[PLAYER_NAME_SIZE];
            Get_Last_Name(5, s, name);
            // The last name typed for the copy marks him out. He must be a player in his own
            // right: one more on the roster, with an ID other than the original's and no history
            // entries carried over.
            if (std::string(name) != "Copied") continue;
            ++copies;
            EXPECT_EQ(Count_History_Entries(5, s), 0);
            EXPECT_NE(Get_Vital_Stat(5, s, VS_ID), id);
        }
        EXPECT_EQ(copies, 1);
    }
    run = Sim({"play", copied.string(), "--season", "--check", "--seed", "3", "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// The rows of a list of a dialog line.
std::vector<std::string> Rows(const Json& dialog, int32_t id) {
    // The conversion throws if the control has no rows, for example when it is not a list, so a
    // wrong number fails the test rather than giving an empty result.
    return Control(dialog, id)["rows"].get<std::vector<std::string>>();
}

// A season played to the college draft, which waits at the user's pick; his
// first pick made in the Draft screen with his rookie contract accepted; the
// computer picks to his next pick; then his roster and his first season's
// history.
TEST_F(BrixoSimScreenTest, TheUserDraftsInTheDraftScreenAfterASeason) {
    // Three runs are chained through files: the season and playoffs, the off-season up to the
    // user's pick, and the pick itself. Each opens the save of the one before, so the test also
    // shows that a draft under way survives being saved and opened again.
    const fs::path save = New_Game("Mine.brx");
    const fs::path played = m_Folder / "Played.brx";
    const fs::path drafting = m_Folder / "Drafting.brx";
    const fs::path picked = m_Folder / "Picked.brx";
    // The regular season and the playoffs.
    PROGRAM_RUN run = Sim({"screen", save.string(), "--seed", "3", "--script", "-", "--out", played.string()},
                          "command 40048\ncommand 40048\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Start Next Season: the off-season (every renewal declined), the draft.
    run = Sim({"screen", played.string(), "--seed", "3", "--script", "-", "--out", drafting.string()},
              "answer yes\ncommand 40048\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The prompt is searched for in the raw output. It proves that the run ended with the draft
    // waiting, which the script of the next run takes for granted.
    ASSERT_NE(run.out.find("Make your draft pick."), std::string::npos) << run.out;

    run = Sim({"screen", drafting.string(), "--seed", "3", "--script", "-", "--out", picked.string()},
              "command 40085\n"
              "dialog 170\n"
              "  select 1010 0\n"
              "  click \"&Draft\"\n"
              "end\n"
              "dialog 132\n"
              "  click \"&ACCEPT\"\n"
              "end\n"
              "command 40096\n"
              "command 40091\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    const std::vector<Json> drafts = Dialog_Lines(lines, 170);
    ASSERT_EQ(drafts.size(), 1u) << run.out;
    ASSERT_EQ(Dialog_Lines(lines, 132).size(), 1u);
    EXPECT_EQ(Dialog_Lines(lines, 132)[0]["result"], 1);
    // The name is taken from the contract offer, so the test need not know who heads the draft
    // list; the roster is then searched for him.
    const std::string rookie = Drawn(Dialog_Lines(lines, 132)[0], 1056).at(0);

    // Nobody taken is still in the pool: the user's pick and the computer's.
    const std::unique_ptr<UNIVERSE> pPicked = Peek(picked);
    ASSERT_TRUE(pPicked);
    // This scope stays open to the end of the test, so the getters below read the league as saved
    // after the pick.
    Universe_Scope scope(*pPicked);
    ASSERT_TRUE(Draft_Is_Running());
    EXPECT_EQ(Current_Pick_Owner(), 5) << "the draft waits at the user's next pick";
    std::vector<std::string> taken;
    int found = NO_PLAYER;
    for (int s = 0; s < Count_Players(5); ++s) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(5, s, name);
        if (rookie == name) found = s;
    }
    ASSERT_NE(found, NO_PLAYER) << rookie << " joined the team";
    // The team and the year share one number: the team plus one, times 10000, plus the year. Team
    // 5 drafting in 2004 gives 62004. The plus one keeps team 0 apart from a number that holds a
    // year alone.
    EXPECT_EQ(Get_Vital_Stat(5, found, VS_DRAFT_TEAM_YEAR), 6 * 10000 + Get_Season_Year());
    EXPECT_GT(Get_Vital_Stat(5, found, VS_CONTRACT_YEARS), 1);
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            // The remainder by 10000 is the year, so 62004 gives 2004. The experience must be
            // negative as well, which leaves out men who carry this year's mark but do not stand
            // as incoming rookies.
            if (Get_Vital_Stat(t, s, VS_DRAFT_TEAM_YEAR) % 10000 != Get_Season_Year() ||
                Get_Vital_Stat(t, s, VS_EXPERIENCE) >= 0)
                continue;
            char name[PLAYER_NAME_SIZE];
            Get_Player_Sort_Name(t, s, name);
            taken.push_back(name);
        }
    }
    // More than one name means that the computer's teams have picked after the user; with his pick
    // alone the check of the list below would prove little.
    ASSERT_GT(taken.size(), 1u);
    // The dialog's rows are those it held when it closed, after the computer's picks. They begin
    // with the sort name, so that form was collected above, and the text up to the first tab is
    // compared.
    for (const std::string& row : Rows(drafts[0], 1010)) {
        const std::string name = row.substr(0, row.find('\t'));
        EXPECT_EQ(std::find(taken.begin(), taken.end(), name), taken.end()) << name << " was taken";
    }

    const std::vector<Json> rosters = Dialog_Lines(lines, 177);
    ASSERT_EQ(rosters.size(), 1u);
    char sortName[PLAYER_NAME_SIZE];
    Get_Player_Sort_Name(5, found, sortName);
    const std::vector<std::string> roster = Rows(rosters[0], 1010);
    // rfind with position 0 looks at the start of the row alone, so this asks whether some row
    // begins with the rookie's sort name.
    EXPECT_TRUE(std::any_of(roster.begin(), roster.end(), [&](const std::string& row) {
        return row.rfind(sortName, 0) == 0;
    })) << sortName;
    const std::vector<Json> histories = Dialog_Lines(lines, 174);
    ASSERT_EQ(histories.size(), 1u);
    // One season has been completed, so the history has a single row. The caption must also be
    // free of "n/a".
    EXPECT_EQ(Rows(histories[0], 1010).size(), 1u);
    EXPECT_EQ(Control(histories[0], 1023)["caption"].get<std::string>().find("n/a"), std::string::npos);
}

// A new game with the Fantasy Draft option: the orders chosen in Start
// Fantasy Draft, the user's picks through the scouting report, the board of
// picks, the computer's remaining picks, and a week of the new league played
// with every invariant kept.
TEST_F(BrixoSimScreenTest, ANewGameWithAFantasyDraftPlaysAWeek) {
    // Plays through the whole fantasy draft in a single run, where the dialogs follow one another
    // as the user would meet them. The user drafts two men himself, then opens the board, and
    // ending the draft leaves the rest to the computer before a week is played.
    const fs::path save = New_Game("Mine.brx");
    const fs::path drafted = m_Folder / "Drafted.brx";
    const PROGRAM_RUN run =
        Sim({"screen", save.string(), "--seed", "3", "--script", "-", "--out", drafted.string()},
            "command 40018\n"
            "dialog 105\n"
            "  click \"Fantasy Draft\"\n"
            "  click 1\n"
            "end\n"
            "dialog 165\n"
            "  click \"Alphabetical\"\n"
            "  click \"Snake (Alternate 'Reverse' and 'Repeat')\"\n"
            "  click 1\n"
            "end\n"
            "command 40096\n"
            "dialog 177\n"
            "  double-click 1010 0\n"
            "end\n"
            "dialog 127\n"
            "  click \"&Draft Player\"\n"
            "end\n"
            "command 40096\n"
            "dialog 177\n"
            "  double-click 1010 1\n"
            "end\n"
            "dialog 127\n"
            "  click \"&Draft Player\"\n"
            "end\n"
            "command 40085\n"
            "answer yes\n"
            "command 40088\n"
            "command 40045\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = Json_Lines(run.out);
    ASSERT_EQ(Dialog_Lines(lines, 165).size(), 1u) << run.out;
    const std::vector<Json> boards = Dialog_Lines(lines, 169);
    ASSERT_EQ(boards.size(), 1u) << run.out;
    const std::vector<std::string> picks = Rows(boards[0], 1010);
    // Indexes 0, 63 and 64 are read below, so more than 64 rows are needed. With 32 teams a round
    // takes 32 rows, and the reversed second round puts the team that picked first at row 2 * 32 -
    // 1 = 63.
    ASSERT_GT(picks.size(), 64u);
    // The user's picks came first and last of the first two rounds (the snake).
    const std::vector<std::string> roster = Rows(Dialog_Lines(lines, 177).at(0), 1010);
    // The player's name is the text between the first and the last tab of a row. With tabs at 3
    // and 15, substr starts at 4 and takes 15 - 3 - 1 = 11 characters.
    EXPECT_EQ(picks[0].substr(picks[0].find('\t') + 1, picks[0].rfind('\t') - picks[0].find('\t') - 1),
              roster[0].substr(0, roster[0].find('\t')));
    EXPECT_EQ(picks[63].substr(picks[63].find('\t') + 1, picks[63].rfind('\t') - picks[63].find('\t') - 1),
              roster[1].substr(0, roster[1].find('\t')));
    EXPECT_NE(picks[64].find('['), std::string::npos) << "the third round was still to come";

    const std::unique_ptr<UNIVERSE> pDrafted = Peek(drafted);
    ASSERT_TRUE(pDrafted);
    {
        Universe_Scope scope(*pDrafted);
        // A state of 0 together with week 1 shows that the draft was finished and the game went on
        // to play, both stored in the save.
        EXPECT_EQ(Get_League_Value(LV_FANTASY_DRAFT_STATE), 0);
        EXPECT_EQ(Get_Week(), 1);
    }
    const PROGRAM_RUN week = Sim({"play", drafted.string(), "--weeks", "1", "--check", "--quiet"});
    EXPECT_EQ(week.exitCode, 0) << week.out << week.err;
}

// Go Get of a player found puts the offer for him on the Trades table; the
// user's own player cannot be gone after.
TEST_F(BrixoSimScreenTest, GoGetOfAPlayerFoundOpensTradesWithHimOnTheTable) {
    // Runs the same search twice, for a player of team 0 and for one of the user's own team. The
    // first must open the Trades screen with him on the table; the second must leave Go Get
    // refused and open nothing.
    const fs::path save = New_Game("Mine.brx");
    std::string wanted;
    std::string own;
    {
        const std::unique_ptr<UNIVERSE> pBefore = Peek(save);
        ASSERT_TRUE(pBefore);
        Universe_Scope scope(*pBefore);
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(0, 0, name);
        wanted = name;
        Get_Player_Full_Name(5, 0, name);
        own = name;
    }
    // The script names a block for dialog 111 in both runs. In the second that dialog does not
    // open, and the run still has to end with exit code 0, so an unused block is no error.
    const auto script = [](const std::string& name) {
        return "command 40056\ndialog 140\n  select 1540 14\n  type 1541 " + name +
               "\n  type 1542 99\n  type 1543 999999\n  click \"FIND\"\n  select 1554 0\n  click \"Go Get\"\n"
               "  click \"Done\"\nend\ndialog 111\n  cancel\nend\n";
    };
    PROGRAM_RUN run = Sim({"screen", save.string(), "--script", "-"}, script(wanted));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<Json> lines = Json_Lines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    // The Trades screen is reported first although the search was opened first, because it is
    // closed while the search is still to be reported.
    ASSERT_EQ(lines[0]["dialog"], 111) << run.out;
    const std::vector<std::string> table = Rows(lines[0], 1314);
    ASSERT_EQ(table.size(), 1u);
    // The name followed by " (" has to begin the row, so a longer name with the same beginning
    // does not pass.
    EXPECT_EQ(table[0].rfind(wanted + " (", 0), 0u) << table[0];

    run = Sim({"screen", save.string(), "--script", "-"}, script(own));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    lines = Json_Lines(run.out);
    bool bRefused = false;
    for (const Json& line : lines) {
        // contains is asked first, as a const line without the key cannot be indexed. The absence
        // of the Trades screen and the refusal are both checked: a click that was accepted and did
        // nothing would satisfy the first alone.
        EXPECT_FALSE(line.contains("dialog") && line["dialog"] == 111) << "no trade with himself";
        bRefused |= line.contains("refused") && line["refused"]["action"] == "click \"Go Get\"";
    }
    EXPECT_TRUE(bRefused) << run.out;
}

} // namespace

#endif
