/*
 * Shows the opening menu over a splash picture and reports the user's choice by ending the dialog
 * with the pressed button's number. Init decides whether a game can be resumed and whether the
 * intro video plays. After that, Command handles the clicks and Draw_Item paints the picture
 * whenever its frame has to be drawn.
 */
#include "base/version.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/saved_games.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"
#include "ui/updater.h"

#include <cstdio>

namespace {

constexpr CONTROL_TEMPLATE WELCOME_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_WELCOME_PICTURE, 7, 7, 286, 160, ""},
    {CTL_PUSH_BUTTON, IDC_WELCOME_NEW_GAME, 7, 174, 286, 16, "Start a &New Game of Football Brixo",
     STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, IDC_WELCOME_RESUME, 7, 194, 286, 16, "&Resume a Previously Saved Game"},
    {CTL_PUSH_BUTTON, IDC_WELCOME_ONLINE, 7, 214, 140, 14, "&Visit Football Brixo Online!"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 243, 214, 50, 14, "E&xit"},
};

constexpr Colour VERSION_GREY{200, 200, 200};
constexpr Colour SPLASH_FILL{14, 28, 72};
constexpr int VERSION_FONT = 0;
constexpr int NAME_FONT = 9;
constexpr int32_t VERSION_HEIGHT = 16;

class Welcome_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        dialog.Enable(IDC_WELCOME_RESUME, !Find_Saved_Games().empty());
        // Get_Fame_Value also gives 0 when the permanent file can't be read, so the video plays
        // then too.
        if (Get_Fame_Value(FAME_NO_INTRO_VIDEO) == 0) Play_Intro_Video();
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Exit is left to the caller by returning false, like every notice that is not a click.
        if (nCode != NOTIFY_CLICKED || idControl == ID_CANCEL_BUTTON) return false;
        if (idControl == IDC_WELCOME_ONLINE) {
            Open_Web_Site();
        } else {
            // New Game and Resume both end here; the button's number is the dialog's result and
            // tells them apart.
            dialog.End(idControl);
        }
        return true;
    }

    // The splash picture and the version along its bottom edge; without the
    // picture, the program's name on the splash colour.
    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl != IDC_WELCOME_PICTURE) return;
        // A false result means the picture was not drawn, and the fill and name take its place.
        if (!Draw_Picture_In_Control(dialog, item.dc, IDC_WELCOME_PICTURE, SPLASH_PICTURE)) {
            item.dc.Fill_Rect(item.rect, SPLASH_FILL);
            item.dc.Select_Font(NAME_FONT);
            item.dc.Set_Text_Colour(WHITE);
            item.dc.Draw_Text("Football Brixo 2003", item.rect,
                              TEXT_CENTRE | TEXT_VCENTRE | TEXT_SINGLE_LINE);
        }
        char version[32];
        // The minor number is padded to three digits, so 7 prints as 007.
        std::snprintf(version, sizeof version, " v%d.%03d%s", VERSION_MAJOR, VERSION_MINOR, "");
        // Font and colour are set again because the fallback above may have left its own selected.
        // The version is drawn last so that it lies on top of either background.
        item.dc.Select_Font(VERSION_FONT);
        item.dc.Set_Text_Colour(VERSION_GREY);
        item.dc.Draw_Text(
            version, {item.rect.left, item.rect.bottom - VERSION_HEIGHT, item.rect.right, item.rect.bottom},
            TEXT_LEFT | TEXT_VCENTRE | TEXT_SINGLE_LINE);
    }
};

const DIALOG_TEMPLATE WELCOME_TEMPLATE = {IDD_WELCOME, PRODUCT_NAME, 300, 235, WELCOME_CONTROLS};

} // namespace

const DIALOG_ENTRY WELCOME_DIALOG = {IDD_WELCOME, &WELCOME_TEMPLATE, Make_Handler<Welcome_Handler>};
