// `brixo --screenshot PAGE FILE.png [--save SAVE]`: a news page of a saved
// game (or of the league database) rendered to a picture without a window.
#pragma once

#include <string>

class Qt_Platform;

// The page's command number for a name ("standings", "calendar") or a
// number; 0 for neither.
int Screenshot_Page(const std::string& name);
// 0 when the picture was written; messages go to standard error.
int Take_Screenshot(Qt_Platform& platform, int page, const std::string& file, const std::string& save);
