// The main window: the menu bar of a menu description, the accelerator
// keys, and the page area that the shell's handler paints.
#pragma once

#include "platform/main_window.h"

#include <QMainWindow>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>

class QAction;
class QMenu;
class Qt_Platform;

class Qt_Page_Widget : public QWidget {
  public:
    Qt_Page_Widget(Qt_Platform& platform, QWidget* pParent);

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

  private:
    Qt_Platform& m_Platform;
};

class Qt_Main_Window : public QMainWindow {
  public:
    Qt_Main_Window(Qt_Platform& platform, const MAIN_WINDOW_SETUP& setup);

    // Shows the window at a stored outer rectangle, or maximised when there is
    // none or it lies off every screen.
    void Show_Placed(const std::optional<Rect>& placement);
    Qt_Page_Widget& Page() { return *m_pPage; }
    void Set_Menu_Item_Label(int32_t command, std::string_view label);
    void Replace_Submenu(int position, std::span<const MENU_ITEM> items);
    // Lets the window close without asking the handler (Quit).
    void Allow_Close() { m_bClosing = true; }

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

  private:
    void Add_Items(QMenu* pMenu, std::span<const MENU_ITEM> items);
    void Keep_Page_Shape(const QRect& before);

    Qt_Platform& m_Platform;
    Qt_Page_Widget* m_pPage;
    bool m_bClosing = false;
    bool m_bAdjusting = false;
    QRect m_LastGeometry;
};
