/*
 * Checks the help pages in the source tree and the calls that open them. The first test reads the
 * pages themselves: topic numbers are turned into file names, and the links in each page are
 * followed to other files. The other tests put a small page into a test data folder and look at
 * what the headless platform recorded, either a target opened or a message shown.
 */
#include "game_folders.h"
#include "test_support.h"
#include "ui/help_pages.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path HELP_SOURCES = fs::path(BRIXO_DATA_SOURCES) / "help";

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpPagesTest, EveryTopicHasAPageAndEveryLinkLeadsToOne) {
    constexpr int32_t TOPICS[] = {0,     105,   111,   116,   118,   119,   120,   127,   128,   130,
                                  133,   135,   136,   137,   139,   140,   146,   147,   150,   151,
                                  155,   159,   160,   162,   165,   169,   170,   173,   174,   175,
                                  40030, 40032, 40034, 40036, 40037, 40074, 40059, 40070, 40086, 99999};
    for (int32_t topic : TOPICS) {
        EXPECT_TRUE(fs::is_regular_file(HELP_SOURCES / (std::string(Help_Topic_Name(topic)) + ".htm")))
            << topic;
    }
    EXPECT_STREQ(Help_Topic_Name(40037), "object");
    // 12345 is not among the topics above, yet it still gets a page name.
    EXPECT_STREQ(Help_Topic_Name(12345), "playing");
    // The closing quote must follow the captured name directly, so only links without a # match:
    // "teams.htm" is checked, "teams.htm#cap" is passed over.
    const std::regex link("href=\"([^\"#]+)\"");
    for (const auto& entry : fs::directory_iterator(HELP_SOURCES)) {
        const std::string page = Read(entry.path());
        // The default-constructed iterator named end marks the end of the matches.
        for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it) {
            EXPECT_TRUE(fs::exists(HELP_SOURCES / (*it)[1].str()))
                << entry.path().filename() << " -> " << (*it)[1];
        }
    }
}

class ShowHelpTest : public Game_Folders_Test {};

TEST_F(ShowHelpTest, OpensTheInstalledPageWithTheDesktop) {
    fs::create_directories(m_DataFolder / "help");
    std::ofstream(m_DataFolder / "help" / "savegame.htm") << "<html></html>";
    Show_Help(120);
    ASSERT_EQ(Test_Platform().openedTargets.size(), 1u);
    EXPECT_EQ(Test_Platform().openedTargets[0], (m_DataFolder / "help" / "savegame.htm").string());
    Show_Help(118);
    // Page 118 was not created in the data folder, so the count stays at the one target opened
    // before.
    EXPECT_EQ(Test_Platform().openedTargets.size(), 1u);
    ASSERT_EQ(Test_Platform().messages.size(), 1u) << "a missing page is reported";
    EXPECT_EQ(Test_Platform().messages[0].title, "Help");
}

// A desktop without a program for the page (or the web site) does not leave
// the user without an answer: the message names what could not be opened.
TEST_F(ShowHelpTest, ADesktopThatCannotOpenThePageIsReported) {
    fs::create_directories(m_DataFolder / "help");
    std::ofstream(m_DataFolder / "help" / "savegame.htm") << "<html></html>";
    // The page exists here, so the message can only come from the desktop's refusal.
    Test_Platform().bDesktopOpens = false;
    Show_Help(120);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].text, "The help page \"" +
                                                    (m_DataFolder / "help" / "savegame.htm").string() +
                                                    "\" could not be opened.");
    Open_Web_Site();
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_NE(Test_Platform().messages[1].text.find(WEB_SITE), std::string::npos);
}

} // namespace
