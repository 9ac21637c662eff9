// The help pages: one HTML page per screen and news page under the data
// folder's "help", opened with the desktop's program for HTML files; and the
// product's web site.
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

inline constexpr char WEB_SITE[] = "https://footballbrixo.example/?product=football2003&version=2198";
// Opens the web site with the desktop's browser.
void Open_Web_Site();
