// A dialog without a display: the template's controls kept in memory. The
// handler works on it as on a real dialog; a test acts as the user (click
// control 1031, select row 3 of list 1132) and reads what the handler set
// (the text of label 1045). Controls are laid out with the dialog font base
// units of 6 x 13 pixels; the window's rectangles are recorded as it moves
// and changes size.
#pragma once

#include "platform/dialog_controls.h"
#include "platform/headless/recording_context.h"

#include <string>
#include <vector>

inline constexpr DIALOG_UNITS HEADLESS_DIALOG_UNITS = {6, 13};

class Headless_Dialog : public Dialog_Controls {
  public:
    // Opens centred over owner inside the work area.
    Headless_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, const Rect& owner,
                    const Rect& workArea);

    // --- Dialog: the widget side.
    void Set_Caption(std::string_view caption) override { m_Caption = caption; }
    Rect Window_Rect() const override { return m_Window; }
    void Move(int32_t left, int32_t top) override;
    Rect Control_Rect(int32_t id) const override;
    int Get_Check(int32_t id) const override;
    void Set_Check(int32_t id, int checked) override;
    void Enable(int32_t id, bool bEnabled) override;
    bool Is_Enabled(int32_t id) const override;
    void Show(int32_t id, bool bVisible) override;
    bool Is_Visible(int32_t id) const override;
    void Set_Focus(int32_t id) override { m_Focus = id; }
    void Redraw_Control(int32_t id) override;
    int List_Get_Selection(int32_t id) const override;
    void List_Select(int32_t id, int nRow) override;
    bool List_Is_Selected(int32_t id, int nRow) const override;
    void List_Set_Selected(int32_t id, int nRow, bool bSelected) override;
    int List_Get_Top(int32_t id) const override;
    void List_Set_Top(int32_t id, int nRow) override;

    // --- The user's actions. Each is refused (false, nothing happens) when
    // the dialog has ended or the control is missing, disabled, hidden or of
    // the wrong kind, or the row is out of range.
    bool Click(int32_t id);
    bool Select_Row(int32_t id, int nRow);
    bool Double_Click_Row(int32_t id, int nRow);
    // Replaces an edit's text (cut to its limit; digits only for STYLE_NUMBER).
    bool Type_Text(int32_t id, std::string_view text);
    // Presses the up (steps > 0) or down arrow |steps| times.
    bool Spin(int32_t id, int steps);
    // Drags the frame to a client size (kept inside what the template's
    // sizing allows); refused for a dialog of fixed size.
    bool Resize(int32_t width, int32_t height);
    // Escape or the close button.
    void Cancel();
    // Runs Draw_Item for an owner-drawn control (each row of a list) and
    // returns what it drew.
    std::vector<DRAW_CALL> Draw_Control(int32_t id);

    // --- What a test reads besides the controls.
    const std::string& Caption() const { return m_Caption; }
    int32_t Focus() const { return m_Focus; }
    int Redraw_Count(int32_t id) const;
    int Hover_Cursor(int32_t id) const;
    // Every rectangle the window has had, the first as it opened.
    const std::vector<Rect>& Window_History() const { return m_WindowHistory; }
    int32_t Spin_Lower(int32_t id) const;
    int32_t Spin_Upper(int32_t id) const;
    int32_t Progress_Position(int32_t id) const;
    std::vector<int16_t> Tab_Stops(int32_t id) const;

  private:
    // What a real control would keep in its widget.
    struct WIDGET {
        int check = 0;
        bool bEnabled = true;
        bool bVisible = true;
        int selection = LIST_NONE;
        int top = 0;
        std::vector<bool> selectedRows;
        int redraws = 0;
    };
    WIDGET* Widget(int32_t id);
    const WIDGET* Widget(int32_t id) const;
    WIDGET& Widget(const DIALOG_CONTROL& control) { return m_Widgets[Index_Of(control)]; }
    // The control when the user can act on it.
    DIALOG_CONTROL* Usable(int32_t id);

    void Resize_Window(int32_t width, int32_t height) override;
    void Place_Window(const Rect& window);
    void Rows_Cleared(const DIALOG_CONTROL& list) override;
    void Row_Inserted(const DIALOG_CONTROL& list, int nRow) override;
    void Row_Deleted(const DIALOG_CONTROL& list, int nRow) override;

    Rect m_Window;
    std::vector<Rect> m_WindowHistory;
    std::string m_Caption;
    std::vector<WIDGET> m_Widgets; // in the order of the controls
    int32_t m_Focus = 0;
};
