// The end of a human team's season, told to the user with the week that ends
// it: a team that misses the playoffs learns it when the regular season is
// over, a team knocked out when it loses. The champion's season ends on the
// Champions page, which the season driver shows when the playoffs are over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int MISSED_PLAYOFFS = -1;

struct SEASON_END {
    int nTeam;
    int round; // the playoff round lost (0 wild card .. 3 championship), or MISSED_PLAYOFFS
};

// The human-controlled teams whose season ended with the week just played,
// read after the week counter has moved on past it (and the bracket has been
// seeded when it was the last regular week).
std::vector<SEASON_END> Seasons_Ended(int32_t weekPlayed);
// "The Albany Anchors missed the playoffs. Their season is over.", or "...
// were eliminated in the divisional round. ..."
std::string Season_End_Text(const SEASON_END& end);
// Shows each of them, with Cancel to stop showing these messages (setting
// SETTING_NO_SEASON_END_MESSAGES, which the Options dialog turns back).
void Tell_Season_Ends(int32_t weekPlayed);
