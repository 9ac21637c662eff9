// Connects the parts of the league that call one another through hooks; every
// program runs it once at start, before it loads a league.
#pragma once

void Install_League_Hooks();
