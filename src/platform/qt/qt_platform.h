// The desktop back end: Qt 6 widgets for the main window, dialogs, message
// boxes and the progress window, QPainter for drawing, Qt Multimedia for
// sounds and the video. A QApplication must exist before it is made.
#pragma once

#include "platform/platform.h"
#include "platform/qt/qt_draw_context.h"
#include "platform/qt/qt_media.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <memory>
#include <optional>

class Dialog_Controls;
class QFrame;
class QLabel;
class QProgressBar;
class QWidget;
class Main_Window_Handler;
class Qt_Main_Window;

class Qt_Platform : public Platform_Backend {
  public:
    Qt_Platform();
    ~Qt_Platform() override;

    int Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                    MESSAGE_ICON icon) override;
    void Progress_Opened(const std::string& caption, int32_t maximum) override;
    void Progress_Changed(const std::string& label, int32_t position) override;
    void Progress_Closed() override;
    void Drain_Messages() override;
    int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                   intptr_t initParam) override;
    bool Create_Main_Window(const MAIN_WINDOW_SETUP& setup) override;
    int Run_Main_Loop() override;
    void Quit(int exitCode) override;
    void Set_Title(std::string_view title) override;
    void Set_Menu_Item_Label(int32_t command, std::string_view label) override;
    void Replace_Submenu(int position, std::span<const MENU_ITEM> items) override;
    Rect Main_Window_Rect() override;
    Rect Work_Area_Rect() override;
    WINDOW_PLACEMENT Main_Window_Placement() override;
    void Invalidate(const Rect& clientRect) override;
    void Set_Cursor(int kind) override;
    void Flash_If_Background() override;
    void Post_Message(int32_t message) override;
    Draw_Context* Create_Back_Buffer_Surface(int32_t width, int32_t height) override;
    void Destroy_Back_Buffer_Surface() override;
    void Begin_Back_Buffer() override;
    void End_Back_Buffer() override;
    void Fonts_Changed() override;
    void Set_Dialog_Background(std::optional<Colour> colour, const Picture* pPattern) override;
    int Play_Sound_File(const std::filesystem::path& path) override;
    int Play_Video_Fullscreen(const std::filesystem::path& path) override;
    bool Open_With_Desktop(const std::string& target) override;
    std::optional<std::filesystem::path> Choose_Folder(const std::string& title,
                                                       const std::filesystem::path& start) override;
    void Show_Text_Window(const std::string& title, const std::string& text, int nFont) override;

    // --- For the main window's widgets.
    Main_Window_Handler* Handler() const { return m_pHandler; }
    // Paints the client area: the handler's painting, then the back buffer
    // copied over the region.
    void Paint_Client(QPainter& painter, const QRect& region);
    void Window_Closed(int exitCode);

    // --- Drawing the page without a window (screenshots): the notional
    // window is the client size; make the fonts for it, then render.
    void Set_Offscreen_Window(int32_t width, int32_t height);
    QImage Render_Client(Main_Window_Handler& handler);
    // A dialog as this back end draws it, showing what another back end's
    // open dialog of the same template shows (its client area; the handler
    // draws the owner-drawn controls).
    QImage Render_Dialog(const Dialog_Controls& source, const DIALOG_TEMPLATE& dialogTemplate,
                         Dialog_Handler& handler);

    const Qt_Sound_Effects& Sound_Effects() const { return m_Sounds; }

  private:
    QWidget* Dialog_Parent() const;
    void Return_Focus();

    std::unique_ptr<Qt_Main_Window> m_pWindow;
    Main_Window_Handler* m_pHandler = nullptr;
    QImage m_BackBuffer;
    QPainter m_BackPainter;
    std::unique_ptr<Qt_Draw_Context> m_pBackContext;
    std::optional<Colour> m_DialogColour;
    QImage m_DialogPattern;
    QPointer<QFrame> m_pProgress;
    QLabel* m_pProgressLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    Rect m_OffscreenWindow{0, 0, 636, 438};
    Qt_Sound_Effects m_Sounds;
    bool m_bQuit = false;
    bool m_bLooping = false;
    int m_ExitCode = 0;
};
