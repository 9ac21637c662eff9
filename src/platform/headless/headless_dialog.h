// A dialog without a display: the template's controls kept in memory. The
// handler works on it as on a real dialog; a test acts as the user (click
// control 1031, select row 3 of list 1132) and reads what the handler set
// (the text of label 1045). Controls are laid out with the dialog font base
// units of 6 x 13 pixels.
#pragma once

#include "platform/dialog.h"
#include "platform/headless/recording_context.h"

#include <string>
#include <vector>

inline constexpr DIALOG_UNITS HEADLESS_DIALOG_UNITS = {6, 13};

class Headless_Dialog : public Dialog {
  public:
    Headless_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler);

    // --- Dialog ---
    int32_t Dialog_Id() const override { return m_Id; }
    void End(int nResult) override;
    void Set_Caption(std::string_view caption) override { m_Caption = caption; }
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
    void Set_Focus(int32_t id) override { m_Focus = id; }
    void Redraw_Control(int32_t id) override;
    void List_Clear(int32_t id) override;
    int List_Add(int32_t id, std::string_view text, int64_t data = 0) override;
    void List_Delete(int32_t id, int nRow) override;
    int List_Count(int32_t id) const override;
    std::string List_Get_Text(int32_t id, int nRow) const override;
    void List_Set_Text(int32_t id, int nRow, std::string_view text) override;
    int64_t List_Get_Data(int32_t id, int nRow) const override;
    void List_Set_Data(int32_t id, int nRow, int64_t data) override;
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
    // Escape or the close button.
    void Cancel();
    // Runs Draw_Item for an owner-drawn control (each row of a list) and
    // returns what it drew.
    std::vector<DRAW_CALL> Draw_Control(int32_t id);

    // --- What a test reads besides the controls.
    bool Ended() const { return m_bEnded; }
    int Result() const { return m_nResult; }
    const std::string& Caption() const { return m_Caption; }
    int32_t Focus() const { return m_Focus; }
    int Redraw_Count(int32_t id) const;
    int32_t Spin_Lower(int32_t id) const;
    int32_t Spin_Upper(int32_t id) const;
    int32_t Progress_Position(int32_t id) const;
    std::vector<int16_t> Tab_Stops(int32_t id) const;
    // The handler goes away when the dialog has been run.
    void Detach_Handler() { m_pHandler = nullptr; }

  private:
    struct ROW {
        std::string text;
        int64_t data;
        bool bSelected;
    };
    struct CONTROL {
        CONTROL_KIND kind = CTL_STATIC_TEXT;
        int32_t id = 0;
        uint32_t style = STYLE_NONE;
        int group = -1;
        Rect rect;
        std::string text;
        int check = 0;
        bool bEnabled = true;
        bool bVisible = true;
        int32_t textLimit = 0;
        std::vector<ROW> rows;
        int selection = LIST_NONE;
        int top = 0;
        std::vector<int16_t> tabStops;
        int32_t itemHeight = 0;
        SPIN_STATE range; // spin or progress bar
        int redraws = 0;
    };
    CONTROL* Find(int32_t id);
    const CONTROL* Find(int32_t id) const;
    CONTROL* List(int32_t id);
    const CONTROL* List(int32_t id) const;
    const ROW* Row(int32_t id, int nRow) const;
    CONTROL* Usable(int32_t id);
    void Notify(int32_t id, int nCode);

    int32_t m_Id;
    Rect m_Client; // the dialog's client area in pixels
    std::string m_Caption;
    Dialog_Handler* m_pHandler;
    std::vector<CONTROL> m_Controls;
    int32_t m_Focus = 0;
    bool m_bEnded = false;
    int m_nResult = 0;
};
