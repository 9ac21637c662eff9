/*
 * Provides the database notes editor and the About box. Each consists of a control list, a handler
 * class and an entry that ties both to a dialog number. The notes are loaded when the dialog opens
 * and written back only when Done is clicked. The About box fills in its version line on opening
 * and handles just the web site button, leaving its other controls, Done included, unhandled by
 * returning false.
 */
#include "database/universe.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "ui/help_pages.h"
#include "ui/updater.h"

#include <cstdio>
#include <string>

namespace {

constexpr CONTROL_TEMPLATE DATABASE_NOTES_CONTROLS[] = {
    {CTL_EDIT, IDC_DATABASE_NOTES, 7, 7, 226, 100, "", STYLE_MULTILINE},
    {CTL_STATIC_TEXT, 1332, 7, 112, 170, 10, "(Database notes are limited to 500 characters)"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 183, 110, 50, 14, "&Done", STYLE_DEFAULT},
};

class Database_Notes_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Sized from the stored field itself, so the buffer follows if that field is ever
        // enlarged.
        char notes[sizeof Universe().szNotes];
        Get_Database_Notes(notes);
        dialog.Set_Text_Limit(IDC_DATABASE_NOTES, DATABASE_NOTES_LIMIT);
        dialog.Set_Text(IDC_DATABASE_NOTES, notes);
        dialog.Set_Focus(IDC_DATABASE_NOTES);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Anything but a click on Done is left unhandled, so closing the dialog another way does
        // not store the text here.
        if (idControl != ID_OK_BUTTON || nCode != NOTIFY_CLICKED) return false;
        // The stored notes keep room for the terminator of a 500-byte text.
        std::string notes = dialog.Get_Text(IDC_DATABASE_NOTES);
        // With a limit of 500, a text of 500 characters is cut to 499, while one of 499 is kept
        // whole. The edit control's own limit lets that one extra character through, so the cut is
        // needed.
        if (notes.size() >= static_cast<std::size_t>(DATABASE_NOTES_LIMIT))
            notes.resize(DATABASE_NOTES_LIMIT - 1);
        Set_Database_Notes(notes.c_str());
        dialog.End(ID_OK_BUTTON);
        return true;
    }
};

// Printed in this order with dots between, giving 2.1.9.8.
constexpr int VERSION_PARTS[] = {2, 1, 9, 8};

constexpr CONTROL_TEMPLATE ABOUT_CONTROLS[] = {
    {CTL_STATIC_TEXT, IDC_ABOUT_VERSION, 7, 7, 226, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, 1353, 7, 20, 226, 10, "Build Date: October 28, 2002"},
    {CTL_STATIC_TEXT, 1354, 7, 36, 226, 40,
     "Copyright (C) 2002 Sports Brixo. All rights reserved. This program is protected by copyright "
     "law; copying or distributing it without permission is not allowed.",
     STYLE_MULTILINE},
    {CTL_PUSH_BUTTON, IDC_ABOUT_ONLINE, 7, 82, 130, 14, "&Visit Football Brixo Online"},
    {CTL_PUSH_BUTTON, IDC_ABOUT_CREDITS, 141, 82, 38, 14, "&Credits", STYLE_HIDDEN},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 183, 82, 50, 14, "&Done", STYLE_DEFAULT},
};

class About_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        char version[96];
        // The size argument bounds the text to 95 characters and the terminator, so a longer
        // product name would be cut off, not written past the buffer.
        std::snprintf(version, sizeof version, "%s 2003 (Version %d.%d.%d.%d)%s", PRODUCT_NAME,
                      VERSION_PARTS[0], VERSION_PARTS[1], VERSION_PARTS[2], VERSION_PARTS[3], "");
        dialog.Set_Text(IDC_ABOUT_VERSION, version);
    }

    bool Command(Dialog&, int32_t idControl, int nCode) override {
        if (idControl != IDC_ABOUT_ONLINE || nCode != NOTIFY_CLICKED) return false;
        Open_Web_Site();
        return true;
    }
};

const DIALOG_TEMPLATE DATABASE_NOTES_TEMPLATE = {IDD_DATABASE_NOTES, "Database Notes", 240, 131,
                                                 DATABASE_NOTES_CONTROLS};
const DIALOG_TEMPLATE ABOUT_TEMPLATE = {IDD_ABOUT, "About Football Brixo 2003", 240, 103, ABOUT_CONTROLS};

} // namespace

// The entries stand outside the unnamed namespace because the dispatcher's table takes their
// addresses. The templates they point to are static and last as long as the program.
const DIALOG_ENTRY DATABASE_NOTES_DIALOG = {IDD_DATABASE_NOTES, &DATABASE_NOTES_TEMPLATE,
                                            Make_Handler<Database_Notes_Handler>};
const DIALOG_ENTRY ABOUT_DIALOG = {IDD_ABOUT, &ABOUT_TEMPLATE, Make_Handler<About_Handler>};
