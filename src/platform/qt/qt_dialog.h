// A modal dialog built from a template: one Qt widget per control, placed
// by converting dialog units with the dialog font's base units, and the
// handler driving it by control number.
#pragma once

#include "platform/dialog_controls.h"

#include <QDialog>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

class QWidget;

class Qt_Dialog : public QDialog, public Dialog_Controls {
  public:
    Qt_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, QWidget* pParent,
              std::optional<Colour> background, const QImage& pattern);

    // Init, then the modal loop unless Init already ended the dialog.
    int Run(intptr_t initParam);

    // --- Dialog: the widget side.
    void Set_Caption(std::string_view caption) override;
    Rect Window_Rect() const override;
    void Move(int32_t left, int32_t top) override;
    Rect Control_Rect(int32_t id) const override;
    int Get_Check(int32_t id) const override;
    void Set_Check(int32_t id, int checked) override;
    void Enable(int32_t id, bool bEnabled) override;
    bool Is_Enabled(int32_t id) const override;
    void Show(int32_t id, bool bVisible) override;
    bool Is_Visible(int32_t id) const override;
    void Set_Focus(int32_t id) override;
    void Redraw_Control(int32_t id) override;
    int List_Get_Selection(int32_t id) const override;
    void List_Select(int32_t id, int nRow) override;
    bool List_Is_Selected(int32_t id, int nRow) const override;
    void List_Set_Selected(int32_t id, int nRow, bool bSelected) override;
    int List_Get_Top(int32_t id) const override;
    void List_Set_Top(int32_t id, int nRow) override;

    // Owner drawing, for the control widgets.
    void Draw_Control(int32_t id, QPainter& painter, bool bFocused);
    void Draw_Row(int32_t id, QPainter& painter, const QRect& rect, int nRow, bool bSelected, bool bFocused,
                  bool bDisabled);
    // The tab positions of a list in pixels, and its row height (0: the font's).
    std::vector<int> Tab_Pixels(int32_t id) const;
    int32_t Row_Height(int32_t id) const;
    bool Owner_Drawn(int32_t id) const;
    // A user action on a control.
    using Dialog_Controls::Notify;
    void Spin_Step(int32_t id, int direction);

  protected:
    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

  private:
    QWidget* Create_Widget(const DIALOG_CONTROL& control);
    // Puts a control's widget at its rectangle.
    void Place_Widget(const DIALOG_CONTROL& control, QWidget* pWidget);
    QWidget* Widget(const DIALOG_CONTROL& control) const { return m_Widgets[Index_Of(control)]; }

    void Resize_Window(int32_t width, int32_t height) override;
    void Control_Moved(const DIALOG_CONTROL& control) override;
    void Cursor_Changed(const DIALOG_CONTROL& control) override;
    std::string Typed_Text(const DIALOG_CONTROL& control) const override;
    void Text_Changed(const DIALOG_CONTROL& control) override;
    void Text_Limit_Changed(const DIALOG_CONTROL& control) override;
    void Rows_Cleared(const DIALOG_CONTROL& list) override;
    void Row_Inserted(const DIALOG_CONTROL& list, int nRow) override;
    void Row_Deleted(const DIALOG_CONTROL& list, int nRow) override;
    void Row_Text_Changed(const DIALOG_CONTROL& list, int nRow) override;
    void Tab_Stops_Changed(const DIALOG_CONTROL& list) override;
    void Item_Height_Changed(const DIALOG_CONTROL& list) override;
    void Progress_Changed(const DIALOG_CONTROL& bar) override;
    void Close_Window(int nResult) override;

    std::vector<QWidget*> m_Widgets; // in the order of the controls
    bool m_bSetting = false;         // our own calls change widgets: no notifications
};
