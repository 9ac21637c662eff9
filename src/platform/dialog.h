// Modal dialogs: a template (platform/dialog_template.h) and a handler that
// works on the open dialog's controls by number. The same handler runs under
// the Qt back end (real widgets) and the headless one (controls in memory).
#pragma once

#include "platform/dialog_template.h"
#include "platform/draw_context.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Control numbers of the two standard buttons; unhandled, they end the
// dialog with their own number as the result. Escape and the window's close
// button arrive as a click of ID_CANCEL_BUTTON.
inline constexpr int32_t ID_OK_BUTTON = 1;
inline constexpr int32_t ID_CANCEL_BUTTON = 2;

// Notification codes of Dialog_Handler::Command. Only user actions notify;
// the handler's own calls (Set_Text, List_Select...) do not.
enum NOTIFY_CODE : int {
    NOTIFY_CLICKED = 0,           // push button, check box (after it toggled), radio (after it is checked)
    NOTIFY_SELECTION_CHANGED = 1, // list box or combo box
    NOTIFY_DOUBLE_CLICKED = 2,    // list box row
    NOTIFY_EDIT_CHANGED = 3,      // edit or editable combo box text
    NOTIFY_SPIN_UP = 4,           // spin: position went up by one (already stored), or the up
                                  // arrow was pressed at the end of the range (STYLE_EVERY_CLICK)
    NOTIFY_SPIN_DOWN = 5,         // spin: position went down by one, or as above
};

inline constexpr int LIST_NONE = -1;

// An open dialog. A number that names no control of the dialog is ignored by
// the setters and gives "", 0 or LIST_NONE from the getters.
class Dialog {
  public:
    virtual ~Dialog() = default;

    virtual int32_t Dialog_Id() const = 0;
    // Closes the dialog after the current call; Run_Dialog returns nResult.
    virtual void End(int nResult) = 0;
    virtual void Set_Caption(std::string_view caption) = 0;

    // The dialog's window on the screen. Its rectangle covers the client
    // area (a window manager's frame around it is not counted); the client
    // area itself starts at 0, 0.
    virtual Rect Window_Rect() const = 0;
    Rect Client_Rect() const;
    // The client area the template gives: the smallest the dialog can be.
    virtual Rect Template_Client_Rect() const = 0;
    // Sets the client size as far as the template's sizing allows (never
    // below the template's size; a dialog that grows taller keeps its width,
    // a fixed one its size). Dialog_Handler::Resized follows when it changed.
    virtual void Set_Size(int32_t width, int32_t height) = 0;
    // Moves the window's top left corner to a point of the screen.
    virtual void Move(int32_t left, int32_t top) = 0;
    // The rectangle of the window it was opened over (the main window or the
    // dialog underneath) as it was then.
    virtual Rect Owner_Rect() const = 0;
    // Centres the dialog over that rectangle, inside the work area. Dialogs
    // open centred so; this centres one again after Set_Size.
    void Centre();

    virtual bool Has_Control(int32_t id) const = 0;
    virtual CONTROL_KIND Control_Kind(int32_t id) const = 0;
    // The control's rectangle in the dialog's client pixels.
    virtual Rect Control_Rect(int32_t id) const = 0;
    // Where the template put it, whatever Set_Control_Rect did since.
    virtual Rect Template_Control_Rect(int32_t id) const = 0;
    virtual void Set_Control_Rect(int32_t id, const Rect& rect) = 0;
    // Lay a control out again after the dialog's height changed, from where
    // the template put it: Stretch_To_Bottom keeps its top and the distance
    // of its bottom from the dialog's bottom edge (a list that grows),
    // Keep_At_Bottom keeps its size and that distance (the buttons below).
    void Stretch_To_Bottom(int32_t id);
    void Keep_At_Bottom(int32_t id);
    // The cursor shown while the mouse is over the control (CURSOR_KIND of
    // platform/page.h; the arrow until set).
    virtual void Set_Hover_Cursor(int32_t id, int kind) = 0;

    // Caption of a button, text of an edit, static or the edit part of a combo box.
    virtual std::string Get_Text(int32_t id) const = 0;
    virtual void Set_Text(int32_t id, std::string_view text) = 0;
    // The text read as a signed decimal number; false in *pbOk when it is not one.
    int32_t Get_Int(int32_t id, bool* pbOk = nullptr) const;
    // The same in 64 bits, for figures typed beyond the range of the field
    // that are then brought within it.
    int64_t Get_Int64(int32_t id, bool* pbOk = nullptr) const;
    void Set_Int(int32_t id, int32_t value);
    virtual void Set_Text_Limit(int32_t id, int32_t maxChars) = 0;

    // Check boxes and radios: 0 or 1.
    virtual int Get_Check(int32_t id) const = 0;
    virtual void Set_Check(int32_t id, int checked) = 0;
    // Checks radio id and clears the others numbered first..last.
    void Check_Radio(int32_t first, int32_t last, int32_t id);

    virtual void Enable(int32_t id, bool bEnabled) = 0;
    virtual bool Is_Enabled(int32_t id) const = 0;
    virtual void Show(int32_t id, bool bVisible) = 0;
    virtual bool Is_Visible(int32_t id) const = 0;
    virtual void Set_Focus(int32_t id) = 0;
    // Asks for Draw_Item of an owner-drawn control or list again.
    virtual void Redraw_Control(int32_t id) = 0;

    // List boxes and combo boxes. Rows carry a number of the handler's own.
    virtual void List_Clear(int32_t id) = 0;
    // Adds a row (in order for a sorted list, else at the end); its index.
    virtual int List_Add(int32_t id, std::string_view text, int64_t data = 0) = 0;
    virtual void List_Delete(int32_t id, int nRow) = 0;
    virtual int List_Count(int32_t id) const = 0;
    virtual std::string List_Get_Text(int32_t id, int nRow) const = 0;
    virtual void List_Set_Text(int32_t id, int nRow, std::string_view text) = 0;
    virtual int64_t List_Get_Data(int32_t id, int nRow) const = 0;
    virtual void List_Set_Data(int32_t id, int nRow, int64_t data) = 0;
    // The selected row (the focused one of a multi-select list), or LIST_NONE.
    virtual int List_Get_Selection(int32_t id) const = 0;
    // Selects one row (LIST_NONE: none) and scrolls it into view.
    virtual void List_Select(int32_t id, int nRow) = 0;
    // Multi-select lists: one row's selection.
    virtual bool List_Is_Selected(int32_t id, int nRow) const = 0;
    virtual void List_Set_Selected(int32_t id, int nRow, bool bSelected) = 0;
    virtual int List_Get_Top(int32_t id) const = 0;
    virtual void List_Set_Top(int32_t id, int nRow) = 0;
    // Tab positions in dialog units (replacing the template's).
    virtual void List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) = 0;
    // Row height in pixels of an owner-drawn list.
    virtual void List_Set_Item_Height(int32_t id, int32_t height) = 0;

    // Spin controls: a range lo..hi and a position inside it. A click at an
    // end of the range notifies only with STYLE_EVERY_CLICK.
    virtual void Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) = 0;
    virtual void Spin_Set_Position(int32_t id, int32_t position) = 0;
    virtual int32_t Spin_Get_Position(int32_t id) const = 0;

    // Progress bars.
    virtual void Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) = 0;
    virtual void Progress_Set_Position(int32_t id, int32_t position) = 0;
};

// What Draw_Item is to draw: a list row (nRow >= 0, rect in the list's own
// pixels) or a whole owner-drawn control or picture frame (nRow = LIST_NONE,
// rect = Control_Rect, the context in the dialog's client pixels).
struct ITEM_DRAW {
    Draw_Context& dc;
    int32_t idControl;
    int nRow;
    Rect rect;
    bool bSelected;
    bool bFocused;
    bool bDisabled;
    int64_t data;
};

class Dialog_Handler {
  public:
    virtual ~Dialog_Handler() = default;
    // Before the dialog is shown; initParam is what the opener passed.
    virtual void Init(Dialog&, intptr_t /*initParam*/) {}
    // A user action on control idControl; true when handled.
    virtual bool Command(Dialog&, int32_t /*idControl*/, int /*nCode*/) { return false; }
    virtual void Draw_Item(Dialog&, const ITEM_DRAW&) {}
    // The client area changed size (the user dragged the frame, or Set_Size);
    // not called for the size the dialog opens at.
    virtual void Resized(Dialog&, int32_t /*width*/, int32_t /*height*/) {}
};

// Where a window of the given rectangle goes when it is centred over owner
// and moved back inside the work area: first off the right and bottom
// edges, then off the left and top ones (a window larger than the work area
// keeps its top left corner inside).
Rect Centred_Rect(const Rect& window, const Rect& owner, const Rect& workArea);

// Runs a modal dialog; returns the value given to End (or the number of the
// unhandled standard button that closed it).
int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, intptr_t initParam = 0);
