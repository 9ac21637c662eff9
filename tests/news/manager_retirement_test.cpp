/*
 * Tests how a manager's retirement ranks his career in the hall-of-fame file, what he is asked,
 * and what is stored afterwards. Each test starts from a newly created fame file at difficulty 1.
 * Give_Career() puts a rated career on a team, then the tests enter it directly or go through
 * Retire() or the menu command. Results are checked in the messages the test platform recorded and
 * in the file as Stored() reads it back. The file holds one ranked list per difficulty level, and
 * ratings are kept in tenths, so 604 is shown as 60.4.
 */
#include "fame_test_career.h"
#include "game/fame_file.h"
#include "game/manager_retirement.h"
#include "game_folders.h"
#include "platform/atomic_file.h"
#include "shell/commands.h"
#include "test_support.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Serves both as the difficulty setting and as the index of that level's list in the file.
constexpr int BRIXO = 3;
constexpr int32_t CMD_RETIRE = 40043;

class ManagerRetirementTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League();
        ASSERT_EQ(Create_Fame_File_If_Missing(), 1);
        Set_Setting(SETTING_DIFFICULTY, 1);
        Set_Setting(SETTING_RATING_WARNING, 1);
        // Comes last so that the message counts in the tests start from zero. The fame file made
        // above survives it.
        Test_Platform().Clear();
    }

    // Reads the file again on each call into one shared static object. A reference kept from an
    // earlier call therefore shows the newest read, and changes made through it stay in memory
    // unless something writes them.
    static FAME_FILE& Stored() {
        static FAME_FILE s_File;
        EXPECT_TRUE(Read_Fame_File(s_File));
        return s_File;
    }
    // Returns the first match or null. The pointer leads into the recorded messages, so it must
    // not be used after Clear().
    static const Recorded_Message* Message_Titled(const char* title) {
        for (const Recorded_Message& m : Test_Platform().messages)
            if (m.title == title) return &m;
        return nullptr;
    }
};

TEST_F(ManagerRetirementTest, TheBestHumanTeamIsTheOneWithTheHighestRating) {
    EXPECT_EQ(Best_Human_Team(), 0) << "no team is human-controlled";
    Give_Career(3, 650);
    Give_Career(5, 700);
    EXPECT_EQ(Best_Human_Team(), 5);
    Give_Career(6, 700);
    EXPECT_EQ(Best_Human_Team(), 6) << "the later team on equal ratings";
    Give_Career(1, 720);
    EXPECT_EQ(Best_Human_Team(), 1);
}

TEST_F(ManagerRetirementTest, ARatingTakesItsPlaceBelowEqualRatings) {
    struct CASE {
        int32_t rating;
        // Places count from zero, so 9 is the tenth and last entry.
        int place;         // -1: does not qualify
        const char* tenth; // the city of the tenth entry afterwards
    };
    const CASE CASES[] = {
        {604, -1, "New York"},  // exactly the tenth rating does not qualify
        {605, 9, "Boston"},     // enters at place 10, the last default drops out
        {674, 5, "Pittsburgh"}, // directly below the equal fifth entry
        {900, 0, "Pittsburgh"},
    };
    for (const CASE& c : CASES) {
        // Each case starts from the default lists, so its expected place does not depend on the
        // case before it.
        Build_Default_Fame_File();
        Give_Career(1, c.rating);
        FAME_FILE& file = Stored();
        EXPECT_EQ(Enter_Hall_Of_Fame(file, 1), c.place) << c.rating;
        const FAME_ENTRY(&list)[FAME_ENTRIES] = file.lists[1];
        EXPECT_STREQ(list[9].szCity, c.tenth) << c.rating;
        // A career that did not qualify has no entry to look at, and an entry at place 0 has no
        // neighbour above. The neighbour may be equal, as with 674 at place 5, hence GE.
        if (c.place >= 0) {
            EXPECT_EQ(list[c.place].rating, c.rating);
            if (c.place > 0) {
                EXPECT_GE(list[c.place - 1].rating, c.rating);
            }
        }
        EXPECT_EQ(file.lists[0][9].rating, 604) << "the other levels stay";
    }
}

TEST_F(ManagerRetirementTest, AQualifyingCareerIsWrittenWithItsFigures) {
    Give_Career(1, 655);
    // No answer is scripted, and the question then counts as answered with Yes.
    EXPECT_TRUE(Retire());
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Retirement");
    EXPECT_EQ(
        Test_Platform().messages[0].text,
        "Congratulations. Your score qualifies for the Brixo Hall Of Fame. Are you sure you want to retire?");
    EXPECT_EQ(Test_Platform().messages[0].buttons, MB_YES_NO);

    const FAME_ENTRY& e = Stored().lists[1][6]; // below 66.3, above 65.3
    EXPECT_STREQ(e.szName, "Pat Quill");
    EXPECT_STREQ(e.szCity, "Boston");
    EXPECT_EQ(e.firstYear, 2002);
    EXPECT_EQ(e.lastYear, 2002 + CAREER_SEASONS - 1);
    EXPECT_EQ(e.wins, 120);
    EXPECT_EQ(e.losses, 40);
    EXPECT_EQ(e.ties, 0);
    EXPECT_EQ(e.playoffWins, 4);
    EXPECT_EQ(e.playoffLosses, 10);
    EXPECT_EQ(e.rating, 655);
    // Set-up left SETTING_RATING_WARNING at 1. With 0 the same entry would be stored as
    // FAME_WITH_HELP.
    EXPECT_EQ(e.status, FAME_EARNED);
    // The bonus is signed: here it is -120.
    EXPECT_EQ(e.bonus, 655 - 775);
    // The former ninth entry has moved down to tenth, and New York has dropped out.
    EXPECT_STREQ(Stored().lists[1][9].szCity, "Pittsburgh");
}

TEST_F(ManagerRetirementTest, TheAnswersDecideAndOnlyAnEntryIsWritten) {
    struct CASE {
        int32_t rating;
        int answer;
        bool bRetires;
        const char* question;
    };
    const CASE CASES[] = {
        {604, ID_YES, true,
         "Your Brixo Rating of 60.4 does not qualify for the Brixo Hall Of Fame. Retire anyway?"},
        {0, ID_NO, false,
         "Your Brixo Rating of 0.0 does not qualify for the Brixo Hall Of Fame. Retire anyway?"},
        {700, ID_NO, false,
         "Congratulations. Your score qualifies for the Brixo Hall Of Fame. Are you sure you want to "
         "retire?"},
    };
    for (const CASE& c : CASES) {
        Test_Platform().Clear();
        Give_Career(2, c.rating);
        Test_Platform().Script_Answers({c.answer});
        EXPECT_EQ(Retire(), c.bRetires) << c.rating;
        ASSERT_EQ(Test_Platform().messages.size(), 1u);
        EXPECT_EQ(Test_Platform().messages[0].text, c.question);
        // Had the 700 been stored, the former ninth entry, at least 605, would now be the tenth.
        EXPECT_EQ(Stored().lists[1][9].rating, 604) << "the file is not written";
    }
}

TEST_F(ManagerRetirementTest, HelpedRatingsAreGreyAndNeverEarnTheTopCode) {
    Set_Setting(SETTING_DIFFICULTY, BRIXO);
    Set_Setting(SETTING_RATING_WARNING, 0); // a resumed game
    Give_Career(1, 800);
    EXPECT_TRUE(Retire());
    // The career does reach first place, so the missing code below is due to the help and not to
    // the rank.
    EXPECT_EQ(Stored().lists[BRIXO][0].status, FAME_WITH_HELP);
    EXPECT_EQ(Message_Titled("Congratulations!"), nullptr);
    const Recorded_Message* pGrey = Message_Titled("Brixo Rating");
    ASSERT_NE(pGrey, nullptr);
    EXPECT_EQ(pGrey->text,
              "You used either Commissioner Mode, Advanced Game Options, or Resume Game to achieve "
              "your Brixo Rating. It will be shown in gray. Brixo Ratings earned without these "
              "features are shown in white.");
}

TEST_F(ManagerRetirementTest, TheTopOfTheBrixoLevelEarnsTheSecretCode) {
    Set_Setting(SETTING_DIFFICULTY, BRIXO);
    Give_Career(1, 800, "Pat Quill");
    EXPECT_TRUE(Retire());
    const Recorded_Message* pTop = Message_Titled("Congratulations!");
    ASSERT_NE(pTop, nullptr);
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "You have earned the #1 spot at the BRIXO level of difficulty. Your secret code is %d.",
                  Fame_Secret_Code("PAT QUILL"));
    EXPECT_EQ(pTop->text, expected);
    EXPECT_EQ(Fame_Secret_Code("pat quill"), Fame_Secret_Code("PAT QUILL")) << "the name is upper-cased";
    EXPECT_NE(Fame_Secret_Code("Pat Quilt"), Fame_Secret_Code("Pat Quill"));

    // Second place at the Brixo level, or first at another level: no code.
    struct CASE {
        int level;
        int32_t rating;
    };
    // 770 comes second because the 800 stored above is still in the file; Clear() does not touch
    // it.
    for (const CASE& c : {CASE{BRIXO, 770}, CASE{2, 800}}) {
        Test_Platform().Clear();
        Set_Setting(SETTING_DIFFICULTY, c.level);
        Give_Career(1, c.rating);
        EXPECT_TRUE(Retire());
        EXPECT_EQ(Message_Titled("Congratulations!"), nullptr) << c.level;
    }
}

TEST_F(ManagerRetirementTest, TheRetireCommandEndsTheProgramOnlyWhenTheUserRetires) {
    Give_Career(1, 700);
    Test_Platform().Script_Answers({ID_NO});
    Main_Window_Command(CMD_RETIRE);
    EXPECT_FALSE(Test_Platform().bQuit);
    // The one scripted No has been used up, so this time the question counts as answered with Yes
    // and the program quits.
    Main_Window_Command(CMD_RETIRE);
    EXPECT_TRUE(Test_Platform().bQuit);
    EXPECT_EQ(Stored().lists[1][3].rating, 700);
}

TEST_F(ManagerRetirementTest, ACareerThatCannotBeStoredKeepsTheUserPlaying) {
    Give_Career(1, 700);
    // Makes the file operation fail until -1 turns the fault off again, which must happen before
    // Stored() reads the file.
    Set_File_Fault(0);
    EXPECT_FALSE(Retire());
    Set_File_Fault(-1);
    // The question was recorded first, so the error is the last message.
    EXPECT_EQ(Test_Platform().messages.back().text, "Couldn't read 'BrxFame.dat' for writing.");
    EXPECT_EQ(Stored().lists[1][9].rating, 604);
}

TEST_F(ManagerRetirementTest, AMissingFileStartsFromTheDefaultLists) {
    // Retire() has to build the default lists itself, add the career and write the whole file,
    // including the other levels and the manager's name.
    std::filesystem::remove(Fame_File_Path());
    Give_Career(1, 605);
    EXPECT_TRUE(Retire());
    const FAME_FILE& file = Stored();
    EXPECT_EQ(file.lists[1][0].rating, 761);
    EXPECT_EQ(file.lists[1][9].rating, 605);
    EXPECT_EQ(file.lists[0][9].rating, 604);
    EXPECT_STREQ(file.szManagerName, "My Name");
}

} // namespace
