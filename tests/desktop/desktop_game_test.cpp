// The desktop program under the Qt back end without a display: its own
// start-up and screens, driven by a robot that plays the user (it clicks the
// buttons of the modal dialog in front and answers the message boxes), and the
// `brixo --screenshot` pictures of the pages of the game it saved.
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/league_hooks.h"
#include "game/new_game.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/player_generation.h"
#include "managers/player_valuation.h"
#include "news/games_page.h"
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform.h"
#include "resources/builtin_pictures.h"
#include "resources/dialog_numbers.h"
#include "resources/menu_resources.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "shell/shell_hooks.h"
#include "shell/start_up.h"
#include "ui/sound.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int TICK_MS = 25;
constexpr int TITLE_FONT = 6;
constexpr int WATCHDOG_MS = 120000;

// The dialog in front, when it is the screen of that number.
Dialog* Screen(int32_t idDialog) {
    auto* pDialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    return pDialog && pDialog->Dialog_Id() == idDialog ? pDialog : nullptr;
}

// What the robot does next: when `ready` says the screen is there, `act`.
struct STEP {
    std::function<bool()> ready;
    std::function<void()> act;
};

void Click_Button(int32_t idDialog, const char* caption);

class Robot {
  public:
    // A computer team's trade offer may come at the end of any week played:
    // unless told otherwise, the robot says No Thanks, as a user who is not
    // trading.
    explicit Robot(std::deque<STEP> steps) : m_Steps(std::move(steps)) {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Tick(); });
        m_Timer.start(TICK_MS);
        Answer_Screen(IDD_TRADE_OFFER, [] { Click_Button(IDD_TRADE_OFFER, "&No Thanks"); });
    }
    bool Done() const { return m_Steps.empty(); }
    const std::vector<std::string>& Messages() const { return m_Messages; }
    // Answers for message boxes whose text holds a key; any other box is
    // answered with its default button and noted.
    void Answer(const std::string& key, QMessageBox::StandardButton button) { m_Answers[key] = button; }
    // What the user does whenever the screen of that number comes to the front.
    void Answer_Screen(int32_t idDialog, std::function<void()> act) {
        m_ScreenAnswers[idDialog] = std::move(act);
    }

  private:
    // A timer never fires inside its own handler, so every action runs from
    // the event queue: one that opens a dialog then runs the dialog's loop
    // while the robot's ticks go on.
    void Tick() {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Answer_Box(pBox);
            return;
        }
        if (m_bActing) return;
        std::function<void()> act;
        for (const auto& [idDialog, answer] : m_ScreenAnswers) {
            if (Screen(idDialog)) act = answer;
        }
        if (!act) {
            if (m_Steps.empty() || !m_Steps.front().ready()) return;
            act = std::move(m_Steps.front().act);
            m_Steps.pop_front();
        }
        m_bActing = true;
        QMetaObject::invokeMethod(
            qApp,
            [this, act] {
                m_bActing = false;
                act();
            },
            Qt::QueuedConnection);
    }

    void Answer_Box(QMessageBox* pBox) {
        const std::string text = pBox->text().toStdString();
        for (const auto& [key, button] : m_Answers) {
            if (text.find(key) != std::string::npos && pBox->button(button)) {
                pBox->button(button)->click();
                return;
            }
        }
        m_Messages.push_back(pBox->windowTitle().toStdString() + ": " + text);
        if (pBox->defaultButton()) {
            pBox->defaultButton()->click();
        } else {
            pBox->reject();
        }
    }

    QTimer m_Timer;
    std::deque<STEP> m_Steps;
    std::vector<std::string> m_Messages;
    std::map<std::string, QMessageBox::StandardButton> m_Answers;
    std::map<int32_t, std::function<void()>> m_ScreenAnswers;
    bool m_bActing = false;
};

bool Button_Enabled(const char* caption) {
    for (QPushButton* pButton : QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
        if (pButton->text() == caption) return pButton->isEnabled();
    }
    return false;
}

void Click_Button(int32_t idDialog, const char* caption) {
    ASSERT_NE(Screen(idDialog), nullptr);
    for (QPushButton* pButton : QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
        if (pButton->text() == caption && pButton->isEnabled()) {
            pButton->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption << " in dialog " << idDialog;
}

// The read-only text of the game's text window in front, or null.
QPlainTextEdit* Text_Window() {
    QWidget* pFront = QApplication::activeModalWidget();
    auto* pText = pFront ? pFront->findChild<QPlainTextEdit*>() : nullptr;
    return pText && pText->isReadOnly() ? pText : nullptr;
}

// The main window is in front with no dialog, and no games are being played.
bool Main_Window_Free() {
    return QApplication::activeModalWidget() == nullptr && !Simulation_Running();
}

fs::path Test_Folder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("brixo-desktop-" + std::to_string(getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "Output");
    return folder;
}

// The user opens the Play menu to press Stop just as the games end: whether
// the menu, rebuilt for the season, stays open under his click.
bool Play_Menu_Stays_Open_When_The_Games_End() {
    QMenu* pPlay = nullptr;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<QMainWindow*>(pWidget))
            pPlay = pWindow->menuBar()->actions().value(PLAY_MENU_POSITION)->menu();
    }
    if (!pPlay) return true;
    Set_Play_Menu_Stop(true);
    pPlay->popup(QPoint(0, 0));
    Set_Play_Menu_Stop(false);
    const bool bOpen = pPlay->isVisible();
    pPlay->close();
    return bOpen;
}

QImage Screenshot(const std::string& page, const fs::path& file, const std::string& save) {
    QStringList arguments{"--screenshot", QString::fromStdString(page),
                          QString::fromStdString(file.string())};
    if (!save.empty()) arguments << "--save" << QString::fromStdString(save);
    QProcess brixo;
    brixo.start(BRIXO_PROGRAM, arguments);
    EXPECT_TRUE(brixo.waitForFinished(60000));
    EXPECT_EQ(brixo.exitCode(), 0) << brixo.readAllStandardError().toStdString();
    return QImage(QString::fromStdString(file.string()));
}

// Pixels of exactly this colour: the cores of letters drawn in it.
int Count_Colour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

// Text is drawn over the background: many colours, and the text colours in it.
void Expect_Text_Over_Background(const QImage& image, std::initializer_list<QRgb> textColours) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 2 * 636);
    EXPECT_EQ(image.height(), 2 * 438);
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) ++colours[image.pixel(x, y)];
    }
    EXPECT_GT(colours.size(), 20u) << "more than a filled page";
    for (QRgb colour : textColours) EXPECT_GT(Count_Colour(image, colour), 150) << std::hex << colour;
}

constexpr QRgb COMPUTER_YELLOW = qRgb(245, 245, 122);
constexpr QRgb HUMAN_GREEN = qRgb(137, 245, 190);
constexpr QRgb HIGHLIGHT_YELLOW = qRgb(255, 249, 68);

TEST(DesktopGame, NewGameOneWeekSaveThenScreenshotsOfItsPages) {
    const fs::path game = Test_Folder("game");
    Set_Game_Folder(game);
    Set_Data_Folder(BRIXO_BUILD_DATA);
    Set_Preferences_File(game / "preferences.txt");
    int32_t weekPlayed = -1;
    int32_t firstPlayoffWeek = -1;
    std::string playByPlay;
    std::string playByPlayFont;
    Rect window{};
    int32_t fontHeight = 0;
    bool bMenuLeftOpen = true;
    auto screen = [](int32_t idDialog) { return [idDialog] { return Screen(idDialog) != nullptr; }; };
    Robot robot({
        {screen(IDD_WELCOME), [] { Click_Button(IDD_WELCOME, "Start a &New Game of Football Brixo"); }},
        {screen(IDD_NEW_GAME),
         [] {
             Screen(IDD_NEW_GAME)->Set_Text(1141, "Desktop Tester");
             Click_Button(IDD_NEW_GAME, "&Play");
         }},
        {Main_Window_Free,
         [&firstPlayoffWeek, &window, &fontHeight, &bMenuLeftOpen] {
             firstPlayoffWeek = Get_Phase_Week(0);
             window = Platform().Main_Window_Rect();
             fontHeight = Program_Font_Height(TITLE_FONT);
             bMenuLeftOpen = Play_Menu_Stays_Open_When_The_Games_End();
             Main_Window_Command(40045); // One Week
         }},
        {Main_Window_Free,
         [] {
             Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
             Games_Page_Click(SPOT_PLAY_BY_PLAY);
         }},
        {[] { return Text_Window() != nullptr; },
         [&playByPlay, &playByPlayFont] {
             playByPlay = Text_Window()->toPlainText().toStdString();
             playByPlayFont = Text_Window()->font().family().toStdString();
             Text_Window()->window()->close();
         }},
        {Main_Window_Free,
         [&weekPlayed] {
             weekPlayed = Get_Week();
             Main_Window_Command(40003); // Save Game
         }},
        {screen(IDD_SAVE_GAME),
         [] {
             Screen(IDD_SAVE_GAME)->Set_Text(1090, "Desktop Test");
             Click_Button(IDD_SAVE_GAME, "OK");
         }},
        {Main_Window_Free, [] { Main_Window_Command(40007); }}, // Exit
    });
    // The window's place from the last time: larger than the page.
    ASSERT_EQ(Create_Fame_File_If_Missing(), 1);
    ASSERT_TRUE(Set_Fame_Window_Rect({40, 30, 40 + 1000, 30 + 720}));
    robot.Answer("change the default team names", QMessageBox::No);
    robot.Answer("will invalidate your Brixo Rating. Leave anyway?", QMessageBox::Yes);
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(robot.Done());
    for (const std::string& message : robot.Messages()) ADD_FAILURE() << "unexpected message: " << message;
    // New Game sets up the first season (schedule, free agents), and One Week
    // plays its first week.
    EXPECT_GT(firstPlayoffWeek, 0) << "the new game has a schedule";
    EXPECT_EQ(weekPlayed, 1) << "One Week played the first week";
    // The first game's play-by-play in the game's own window, read-only, in
    // the fixed-pitch font of its columns.
    EXPECT_EQ(playByPlay.rfind("Week 1: ", 0), 0u) << playByPlay.substr(0, 80);
    EXPECT_NE(playByPlay.find("1st Q"), std::string::npos);
    EXPECT_EQ(playByPlayFont, "Liberation Mono");
    // The window opens where it was, larger than the page, and the page's
    // fonts are made for that size from the start.
    ASSERT_GT(window.Height(), PAGE_HEIGHT + PAGE_HEIGHT / 4);
    ASSERT_GT(window.Width(), PAGE_WIDTH + PAGE_WIDTH / 4);
    EXPECT_GT(fontHeight, PROGRAM_FONTS[TITLE_FONT].baseHeight + PROGRAM_FONTS[TITLE_FONT].baseHeight / 5);
    EXPECT_FALSE(bMenuLeftOpen) << "a click meant for Stop must not choose the item that replaces it";
    const fs::path save = game / "Desktop Test.brx";
    ASSERT_TRUE(fs::exists(save));
    EXPECT_TRUE(fs::exists(game / "BrxFame.dat"));

    const fs::path pictures = Test_Folder("pictures");
    Expect_Text_Over_Background(Screenshot("standings", pictures / "standings.png", save.string()),
                                {COMPUTER_YELLOW, HUMAN_GREEN});
    Expect_Text_Over_Background(Screenshot("calendar", pictures / "calendar.png", save.string()),
                                {HIGHLIGHT_YELLOW});
}

// The labels of the Play menu as the menu bar shows them now.
std::vector<std::string> Play_Menu_Labels() {
    std::vector<std::string> labels;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pWindow = qobject_cast<QMainWindow*>(pWidget);
        if (!pWindow) continue;
        for (QAction* pAction : pWindow->menuBar()->actions().value(PLAY_MENU_POSITION)->menu()->actions())
            labels.push_back(pAction->text().toStdString());
    }
    return labels;
}

std::string Window_Title() {
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<QMainWindow*>(pWidget)) return pWindow->windowTitle().toStdString();
    }
    return {};
}

// A whole season, Start Next Season and the college draft: the draft waits
// at the user's pick, survives a save and a resume, and End Draft sets up the
// next season, whose first week is played.
TEST(DesktopGame, ASeasonThenStartNextSeasonThroughTheDraftIntoTheNextSeason) {
    const fs::path game = Test_Folder("seasons");
    Set_Game_Folder(game);
    Set_Data_Folder(BRIXO_BUILD_DATA);
    Set_Preferences_File(game / "preferences.txt");
    int32_t year = 0;
    std::vector<std::string> draftMenu;
    std::vector<std::string> resumedMenu;
    std::vector<std::string> seasonMenu;
    std::string draftTitle;
    int32_t weekAfterPlayKey = -1;
    bool bDraftAfterResume = false;
    int32_t weekPlayed = -1;
    auto screen = [](int32_t idDialog) { return [idDialog] { return Screen(idDialog) != nullptr; }; };
    auto drafting = [] { return Main_Window_Free() && Draft_Is_Running(); };
    Robot robot({
        {screen(IDD_WELCOME), [] { Click_Button(IDD_WELCOME, "Start a &New Game of Football Brixo"); }},
        {screen(IDD_NEW_GAME), [] { Click_Button(IDD_NEW_GAME, "&Play"); }},
        {Main_Window_Free, [] { Main_Window_Command(40048); }}, // Entire Season
        {Main_Window_Free, [] { Main_Window_Command(40048); }}, // Through Playoffs
        {Main_Window_Free,
         [&year] {
             year = Get_Season_Year();
             Main_Window_Command(40048); // Start Next Season
         }},
        {drafting,
         [&draftMenu, &draftTitle] {
             draftMenu = Play_Menu_Labels();
             draftTitle = Window_Title();
             Main_Window_Command(40045); // One Week: nothing during the draft
         }},
        {drafting,
         [&weekAfterPlayKey] {
             weekAfterPlayKey = Get_Week();
             Main_Window_Command(40003); // Save Game
         }},
        {screen(IDD_SAVE_GAME),
         [] {
             Screen(IDD_SAVE_GAME)->Set_Text(1090, "Draft Test");
             Click_Button(IDD_SAVE_GAME, "OK");
         }},
        {Main_Window_Free, [] { Main_Window_Command(40004); }}, // Resume Game
        {screen(IDD_RESUME_GAME), [] { Click_Button(IDD_RESUME_GAME, "&Resume"); }},
        {Main_Window_Free,
         [&bDraftAfterResume, &resumedMenu] {
             bDraftAfterResume = Draft_Is_Running();
             resumedMenu = Play_Menu_Labels();
             Main_Window_Command(40050); // End Draft
         }},
        {Main_Window_Free,
         [&seasonMenu] {
             seasonMenu = Play_Menu_Labels();
             Main_Window_Command(40045); // One Week
         }},
        {Main_Window_Free,
         [&weekPlayed] {
             weekPlayed = Get_Week();
             Main_Window_Command(40007); // Exit
         }},
    });
    robot.Answer("change the default team names", QMessageBox::No);
    robot.Answer("will invalidate your Brixo Rating. Leave anyway?", QMessageBox::Yes);
    robot.Answer("players with expiring contracts", QMessageBox::Yes);
    // Expiring contracts of the user's team come to the Contract Offer screen:
    // he accepts each once, and declines when the cap or his cash says no.
    int offers = 0;
    int32_t triedId = 0;
    robot.Answer_Screen(IDD_CONTRACT_OFFER, [&offers, &triedId] {
        const int32_t id =
            Get_Vital_Stat(Get_Setting(SETTING_VIEW_TEAM), Get_Setting(SETTING_VIEW_SLOT), VS_ID);
        if (id != triedId && Button_Enabled("&ACCEPT")) {
            ++offers;
            triedId = id;
            Click_Button(IDD_CONTRACT_OFFER, "&ACCEPT");
        } else {
            Click_Button(IDD_CONTRACT_OFFER, "&DECLINE");
        }
    });
    robot.Answer("would violate the salary cap", QMessageBox::Ok);
    robot.Answer("Make your draft pick.", QMessageBox::Ok);
    robot.Answer("decide all remaining draft picks. Are you sure?", QMessageBox::Yes);
    robot.Answer("Save changes to current game since last save?", QMessageBox::No);
    robot.Answer("Their season is over.", QMessageBox::Ok);
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(robot.Done());
    for (const std::string& message : robot.Messages()) ADD_FAILURE() << "unexpected message: " << message;
    EXPECT_GT(offers, 0) << "the renewals of the user's expiring contracts";
    EXPECT_EQ(draftMenu, std::vector<std::string>{"&End Draft"});
    EXPECT_EQ(draftTitle, "Football Brixo: " + std::to_string(year + 1) + ", Week 1");
    EXPECT_EQ(weekAfterPlayKey, 0) << "no week is played during the draft";
    EXPECT_TRUE(bDraftAfterResume) << "the saved game resumes in its draft";
    EXPECT_EQ(resumedMenu, std::vector<std::string>{"&End Draft"});
    ASSERT_EQ(seasonMenu.size(), 4u) << "the regular season's items: "
                                     << (seasonMenu.empty() ? "" : seasonMenu[0]);
    EXPECT_EQ(seasonMenu[0].rfind("One &Week", 0), 0u) << seasonMenu[0];
    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_EQ(Get_Season_Year(), year + 1);
    EXPECT_EQ(weekPlayed, 1) << "the first week of the next season";
}

// The bytes the program holds on its heap.
long Heap_Bytes() {
    return static_cast<long>(mallinfo2().uordblks);
}

QWidget& Page_Widget() {
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = dynamic_cast<Qt_Main_Window*>(pWidget)) return pWindow->Page();
    }
    throw std::logic_error("no main window");
}

// A left click on the page, and the repaint it asks for.
void Click_Page(QWidget& page, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, page.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&page, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, page.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&page, &release);
    QApplication::processEvents();
}

// With sound effects on and no sound output, each click on the standings
// title plays "button.wav" and switches the league shown: a hundred clicks
// play nothing, report nothing as played, make no effect objects and leave
// the memory where it was.
TEST(DesktopGame, AHundredNewsPageClicksWithoutASoundCardLeaveNoEffectsAndNoMemory) {
    const fs::path game = Test_Folder("clicks");
    Set_Game_Folder(game);
    Set_Data_Folder(BRIXO_BUILD_DATA);
    Set_Preferences_File(game / "preferences.txt");
    constexpr int WARM_UP = 20;
    constexpr int CLICKS = 100;
    // Heap a hundred clicks may take: well below a hundred sound effects
    // (about 200 KB), with room for Qt's own caches, which vary from run to run.
    constexpr long ALLOWED_GROWTH = 64 << 10;
    long before = 0;
    long after = 0;
    int32_t leagueBefore = -1;
    int32_t leagueAfterOne = -1;
    int played = -1;
    std::size_t effects = 1;
    qsizetype qtEffects = 1;
    auto screen = [](int32_t idDialog) { return [idDialog] { return Screen(idDialog) != nullptr; }; };
    Robot robot({
        {screen(IDD_WELCOME), [] { Click_Button(IDD_WELCOME, "Start a &New Game of Football Brixo"); }},
        {screen(IDD_NEW_GAME), [] { Click_Button(IDD_NEW_GAME, "&Play"); }},
        {Main_Window_Free,
         [&] {
             Set_Setting(SETTING_SOUND, 1);
             Main_Window_Command(40030); // Standings
             QWidget& page = Page_Widget();
             const QPoint title(Page_To_Client_X(PAGE_WIDTH / 2), Page_To_Client_Y(36));
             leagueBefore = Get_Setting(SETTING_SHOWN_LEAGUE);
             Click_Page(page, title);
             leagueAfterOne = Get_Setting(SETTING_SHOWN_LEAGUE);
             for (int i = 1; i < WARM_UP; ++i) Click_Page(page, title);
             before = Heap_Bytes();
             for (int i = 0; i < CLICKS; ++i) Click_Page(page, title);
             after = Heap_Bytes();
             played = Play_Sound("button.wav");
             effects = dynamic_cast<Qt_Platform&>(Platform()).Sound_Effects().Effects_Alive();
             qtEffects = qApp->findChildren<QSoundEffect*>().size();
             Main_Window_Command(40007); // Exit
         }},
    });
    robot.Answer("change the default team names", QMessageBox::No);
    robot.Answer("will invalidate your Brixo Rating. Leave anyway?", QMessageBox::Yes);
    robot.Answer("Save changes to current game since last save?", QMessageBox::No);
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(robot.Done());
    for (const std::string& message : robot.Messages()) ADD_FAILURE() << "unexpected message: " << message;
    EXPECT_EQ(leagueAfterOne, 1 - leagueBefore) << "the clicks reach the standings title";
    EXPECT_EQ(played, 0) << "no sound output: nothing is reported as played";
    EXPECT_EQ(effects, 0u);
    EXPECT_EQ(qtEffects, 0);
    EXPECT_LT(after - before, ALLOWED_GROWTH) << "before " << before << ", after " << after;
}

TEST(DesktopGame, ScreenshotOfTheDefaultLeagueAndRefusals) {
    const fs::path pictures = Test_Folder("default");
    Expect_Text_Over_Background(Screenshot("40030", pictures / "standings.png", ""), {COMPUTER_YELLOW});
    QProcess brixo;
    brixo.start(BRIXO_PROGRAM, {"--screenshot", "nonsense", (pictures / "x.png").c_str()});
    ASSERT_TRUE(brixo.waitForFinished(60000));
    EXPECT_EQ(brixo.exitCode(), 2);
    brixo.start(BRIXO_PROGRAM, {"--screenshot", "standings", (pictures / "y.png").c_str(), "--save",
                                (pictures / "missing.brx").c_str()});
    ASSERT_TRUE(brixo.waitForFinished(60000));
    EXPECT_EQ(brixo.exitCode(), 1);
    EXPECT_FALSE(fs::exists(pictures / "y.png"));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No sound server: the tests never sound and never need a sound card.
    setenv("PULSE_SERVER", "unix:/nonexistent/brixo-desktop-tests", 1);
    setenv("XDG_DATA_HOME",
           (fs::temp_directory_path() / ("brixo-desktop-" + std::to_string(getpid()))).c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    Qt_Platform platform;
    Set_Platform(&platform);
    Install_League_Hooks();
    Install_Shell_Hooks();
    Register_Builtin_Pictures();
    // A robot that waits for a screen that never comes must not hang the suite.
    QTimer::singleShot(WATCHDOG_MS, [] {
        std::fprintf(stderr, "desktop test: no progress within %d ms\n", WATCHDOG_MS);
        std::_Exit(3);
    });
    const int result = RUN_ALL_TESTS();
    Set_Platform(nullptr);
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("brixo-desktop-" + std::to_string(getpid())), ec);
    return result;
}
