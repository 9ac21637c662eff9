// The main window: a title, a menu bar built from a menu description, an
// accelerator table and the page area. The shell supplies a handler that
// receives commands, paints and mouse events; the back end does the rest.
#pragma once

#include "platform/draw_context.h"
#include "platform/page.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A menu description is a flat list: MENU_POPUP opens a submenu with its
// label, MENU_END closes it, MENU_COMMAND and MENU_SEPARATOR are items. A
// label's "&" marks the accelerator letter and "\t" starts the key text.
enum MENU_ENTRY_KIND : uint8_t { MENU_COMMAND, MENU_SEPARATOR, MENU_POPUP, MENU_END };

struct MENU_ITEM {
    MENU_ENTRY_KIND kind;
    const char* label;
    int32_t command;
};

// Keys of the accelerator table: 'A'..'Z', '0'..'9', '/', '?' and the
// function keys.
enum ACCELERATOR_KEY : int32_t {
    KEY_F1 = 0x1001,
    KEY_F2,
    KEY_F3,
    KEY_F4,
    KEY_F5,
    KEY_F6,
    KEY_F7,
    KEY_F8,
    KEY_F9,
    KEY_F10,
    KEY_F11,
    KEY_F12,
};
enum ACCELERATOR_MODIFIER : uint8_t { MOD_NONE = 0, MOD_CTRL = 1, MOD_ALT = 2, MOD_SHIFT = 4 };

struct ACCELERATOR {
    int32_t key;
    uint8_t modifiers;
    int32_t command;
};

class Main_Window_Handler {
  public:
    virtual ~Main_Window_Handler() = default;
    // A menu command or accelerator.
    virtual void Command(int32_t command) = 0;
    // Paints the client area. windowDc draws straight onto the window; a
    // page painter normally draws into the back buffer (shell/back_buffer.h),
    // which the back end copies to the window after this returns.
    virtual void Paint(Draw_Context& windowDc) = 0;
    virtual void Mouse(MOUSE_EVENT /*event*/, int32_t /*clientX*/, int32_t /*clientY*/) {}
    // The user asks to close the window; false keeps it open.
    virtual bool Close_Requested() { return true; }
    // The window's outer size changed (and the client's: Client_Width()...).
    virtual void Size_Changed() {}
    // A message posted with Post_Message, delivered from the message loop.
    virtual void Posted_Message(int32_t /*message*/) {}
};

struct MAIN_WINDOW_SETUP {
    const char* title;
    std::span<const MENU_ITEM> menu;
    std::span<const ACCELERATOR> accelerators;
    // The outer rectangle on the screen; none (or one off every screen): maximised.
    std::optional<Rect> placement;
    Main_Window_Handler* pHandler;
};

// The window's frame sizes for the sizing rule.
struct WINDOW_FRAME {
    int32_t edgeWidth;
    int32_t edgeHeight;
    int32_t captionAndMenu;
};

// Which edge or corner the user drags.
enum SIZING_EDGE : int {
    SIZE_LEFT,
    SIZE_RIGHT,
    SIZE_TOP,
    SIZE_BOTTOM,
    SIZE_TOP_LEFT,
    SIZE_TOP_RIGHT,
    SIZE_BOTTOM_LEFT,
    SIZE_BOTTOM_RIGHT
};

// The sizing rule: the window is at least (636 + 2 edges) wide and (438 +
// caption and menu + 2 edges) high and keeps that shape. Dragging a side
// edge or a corner sets the width and the height follows; dragging the top
// or bottom edge sets the height and the width follows. A left edge or
// corner moves the left side, a top edge or corner the top side; otherwise
// the right and bottom sides move.
Rect Adjust_Sizing_Rect(const Rect& proposed, SIZING_EDGE edge, const WINDOW_FRAME& frame);
