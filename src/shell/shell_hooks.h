// What the shell lends the layers below it: the table of every screen and
// the main window's pages behind the navigation of pages and screens, the
// fantasy draft's menu labels, the Contract Offer screen of every contract
// the user gives, and the screen that shows the computer teams' trade offers
// to the user. Installed once by every program that shows
// screens (the game, the screen driver, the test programs).
#pragma once

void Install_Shell_Hooks();
