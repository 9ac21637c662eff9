// Dialog templates: a screen's layout as data. Each back end builds the
// controls from it; positions and sizes are in dialog units (a quarter of the
// dialog font's average character width across, an eighth of its height
// down).
#pragma once

#include "platform/draw_context.h"

#include <cstdint>
#include <span>

enum CONTROL_KIND : uint8_t {
    CTL_PUSH_BUTTON,
    CTL_CHECK_BOX,
    CTL_RADIO,
    CTL_EDIT,
    CTL_LIST_BOX,
    CTL_COMBO_BOX,
    CTL_SPIN,
    CTL_PROGRESS_BAR,
    CTL_STATIC_TEXT,
    CTL_PICTURE_FRAME, // always drawn by the handler (Draw_Item)
    CTL_GROUP_BOX,
};

enum CONTROL_STYLE : uint32_t {
    STYLE_NONE = 0,
    STYLE_DEFAULT = 1u << 0,        // push button: pressed by Enter
    STYLE_DISABLED = 1u << 1,       // starts disabled
    STYLE_HIDDEN = 1u << 2,         // starts hidden
    STYLE_GROUP = 1u << 3,          // radio: starts a new group of radios
    STYLE_OWNER_DRAW = 1u << 4,     // list box items, button or static drawn by the handler
    STYLE_SORTED = 1u << 5,         // list and combo box: items kept in order, case ignored
    STYLE_MULTI_SELECT = 1u << 6,   // list box: several rows can be selected
    STYLE_READ_ONLY = 1u << 7,      // edit
    STYLE_NUMBER = 1u << 8,         // edit: digits only
    STYLE_MULTILINE = 1u << 9,      // edit and static text: several lines, word wrap
    STYLE_CENTRE = 1u << 10,        // static text and edit: centred
    STYLE_RIGHT = 1u << 11,         // static text and edit: right-aligned
    STYLE_DROPDOWN_EDIT = 1u << 12, // combo box: the user may type (otherwise a drop-down list)
    STYLE_SUNKEN = 1u << 13,        // static text and picture frame: sunken border
    STYLE_NO_PREFIX = 1u << 14,     // static text: '&' is shown, not an accelerator mark
    STYLE_EVERY_CLICK = 1u << 15,   // spin: every click notifies, also at an end of the range
};

struct CONTROL_TEMPLATE {
    CONTROL_KIND kind;
    int32_t id; // the control number the handler addresses it by
    int16_t x, y, cx, cy;
    const char* text; // caption or initial text; "&" marks the accelerator letter
    uint32_t style = STYLE_NONE;
    std::span<const int16_t> tabStops = {}; // list box: tab positions in dialog units
};

// How a dialog's size may change, by the user or by Dialog::Set_Size; it is
// never smaller than the template's size.
enum DIALOG_SIZING : uint8_t {
    DIALOG_FIXED_SIZE,   // the template's size
    DIALOG_GROWS_TALLER, // the template's width, at least its height
    DIALOG_RESIZABLE,    // at least the template's width and height
};

struct DIALOG_TEMPLATE {
    int32_t id; // the dialog number screens are opened by
    const char* caption;
    int16_t cx, cy; // client size
    std::span<const CONTROL_TEMPLATE> controls;
    DIALOG_SIZING sizing = DIALOG_FIXED_SIZE;
};

// The dialog font's base units in pixels: average character width and height.
struct DIALOG_UNITS {
    int32_t baseX;
    int32_t baseY;
};

// Dialog units to pixels (rounded as the classic conversion does).
int32_t Dialog_X_To_Pixels(int32_t x, DIALOG_UNITS units);
int32_t Dialog_Y_To_Pixels(int32_t y, DIALOG_UNITS units);
Rect Control_Pixel_Rect(const CONTROL_TEMPLATE& control, DIALOG_UNITS units);
