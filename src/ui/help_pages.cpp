/*
 * Turns a topic number into the path of an HTML page and hands that page, or the web site, to the
 * desktop. Show_Help builds the path through Help_Page_Path, which takes the file name from
 * Help_Topic_Name. Failures end in a message to the user, not in a result for the caller.
 */
#include "ui/help_pages.h"

#include "platform/messages.h"
#include "platform/platform.h"

#include <system_error>

namespace {

struct HELP_TOPIC {
    int32_t topic;
    const char* name;
};

// Searched from the front, so the first entry of a number wins. Two numbers may share a page, as
// 40037 and 40074 do.
constexpr HELP_TOPIC HELP_TOPICS[] = {
    {0, "contents"},        {105, "newgame"},        {111, "trades"},       {116, "expenses"},
    {118, "resumegame"},    {119, "offense"},        {120, "savegame"},     {127, "scouting"},
    {128, "defense"},       {130, "freeagents"},     {133, "concessions"},  {135, "tickets"},
    {136, "broadcast"},     {137, "changeposition"}, {139, "halloffame"},   {140, "findplayers"},
    {146, "stadiumeditor"}, {147, "options"},        {150, "editplayer"},   {151, "teamnames"},
    {155, "printing"},      {159, "leagueeditor"},   {160, "cityeditor"},   {162, "specialteams"},
    {165, "fantasyDraft"},  {169, "draftorder"},     {170, "collegedraft"}, {173, "tradingblock"},
    {174, "history"},       {175, "advanced"},       {40030, "standings"},  {40032, "leaders"},
    {40034, "finances"},    {40036, "calendar"},     {40037, "object"},     {40074, "object"},
    {40059, "playoffs"},    {40070, "draft"},        {40086, "games"},
};
constexpr char OTHER_TOPIC[] = "playing";

} // namespace

const char* Help_Topic_Name(int32_t topic) {
    for (const HELP_TOPIC& t : HELP_TOPICS) {
        if (t.topic == topic) return t.name;
    }
    return OTHER_TOPIC;
}

std::string Help_Page_Path(int32_t topic) {
    // Topic 105 gives help\newgame.htm; 106, which is not in the table, gives help\playing.htm.
    return Data_Path(std::string("help\\") + Help_Topic_Name(topic) + ".htm").string();
}

void Show_Help(int32_t topic) {
    const std::string path = Help_Page_Path(topic);
    std::error_code ec;
    // With the error code a failed file query yields false instead of throwing, and the desktop is
    // asked only for a file that exists.
    if (std::filesystem::is_regular_file(path, ec) && Platform().Open_With_Desktop(path)) return;
    Show_Message("Help", "The help page \"%s\" could not be opened.", path.c_str());
}

void Open_Web_Site() {
    if (!Platform().Open_With_Desktop(WEB_SITE))
        Show_Message("Football Brixo Online", "The web site %s could not be opened.", WEB_SITE);
}
