// `brixo --screenshot PAGE FILE.png [--save SAVE]`: a news page of a saved
// game (or of the league database) rendered to a picture without a window;
// `brixo --screenshot dialog:N FILE.png [--save SAVE] [--script FILE]`: dialog
// N as the user sees it after the script's actions for it.
#pragma once

#include <string>

class Qt_Platform;

// The page's command number for a name ("standings", "calendar") or a
// number; 0 for neither.
int Screenshot_Page(const std::string& name);
// The dialog number of "dialog:N"; 0 for another text.
int Screenshot_Dialog(const std::string& name);
// 0 when the picture was written; messages go to standard error.
int Take_Screenshot(Qt_Platform& platform, int page, const std::string& file, const std::string& save);
// The dialog opened by the script's commands, or else directly, with the
// script's actions for it done; questions get the script's answers or their
// preselected button. 1 when the dialog never opened (not built, or the
// commands did not lead to it) or the picture cannot be written, 2 for a
// fault in the script.
int Take_Dialog_Screenshot(Qt_Platform& platform, int idDialog, const std::string& file,
                           const std::string& save, const std::string& script);
