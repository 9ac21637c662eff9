/*
 * Draws the hall-of-fame page from the permanent file and the league's database, and checks its
 * rows, colours, level buttons and career line. Two settings steer it: the difficulty played and
 * the level whose list is shown; the career line appears when they are equal. Clicks change the
 * shown level, and the next drawing follows it. The fixture makes both levels 2, so a test that
 * wants the line gone picks another level.
 */
#include "fame_test_career.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "news/fame_page.h"
#include "news/news_page.h"
#include "news_page_test.h"
#include "platform/page.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Orange marks default entries and grey those earned with help; entries earned without it are
// white.
constexpr Colour ORANGE{255, 180, 40};
constexpr Colour GREY{127, 127, 127};

class FamePageTest : public News_Page_Test {
  protected:
    // The folders come first, since the permanent file is created in them. An ASSERT that fails
    // here keeps the test body from running.
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Init_Picture_Caches();
        Build_Database_League();
        ASSERT_EQ(Create_Fame_File_If_Missing(), 1);
        Set_Setting(SETTING_DIFFICULTY, 2);
        Set_Setting(SETTING_HOF_LEVEL, 2);
        Set_Game_In_Play(true);
    }

    static Recording_Context Draw() { return Draw_Page(PAGE_BRIXO_HALL_OF_FAME); }
    // The texts drawn in a row (not their shadows), left to right.
    static std::vector<DRAW_CALL> Row(const Recording_Context& dc, int32_t top) {
        std::vector<DRAW_CALL> row;
        for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
            if (c.rect.top == top && c.rect.bottom == top + 18) row.push_back(c);
        return row;
    }
    static std::vector<std::string> Texts(const std::vector<DRAW_CALL>& row) {
        std::vector<std::string> texts;
        for (const DRAW_CALL& c : row) texts.push_back(c.text);
        return texts;
    }
};

TEST_F(FamePageTest, TheListOfTheShownLevelInItsColumns) {
    const Recording_Context dc = Draw();
    // List rows are 21 apart from y 168, which puts the tenth at 357; the career line has its own
    // row at 402.
    const std::vector<DRAW_CALL> first = Row(dc, 168);
    ASSERT_EQ(first.size(), 7u);
    // The share is wins over games, 124 / 184 = .674, and the rating is the stored 761 in tenths.
    EXPECT_EQ(Texts(first), (std::vector<std::string>{"Harlan Boyce", "Washington", "1981-1992", "124-60",
                                                      ".674", "16-5", "76.1"}));
    constexpr Rect COLUMNS[] = {{10, 168, 130, 186},  {132, 168, 293, 186}, {295, 168, 385, 186},
                                {391, 168, 481, 186}, {487, 168, 532, 186}, {536, 168, 581, 186},
                                {583, 168, 628, 186}};
    for (std::size_t c = 0; c < first.size(); ++c) {
        EXPECT_EQ(first[c].rect, COLUMNS[c]) << first[c].text;
        EXPECT_EQ(first[c].colour, ORANGE) << "a default entry";
    }
    EXPECT_EQ(first[0].format & TEXT_CENTRE, 0u) << "the name is left-aligned";
    EXPECT_NE(first[1].format & TEXT_CENTRE, 0u);
    // Every text is drawn over a black shadow one pixel right and down.
    const std::vector<DRAW_CALL> shadows = Row(dc, 169);
    ASSERT_EQ(shadows.size(), 7u);
    EXPECT_EQ(shadows[0].rect, (Rect{11, 169, 131, 187}));
    EXPECT_EQ(shadows[0].colour, BLACK);

    EXPECT_EQ(Texts(Row(dc, 168 + 21 * 3))[3], "318-148-31") << "ties shown when there are any";
    EXPECT_EQ(Texts(Row(dc, 168 + 21 * 9))[1], "New York");
}

TEST_F(FamePageTest, StatusColoursAndTheShownLevelsButton) {
    FAME_FILE file;
    ASSERT_TRUE(Read_Fame_File(file));
    // Three rows cover the three colours: earned, with help, and the untouched default entry at y
    // 210.
    file.lists[1][0].status = FAME_EARNED;
    file.lists[1][1].status = FAME_WITH_HELP;
    std::memset(&file.lists[1][9], 0, sizeof file.lists[1][9]); // an all-zero entry is valid
    ASSERT_TRUE(Write_Fame_File(file));
    Set_Setting(SETTING_HOF_LEVEL, 1);
    const Recording_Context dc = Draw();
    EXPECT_EQ(Row(dc, 168)[0].colour, WHITE);
    EXPECT_EQ(Row(dc, 189)[0].colour, GREY);
    EXPECT_EQ(Row(dc, 210)[0].colour, ORANGE);
    EXPECT_EQ(Texts(Row(dc, 168 + 21 * 9)),
              (std::vector<std::string>{"", "", "0-0", "0-0", ".000", "0-0", "0.0"}));
    EXPECT_TRUE(Row(dc, 402).empty()) << "the career line shows only at the level played";
}

TEST_F(FamePageTest, TheShownLevelsButtonIsDrawnOverItsPlace) {
    // The fixture picture is copied under the names of two level buttons, so the single picture
    // recorded must be the button of the level shown.
    std::filesystem::create_directories(m_DataFolder / "News");
    for (const char* name : {"Diffbtn0.jpg", "Diffbtn3.jpg"})
        std::filesystem::copy_file(std::filesystem::path(BRIXO_FIXTURES) / "quadrants.jpg",
                                   m_DataFolder / "News" / name);
    for (int32_t level : {0, 3}) {
        Set_Setting(SETTING_HOF_LEVEL, level);
        const std::vector<DRAW_CALL> pictures = Draw().Calls_Of(DRAW_PICTURE);
        ASSERT_EQ(pictures.size(), 1u) << level;
        EXPECT_EQ(pictures[0].text, "News\\Diffbtn" + std::to_string(level) + ".jpg");
        // Buttons are 89 apart: level 3 starts at 8 + 267 = 275 and its picture ends at 363.
        EXPECT_EQ(pictures[0].rect, (Rect{8 + 89 * level, 80, 96 + 89 * level, 102}));
    }
}

TEST_F(FamePageTest, TheCareerLineFollowsTheBestHumanTeam) {
    struct CASE {
        int32_t seasonIndex;
        const char* years;
    };
    const CASE CASES[] = {{0, "--"}, {1, "2002"}, {CAREER_SEASONS, "2002-2011"}};
    // Give_Career also sets the season index, so it has to run before the loop sets its own. Its
    // bonus here is 655 - 775 = -120.
    Give_Career(1, 655);
    for (const CASE& c : CASES) {
        Set_Setting(SETTING_SEASON_INDEX, c.seasonIndex);
        const std::vector<DRAW_CALL> line = Row(Draw(), 402);
        ASSERT_EQ(line.size(), 7u);
        EXPECT_EQ(line[2].text, c.years);
        EXPECT_EQ(line[0].colour, WHITE);
    }
    // The season records are still in the database, but with no finished season none of them is
    // counted.
    Set_Setting(SETTING_SEASON_INDEX, 0);
    EXPECT_EQ(Texts(Row(Draw(), 402)),
              (std::vector<std::string>{"Pat Quill", "Boston Bears", "--", "0-0", ".000", "0-0", "0.0"}))
        << "the very first season";
    Set_Setting(SETTING_SEASON_INDEX, CAREER_SEASONS);
    // Ten seasons of 12-4 make 120-40, or .750; the four playoff wins and ten playoff losses make
    // 4-10.
    EXPECT_EQ(Texts(Row(Draw(), 402)), (std::vector<std::string>{"Pat Quill", "Boston Bears", "2002-2011",
                                                                 "120-40", ".750", "4-10", "65.5"}));
}

TEST_F(FamePageTest, TheLevelButtonsChooseTheListShown) {
    struct CASE {
        int32_t x, y;
        int32_t level; // -1: no button
    };
    // The click areas touch although the pictures leave a gap: (96 - 8) / 89 is still 0, and 97
    // begins level 1. x 364 and y 102 are the first points outside.
    const CASE CASES[] = {
        {8, 80, 0},  {96, 101, 0},  {97, 90, 1},  {186, 90, 2},  {363, 90, 3},
        {7, 90, -1}, {364, 90, -1}, {50, 79, -1}, {50, 102, -1},
    };
    Set_Setting(SETTING_SOUND, 1);
    for (const CASE& c : CASES) {
        // 9 is no level, so finding it again proves that a miss left the setting alone.
        Set_Setting(SETTING_HOF_LEVEL, 9);
        // Clears the sounds of the previous case, so the count below belongs to this click.
        Test_Platform().Clear();
        EXPECT_EQ(Fame_Page_Click(c.x, c.y), c.level >= 0) << c.x << "," << c.y;
        EXPECT_EQ(Fame_Page_Cursor(c.x, c.y), c.level >= 0 ? CURSOR_132 : CURSOR_ARROW);
        EXPECT_EQ(Get_Setting(SETTING_HOF_LEVEL), c.level >= 0 ? c.level : 9);
        EXPECT_EQ(Test_Platform().soundsPlayed.size(), c.level >= 0 ? 1u : 0u);
    }
}

TEST_F(FamePageTest, TheMainWindowRedrawsThePageForAnotherLevel) {
    ASSERT_TRUE(Create_Game_Window());
    Set_Setting(SETTING_HOF_LEVEL, 0);
    Show_Page(PAGE_BRIXO_HALL_OF_FAME);
    Headless_Platform& p = Test_Platform();
    p.Paint_Window();
    ASSERT_NE(p.Back_Buffer(), nullptr);
    EXPECT_TRUE(Row(*p.Back_Buffer(), 402).empty());
    // x 200 is on the third button: (200 - 8) / 89 gives level 2.
    p.Mouse(MOUSE_MOVE, 200, 90);
    EXPECT_EQ(p.cursor, CURSOR_132);
    // Emptied before the click, so the career line found later must come from the repaint.
    p.Back_Buffer()->Clear();
    p.Mouse(MOUSE_LEFT_CLICK, 200, 90);
    EXPECT_EQ(Get_Setting(SETTING_HOF_LEVEL), 2);
    p.Paint_Window();
    EXPECT_EQ(Row(*p.Back_Buffer(), 402).size(), 7u) << "the level played: the career line";
}

TEST_F(FamePageTest, AnUnreadableFileShowsEmptyListsAndABadLevelIsClamped) {
    // The fixture has created the file, so it must be removed to make the read fail; the lists
    // then count as zeros.
    std::filesystem::remove(Fame_File_Path());
    Set_Setting(SETTING_HOF_LEVEL, -5);
    const Recording_Context dc = Draw();
    EXPECT_EQ(Texts(Row(dc, 168))[6], "0.0");
    ASSERT_FALSE(Test_Platform().messages.empty());
    EXPECT_EQ(Test_Platform().messages[0].text, "Couldn't open 'BrxFame.dat'.");
    // The stored -5 is drawn as level 0, the lowest.
    EXPECT_TRUE(Row(dc, 402).empty()) << "level 0 shown, level 2 played";
}

} // namespace
