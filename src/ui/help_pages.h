// The help pages: one HTML page per screen and news page under the data
// folder's "help", opened with the desktop's program for HTML files.
#pragma once

#include <cstdint>
#include <string>

// The page name of a topic: a dialog number, a news page's command number or
// 0 for the contents ("playing" for any other number).
const char* Help_Topic_Name(int32_t topic);
// "help/<name>.htm" under the data folder.
std::string Help_Page_Path(int32_t topic);
// Opens the page; a page that is missing or cannot be opened is reported.
void Show_Help(int32_t topic);
