// The user's drafts: the College Draft screen "Draft" (170), from which the
// user makes his team's picks of the college draft; the Fantasy Draft Order
// (169), the board of every pick of a fantasy draft; and Start Fantasy Draft
// (165), where the orders of a fantasy draft are chosen.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY DRAFT_DIALOG;
extern const DIALOG_ENTRY FANTASY_DRAFT_ORDER_DIALOG;
extern const DIALOG_ENTRY START_FANTASY_DRAFT_DIALOG;

enum DRAFT_CONTROL : int32_t {
    IDC_DRAFT_LIST = 1010,
    IDC_DRAFT_SCOUTING = 1045,
    IDC_DRAFT_PICK = 1047, // "&Draft"
    IDC_DRAFT_BY_VALUE = 1071,
    IDC_DRAFT_BY_POSITION = 1072,
};

enum FANTASY_DRAFT_ORDER_CONTROL : int32_t {
    IDC_ORDER_LIST = 1010,
    IDC_ORDER_SCOUTING = 1045,
    IDC_ORDER_TEAM = 1081,
    IDC_ORDER_POSITION = 1082,
};

enum START_FANTASY_DRAFT_CONTROL : int32_t {
    IDC_FIRST_RANDOM = 1091,
    IDC_FIRST_ALPHABETICAL = 1092,
    IDC_LATER_REVERSE = 1093,
    IDC_LATER_REPEAT = 1094,
    IDC_LATER_SNAKE = 1095,
    IDC_LATER_RANDOM = 1096,
    IDC_ANNOUNCE_PICKS = 1097,
};
