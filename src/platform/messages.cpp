/*
 * Turns printf-style arguments into one modal box on the installed back end; the public functions
 * differ in title, buttons and icon, and hand back the box's result.
 */
#include "platform/messages.h"

#include <cstdarg>
#include <cstdio>

namespace {

int Show_Box(const char* title, MESSAGE_BUTTONS buttons, MESSAGE_ICON icon, const char* format,
             va_list args) {
    char text[256];
    // Longer text is cut to 255 bytes plus the terminator, so the buffer cannot overflow.
    std::vsnprintf(text, sizeof text, format, args);
    return Platform().Message_Box(title ? title : "Quick Message", text, buttons, icon);
}

} // namespace

int Show_Message(const char* title, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = Show_Box(title, MB_OK_ONLY, ICON_INFORMATION, format, args);
    // The result is held in a local so that va_end runs before the return, as every va_start
    // requires.
    va_end(args);
    return result;
}

int Quick_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = Show_Box("Quick Message", MB_OK_ONLY, ICON_INFORMATION, format, args);
    va_end(args);
    return result;
}

int Ask_Question(const char* title, MESSAGE_BUTTONS buttons, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = Show_Box(title, buttons, ICON_QUESTION, format, args);
    va_end(args);
    return result;
}

int Show_Alert(const char* title, MESSAGE_ICON icon, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = Show_Box(title, MB_OK_ONLY, icon, format, args);
    va_end(args);
    return result;
}
