/*
 * Feeds screen scripts to the parser as text and compares the result with the expected commands,
 * dialogs, answers and folders, or with the first error. Commands and pages form one list in
 * script order, while each dialog block collects its own actions. Answers and folders go to lists
 * of their own, even when they stand inside a block. Most entries carry the line they came from,
 * counted from 1 with comments and blank lines included, so adding a line to a script here shifts
 * the expected numbers.
 */
#include "platform/headless/driver/screen_script.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Wraps the text in a stream, since the parser reads from one; a test can then keep its script
// beside the expected result.
SCRIPT_PARSE Parse(const std::string& text) {
    std::istringstream in(text);
    return Parse_Screen_Script(in);
}

TEST(ScreenScriptTest, ReadsAWholeScriptInOrder) {
    const SCRIPT_PARSE parse = Parse("# Options, then the injury contingency\r\n"
                                     "\n"
                                     "command 40061\r\n"
                                     "dialog 147\n"
                                     "  # the box, then OK\n"
                                     "  click 1031\n"
                                     "  click \"&OK\"\n"
                                     "end\n"
                                     "answer no\n"
                                     "\tcommand   40077  \n"
                                     "dialog 158\n"
                                     "  answer yes\n"
                                     "end\n"
                                     "dialog 158\n"
                                     "end\n"
                                     "page 100 106\n");
    // The message is only built when the assertion fails, that is when there is an error to read
    // from.
    ASSERT_FALSE(parse.error) << parse.error->line << ": " << parse.error->message;
    const SCREEN_SCRIPT& s = parse.script;
    // A page click joins the commands, with 0 as its command number and the point 100, 106 after
    // the line. That keeps clicks and commands in the order they were written.
    EXPECT_EQ(s.commands, (std::vector<SCRIPT_COMMAND>{{40061, 3}, {40077, 10}, {0, 16, 100, 106}}));
    ASSERT_EQ(s.dialogs.size(), 3u);
    EXPECT_EQ(s.dialogs[0].idDialog, 147);
    EXPECT_EQ(s.dialogs[0].line, 4);
    EXPECT_EQ(s.dialogs[0].actions, (std::vector<SCRIPT_ACTION>{
                                        {DIALOG_ACTION::CLICK, {1031, ""}, 0, "", "click 1031"},
                                        {DIALOG_ACTION::CLICK, {0, "&OK"}, 0, "", "click \"&OK\""},
                                    }));
    // An empty block is a dialog the user closes at once; each block is its own opening.
    EXPECT_EQ(s.dialogs[1], (SCRIPT_DIALOG{158, 11, {}}));
    // The second block for dialog 158 is not merged with the first, although the number is the
    // same; the line, 14 instead of 11, tells them apart.
    EXPECT_EQ(s.dialogs[2], (SCRIPT_DIALOG{158, 14, {}}));
    // Answers inside a block join the one queue of answers, in script order.
    EXPECT_EQ(s.answers, (std::vector<SCRIPT_ANSWER>{{ID_NO, 9}, {ID_YES, 12}}));
}

TEST(ScreenScriptTest, FoldersAreTheRestOfTheLineInScriptOrder) {
    const SCRIPT_PARSE parse = Parse("folder /home/pat/my stats  \n"
                                     "command 40094\n"
                                     "dialog 175\n"
                                     "  folder ../Import\n"
                                     "end\n");
    ASSERT_FALSE(parse.error) << parse.error->line << ": " << parse.error->message;
    EXPECT_EQ(parse.script.folders,
              (std::vector<SCRIPT_FOLDER>{{"/home/pat/my stats", 1}, {"../Import", 4}}));
    // Once the spaces are trimmed nothing is left, which is an error and not an empty folder name.
    const SCRIPT_PARSE empty = Parse("folder   \n");
    ASSERT_TRUE(empty.error);
    EXPECT_EQ(empty.error->message, "missing folder");
}

TEST(ScreenScriptTest, ReadsEachDialogAction) {
    // A control is given by number or by quoted caption; the caption form leaves the number at 0.
    // The value after it is the row or the steps, and a resize puts its height there and its width
    // in the last field. Rows start at 0, steps may be negative, and typing nothing is allowed.
    const struct {
        const char* line;
        SCRIPT_ACTION action;
    } CASES[] = {
        {"select 1132 3", {DIALOG_ACTION::SELECT_ROW, {1132, ""}, 3, "", ""}},
        {"select 1132 0", {DIALOG_ACTION::SELECT_ROW, {1132, ""}, 0, "", ""}},
        {"double-click 1180 2", {DIALOG_ACTION::DOUBLE_CLICK_ROW, {1180, ""}, 2, "", ""}},
        {"click 1", {DIALOG_ACTION::CLICK, {1, ""}, 0, "", ""}},
        {"click\t\"Submit Offer\"", {DIALOG_ACTION::CLICK, {0, "Submit Offer"}, 0, "", ""}},
        {"spin 1050 -3", {DIALOG_ACTION::SPIN, {1050, ""}, -3, "", ""}},
        {"spin \"Budget\" 12", {DIALOG_ACTION::SPIN, {0, "Budget"}, 12, "", ""}},
        // The rest of the line, inner spaces and all; UTF-8 becomes the game's encoding.
        {"type 1141 Pat  Quill", {DIALOG_ACTION::TYPE_TEXT, {1141, ""}, 0, "Pat  Quill", ""}},
        {"type \"Brixo Name:\" Jos\u00E9 M\u00FCller",
         {DIALOG_ACTION::TYPE_TEXT, {0, "Brixo Name:"}, 0, "Jos\xE9 M\xFCller", ""}},
        {"type 1141", {DIALOG_ACTION::TYPE_TEXT, {1141, ""}, 0, "", ""}},
        {"cancel", {DIALOG_ACTION::CANCEL, {0, ""}, 0, "", ""}},
        {"resize 600 480", {DIALOG_ACTION::RESIZE, {0, ""}, 480, "", "", 600}},
    };
    for (const auto& c : CASES) {
        const SCRIPT_PARSE parse = Parse(std::string("dialog 105\n   ") + c.line + "  \nend\n");
        ASSERT_FALSE(parse.error) << c.line << ": " << parse.error->message;
        ASSERT_EQ(parse.script.dialogs.size(), 1u) << c.line;
        // The table leaves the source text empty, so a copy is filled in with the line itself
        // instead of writing each line twice.
        SCRIPT_ACTION expected = c.action;
        expected.source = c.line; // as written, without the spaces around it
        EXPECT_EQ(parse.script.dialogs[0].actions, std::vector<SCRIPT_ACTION>{expected}) << c.line;
    }
}

TEST(ScreenScriptTest, TheFirstFaultNamesItsLine) {
    // Numbers must be whole words within range: "4x" and 99999999999, which is beyond 32 bits, get
    // the same complaint. Control 0 is refused, as 0 in a parsed action goes with a caption. The
    // page is 636 wide, so x ends at 635 and 636 is already outside. Answers are matched in lower
    // case only, and a word left over at the end of a line is an error.
    const struct {
        const char* script;
        int line;
        const char* message;
    } CASES[] = {
        {"dialog 147\n  clik 1\nend\n", 2, "unknown verb \"clik\""},
        {"# comment\n\ncommand 40061\nbogus\n", 4, "unknown verb \"bogus\""},
        {"command\n", 1, "missing command number"},
        {"command 4x\n", 1, "bad command number \"4x\""},
        {"command 99999999999\n", 1, "bad command number \"99999999999\""},
        {"command -40061\n", 1, "bad command number \"-40061\""},
        {"command 40061 now\n", 1, "unexpected \"now\""},
        {"page 100\n", 1, "missing page y"},
        {"page 636 10\n", 1, "the page is 636 x 438"},
        {"page 10 -1\n", 1, "bad page y \"-1\""},
        {"dialog 147\n page 1 1\nend\n", 2,
         "\"page\" inside the block of dialog 147 (line 1), which has no \"end\" yet"},
        {"dialog\n", 1, "missing dialog number"},
        {"dialog 0\nend\n", 1, "bad dialog number \"0\""},
        {"dialog 147\n click\nend\n", 2, "missing control number"},
        {"dialog 147\n click abc\nend\n", 2, "bad control number \"abc\""},
        {"dialog 147\n click 0\nend\n", 2, "bad control number \"0\""},
        {"dialog 147\n click 1 2\nend\n", 2, "unexpected \"2\""},
        {"dialog 147\n click \"OK\nend\n", 2, "the caption \"OK has no closing quote"},
        {"dialog 147\n click \"\"\nend\n", 2, "empty caption"},
        {"dialog 147\n select 1132\nend\n", 2, "missing row"},
        {"dialog 147\n select 1132 -1\nend\n", 2, "bad row \"-1\""},
        {"dialog 147\n double-click 1132 x\nend\n", 2, "bad row \"x\""},
        {"dialog 147\n spin 1050 0\nend\n", 2, "spin 0 steps"},
        {"dialog 147\n resize 600\nend\n", 2, "missing height"},
        {"dialog 147\n spin 1050 up\nend\n", 2, "bad number of steps \"up\""},
        {"dialog 147\n cancel now\nend\n", 2, "unexpected \"now\""},
        {"dialog 147\nend please\n", 2, "unexpected \"please\""},
        {"click 1\n", 1, "\"click\" outside a dialog block"},
        {"end\n", 1, "\"end\" without \"dialog\""},
        {"answer maybe\n", 1, "the answer is yes, no, ok or cancel, not \"maybe\""},
        {"answer Yes\n", 1, "the answer is yes, no, ok or cancel, not \"Yes\""},
        {"answer\n", 1, "the answer is yes, no, ok or cancel, not \"\""},
        {"dialog 147\n command 40061\nend\n", 2,
         "\"command\" inside the block of dialog 147 (line 1), which has no \"end\" yet"},
        {"dialog 147\n click 1\ndialog 158\nend\n", 3,
         "\"dialog\" inside the block of dialog 147 (line 1), which has no \"end\" yet"},
        // A block left open is named by the line that opened it.
        {"command 40061\ndialog 147\n click 1\n", 2, "dialog 147 has no \"end\""},
    };
    for (const auto& c : CASES) {
        const SCRIPT_PARSE parse = Parse(c.script);
        // The checks below read through the error, so a script that parses by mistake must end the
        // test here.
        ASSERT_TRUE(parse.error) << c.script;
        // Both line and text are compared exactly, so rewording a parser message means changing
        // the table too.
        EXPECT_EQ(parse.error->line, c.line) << c.script;
        EXPECT_EQ(parse.error->message, c.message) << c.script;
    }
}

} // namespace
