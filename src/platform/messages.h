// User messages: modal boxes with a title and a text of at most 255 characters.
#pragma once

#include "platform/platform.h"

// The product name the messages speak of.
inline constexpr char PRODUCT_NAME[] = "Football Brixo";

int Show_Message(const char* title, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Quick_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A question with the given buttons; returns ID_YES, ID_NO, ID_OK or ID_CANCEL.
int Ask_Question(const char* title, MESSAGE_BUTTONS buttons, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A message shown with a warning or error icon.
int Show_Alert(const char* title, MESSAGE_ICON icon, const char* format, ...) __attribute__((format(printf, 3, 4)));
