// What a team pays per game: operations, players and the owner.
#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/money.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

int32_t Dividend_Per_Game(int nTeam) {
    return Mul_Div_Saturated(Franchise_Value(nTeam), 100, 1000) / Get_Games_Per_Season();
}
