// What both back ends keep of an open dialog: the template's controls with
// their text, list rows, tab stops, row height, text limit and spin and
// progress ranges, looked up by number, and the handler that the user's
// actions go to. A back end derives from it and adds the widget side: what
// shows a control, and what the user changes in it (check marks, the
// selection, enabled and visible state, the focus, the scroll position).
#pragma once

#include "platform/dialog.h"
#include "platform/page.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A spin control's range and position, or a progress bar's.
struct SPIN_STATE {
    int32_t lo = 0;
    int32_t hi = 100;
    int32_t position = 0;
    void Set_Range(int32_t newLo, int32_t newHi);
    void Set_Position(int32_t newPosition);
    // One press of the up (direction > 0: towards hi) or down arrow; false
    // when the position is already at that end.
    bool Step(int direction);
};

struct DIALOG_ROW {
    std::string text;
    int64_t data = 0;
};

struct DIALOG_CONTROL {
    CONTROL_KIND kind = CTL_STATIC_TEXT;
    int32_t id = 0;
    uint32_t style = STYLE_NONE;
    int group = -1;    // the radio group (Radio_Groups), -1 for other kinds
    Rect templateRect; // where the template puts it, in client pixels
    Rect rect;         // where it is now
    std::string text;  // the caption, or the text last set
    int32_t textLimit = 0;
    std::vector<DIALOG_ROW> rows; // list and combo boxes
    std::vector<int16_t> tabStops;
    int32_t itemHeight = 0;
    SPIN_STATE range;          // spin or progress bar
    int cursor = CURSOR_ARROW; // shown while the mouse is over it
};

// List boxes and combo boxes hold rows.
inline bool Is_List_Kind(CONTROL_KIND kind) {
    return kind == CTL_LIST_BOX || kind == CTL_COMBO_BOX;
}

// The radio group of each control of a template (-1 for other kinds): a
// group is a run of radios next to each other in the table, and a radio
// with STYLE_GROUP starts a new one. Checking a radio clears its group.
std::vector<int> Radio_Groups(std::span<const CONTROL_TEMPLATE> controls);

class Dialog_Controls : public Dialog {
  public:
    // owner: the rectangle of the window it opens over.
    Dialog_Controls(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, DIALOG_UNITS units,
                    const Rect& owner);

    // --- Dialog: the part both back ends share.
    int32_t Dialog_Id() const final { return m_Id; }
    void End(int nResult) final;
    Rect Owner_Rect() const final { return m_Owner; }
    Rect Template_Client_Rect() const final { return m_TemplateClient; }
    void Set_Size(int32_t width, int32_t height) final;
    bool Has_Control(int32_t id) const final { return Find(id) != nullptr; }
    CONTROL_KIND Control_Kind(int32_t id) const final;
    Rect Template_Control_Rect(int32_t id) const final;
    void Set_Control_Rect(int32_t id, const Rect& rect) final;
    void Set_Hover_Cursor(int32_t id, int kind) final;
    std::string Get_Text(int32_t id) const final;
    void Set_Text(int32_t id, std::string_view text) final;
    void Set_Text_Limit(int32_t id, int32_t maxChars) final;
    void List_Clear(int32_t id) final;
    int List_Add(int32_t id, std::string_view text, int64_t data = 0) final;
    void List_Delete(int32_t id, int nRow) final;
    int List_Count(int32_t id) const final;
    std::string List_Get_Text(int32_t id, int nRow) const final;
    void List_Set_Text(int32_t id, int nRow, std::string_view text) final;
    int64_t List_Get_Data(int32_t id, int nRow) const final;
    void List_Set_Data(int32_t id, int nRow, int64_t data) final;
    void List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) final;
    void List_Set_Item_Height(int32_t id, int32_t height) final;
    void Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) final;
    void Spin_Set_Position(int32_t id, int32_t position) final;
    int32_t Spin_Get_Position(int32_t id) const final;
    void Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) final;
    void Progress_Set_Position(int32_t id, int32_t position) final;

    // Hands the dialog to its handler's Init before it is shown.
    void Start(intptr_t initParam);
    // Takes everything the user would see of another open dialog of the same
    // template (texts, rows, selections, checks, ranges and positions, what
    // is enabled and shown, how much it grew), as if its handler had set it
    // here: the same screen drawn by another back end.
    void Take_State_Of(const Dialog_Controls& source);
    bool Ended() const { return m_bEnded; }
    // The value given to End; ID_CANCEL_BUTTON until then.
    int Result() const { return m_nResult; }
    // The handler goes away when the dialog has been run; later actions and
    // drawing reach nobody.
    void Detach_Handler() { m_pHandler = nullptr; }

  protected:
    DIALOG_CONTROL* Find(int32_t id);
    const DIALOG_CONTROL* Find(int32_t id) const;
    // The control only when it is a list or combo box.
    DIALOG_CONTROL* List(int32_t id);
    const DIALOG_CONTROL* List(int32_t id) const;
    // A row of a list, or null when the list or the row does not exist.
    const DIALOG_ROW* Row(int32_t id, int nRow) const;
    std::vector<DIALOG_CONTROL>& Controls() { return m_Controls; }
    // Where the control stands in the template's table; a back end keeps its
    // widgets in a table of the same order.
    std::size_t Index_Of(const DIALOG_CONTROL& control) const;
    DIALOG_UNITS Units() const { return m_Units; }
    DIALOG_SIZING Sizing() const { return m_Sizing; }
    // The window's client area has this size now: tells the handler when it
    // differs from the size last told (at first the template's).
    void Client_Resized(int32_t width, int32_t height);

    // A user action on a control: passed to the handler while the dialog is
    // open; an unhandled click of ID_OK_BUTTON or ID_CANCEL_BUTTON ends the
    // dialog with that number.
    void Notify(int32_t id, int nCode);
    // One press of a spin arrow: moves the position and notifies; false when
    // nothing was notified (not a spin, the dialog ended, or already at that
    // end without STYLE_EVERY_CLICK).
    bool Spin_Click(DIALOG_CONTROL& spin, int direction);
    // Checks a radio and clears the others of its group (through Set_Check).
    void Check_In_Group(const DIALOG_CONTROL& radio);
    // Has the handler draw a row of a list (nRow >= 0) or a whole control
    // (LIST_NONE); the row's number of the handler goes with it.
    void Draw_Item(Draw_Context& dc, const DIALOG_CONTROL& control, int nRow, const Rect& rect,
                   bool bSelected, bool bFocused, bool bDisabled);

    // --- The widget side: each is called after the shared copy changed. A
    // back end without widgets needs only the row events and the window's size.
    virtual void Resize_Window(int32_t width, int32_t height) = 0;
    virtual void Control_Moved(const DIALOG_CONTROL&) {}
    virtual void Cursor_Changed(const DIALOG_CONTROL&) {}
    // The text the user sees in an edit or editable combo box.
    virtual std::string Typed_Text(const DIALOG_CONTROL& control) const { return control.text; }
    virtual void Text_Changed(const DIALOG_CONTROL&) {}
    virtual void Text_Limit_Changed(const DIALOG_CONTROL&) {}
    virtual void Rows_Cleared(const DIALOG_CONTROL& list) = 0;
    virtual void Row_Inserted(const DIALOG_CONTROL& list, int nRow) = 0;
    virtual void Row_Deleted(const DIALOG_CONTROL& list, int nRow) = 0;
    virtual void Row_Text_Changed(const DIALOG_CONTROL&, int /*nRow*/) {}
    virtual void Tab_Stops_Changed(const DIALOG_CONTROL&) {}
    virtual void Item_Height_Changed(const DIALOG_CONTROL&) {}
    virtual void Progress_Changed(const DIALOG_CONTROL&) {}
    // The dialog ended with nResult: close the window.
    virtual void Close_Window(int /*nResult*/) {}

  private:
    // The client size the sizing allows nearest to width x height (a
    // rectangle at 0, 0).
    Rect Allowed_Size(int32_t width, int32_t height) const;

    int32_t m_Id;
    Dialog_Handler* m_pHandler;
    DIALOG_UNITS m_Units;
    DIALOG_SIZING m_Sizing;
    Rect m_TemplateClient;
    Rect m_Owner;
    Rect m_ToldSize; // the client size the handler knows
    std::vector<DIALOG_CONTROL> m_Controls;
    bool m_bEnded = false;
    int m_nResult = ID_CANCEL_BUTTON;
};
