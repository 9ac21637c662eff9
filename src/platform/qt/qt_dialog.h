// A modal dialog built from a template: one Qt widget per control, placed
// by converting dialog units with the dialog font's base units, and the
// handler driving it by control number.
#pragma once

#include "platform/dialog.h"

#include <QDialog>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// Built on the stack for one modal run, as Run_Dialog in qt_platform.cpp does. The two bases split
// the work: QDialog supplies the window and modal loop, while Dialog is the interface that
// addresses controls by number. Overrides that take an id refer to an entry of m_Controls, not to
// a widget directly.
class Qt_Dialog : public QDialog, public Dialog {
  public:
    Qt_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, QWidget* pParent,
              std::optional<Colour> background, const QImage& pattern);

    // Init, then the modal loop unless Init already ended the dialog.
    int Run(intptr_t initParam);

    // --- Dialog ---
    int32_t Dialog_Id() const override { return m_Id; }
    void End(int nResult) override;
    void Set_Caption(std::string_view caption) override;
    // Find answers null for a number the template does not hold, so this is the way to ask before
    // relying on a control.
    bool Has_Control(int32_t id) const override { return Find(id) != nullptr; }
    CONTROL_KIND Control_Kind(int32_t id) const override;
    Rect Control_Rect(int32_t id) const override;
    std::string Get_Text(int32_t id) const override;
    void Set_Text(int32_t id, std::string_view text) override;
    void Set_Text_Limit(int32_t id, int32_t maxChars) override;
    int Get_Check(int32_t id) const override;
    void Set_Check(int32_t id, int checked) override;
    void Enable(int32_t id, bool bEnabled) override;
    bool Is_Enabled(int32_t id) const override;
    void Show(int32_t id, bool bVisible) override;
    bool Is_Visible(int32_t id) const override;
    void Set_Focus(int32_t id) override;
    void Redraw_Control(int32_t id) override;
    void List_Clear(int32_t id) override;
    int List_Add(int32_t id, std::string_view text, int64_t nData = 0) override;
    void List_Delete(int32_t id, int nRow) override;
    int List_Count(int32_t id) const override;
    std::string List_Get_Text(int32_t id, int nRow) const override;
    void List_Set_Text(int32_t id, int nRow, std::string_view text) override;
    int64_t List_Get_Data(int32_t id, int nRow) const override;
    void List_Set_Data(int32_t id, int nRow, int64_t nData) override;
    int List_Get_Selection(int32_t id) const override;
    void List_Select(int32_t id, int nRow) override;
    bool List_Is_Selected(int32_t id, int nRow) const override;
    void List_Set_Selected(int32_t id, int nRow, bool bSelected) override;
    int List_Get_Top(int32_t id) const override;
    void List_Set_Top(int32_t id, int nRow) override;
    void List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) override;
    void List_Set_Item_Height(int32_t id, int32_t height) override;
    void Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) override;
    void Spin_Set_Position(int32_t id, int32_t position) override;
    int32_t Spin_Get_Position(int32_t id) const override;
    void Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) override;
    void Progress_Set_Position(int32_t id, int32_t position) override;

    // Owner drawing, for the control widgets.
    void Draw_Control(int32_t id, QPainter& painter, bool bFocused);
    void Draw_Row(int32_t id, QPainter& painter, const QRect& rect, int nRow, bool bSelected, bool bFocused,
                  bool bDisabled);
    // The tab positions of a list in pixels, and its row height (0: the font's).
    std::vector<int> Tab_Pixels(int32_t id) const;
    int32_t Row_Height(int32_t id) const;
    bool Owner_Drawn(int32_t id) const;
    // A user action on a control.
    void Notify(int32_t id, int nCode);
    // The int direction carries the sign of the step; the spin state it belongs to is kept in
    // CONTROL::spin, not in the widget pointer.
    void Spin_Step(int32_t id, int direction);

  protected:
    // QDialog calls accept and reject by itself, for instance reject on Escape, and closeEvent
    // comes from the window's close button. All three are overridden so that these routes pass
    // through this class instead of closing the window directly.
    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* pEvent) override;

  private:
    // One list row: the text shown and the caller's number attached to it. The number has no
    // default, so whoever creates a row must supply it.
    struct ROW {
        std::string text;
        int64_t data;
    };
    // The dialog's own record of one control, kept beside the Qt widget. A fresh record has no
    // widget and belongs to no group (-1).
    struct CONTROL {
        CONTROL_KIND kind = CTL_STATIC_TEXT;
        int32_t id = 0;
        uint32_t style = STYLE_NONE;
        int group = -1;
        Rect rect;
        QWidget* pWidget = nullptr;
        std::string text;
        std::vector<ROW> rows;
        std::vector<int16_t> tabStops;
        // Zero means no height was set, and the row then takes the font's height.
        int32_t itemHeight = 0;
        SPIN_STATE spin;
    };
    // Points into m_Controls, so the result stays valid only while that vector neither grows nor
    // shrinks. The const overload serves the query methods.
    CONTROL* Find(int32_t id);
    const CONTROL* Find(int32_t id) const;
    CONTROL* List(int32_t id);
    const CONTROL* List(int32_t id) const;
    void Create_Widget(CONTROL& control);
    void Check_In_Group(CONTROL& radio);

    int32_t m_Id;
    // Held by reference: the handler must outlive the dialog.
    Dialog_Handler& m_Handler;
    std::vector<CONTROL> m_Controls;
    DIALOG_UNITS m_Units;
    bool m_bSetting = false; // our own calls change widgets: no notifications
    bool m_bEnded = false;
    int m_nResult = 0;
};
