// The trade screens: Trades (111), where the user builds an offer item by
// item and submits it; the partner's answer, Trade Offer Response (138), with
// its Trade Hint (149); the Trading Block (173), where every team makes an
// offer for the players the user lists; and Trade Offer (152), a computer
// team's offer to the user. They share the current offer of the league core
// (Current_Trade_Offer).
#pragma once

#include "managers/trade_offer.h"
#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY TRADES_DIALOG;
extern const DIALOG_ENTRY TRADE_OFFER_RESPONSE_DIALOG;
extern const DIALOG_ENTRY TRADE_HINT_DIALOG;
extern const DIALOG_ENTRY TRADING_BLOCK_DIALOG;
extern const DIALOG_ENTRY TRADE_OFFER_DIALOG;

// A computer team's offer to the user: shown in the Trade Offer window; on
// "Let's Talk" the offer, reversed so that the user's team is side A, opens
// in the Trades screen. The computer managers call it through
// Set_Present_Offer_Function.
void Present_Computer_Offer_Screen(const TRADE_OFFER& offer);

// The partner's answer to an offer he values at value: his face and his
// sentence. 1 when the user pressed the first button ("Sign Deal" for an
// accepted offer, "Hint" otherwise).
int Show_Trade_Reply(int nTeam, int32_t value);

// Trades controls.
enum TRADES_CONTROL : int32_t {
    IDC_TRADE_USER_NAME = 1300,
    IDC_TRADE_USER_CAP = 1301,
    IDC_TRADE_USER_PLAYERS = 1302,
    IDC_TRADE_USER_ROSTER = 1303,
    IDC_TRADE_PARTNER = 1304,
    IDC_TRADE_PARTNER_CAP = 1305,
    IDC_TRADE_PARTNER_PLAYERS = 1306,
    IDC_TRADE_PARTNER_ROSTER = 1307,
    IDC_TRADE_OFFER_GROUP = 1308,
    IDC_TRADE_GIVES_A = 1309,
    IDC_TRADE_OFFER_A = 1310,
    IDC_TRADE_CASH_A = 1311,
    IDC_TRADE_CASH_A_SPIN = 1312,
    IDC_TRADE_GIVES_B = 1313,
    IDC_TRADE_OFFER_B = 1314,
    IDC_TRADE_CASH_B = 1315,
    IDC_TRADE_CASH_B_SPIN = 1316,
    IDC_TRADE_STATUS_FRAME = 1317,
    IDC_TRADE_STATUS = 1318,
    IDC_TRADE_ADD = 1319,
    IDC_TRADE_SCOUTING = 1320,
    IDC_TRADE_SUBMIT = 1321,
    IDC_TRADE_COUNTER = 1322,
    IDC_TRADE_CLEAR = 1323,
};

// Trade Offer Response, Trade Hint and Trade Offer controls. The response's
// first button is ID_OK_BUTTON, its second (the default) ID_CANCEL_BUTTON.
enum TRADE_TALK_CONTROL : int32_t {
    IDC_TALK_FACE = 1330,
    IDC_REPLY_SPEECH = 1331,
    IDC_HINT_LIST = 1332,
    IDC_OFFER_GIVES = 1333,
    IDC_OFFER_WANTS = 1334,
    IDC_OFFER_TALK = 1335,
};

// Trading Block controls.
enum TRADING_BLOCK_CONTROL : int32_t {
    IDC_BLOCK_PLAYERS = 1350,
    IDC_BLOCK_ROSTER = 1351,
    IDC_BLOCK_SCOUTING = 1352,
    IDC_BLOCK_ADD = 1353,
    IDC_BLOCK_GROUP = 1354,
    IDC_BLOCK_LIST = 1355,
    IDC_BLOCK_CASH = 1356,
    IDC_BLOCK_CASH_SPIN = 1357,
    IDC_BLOCK_REQUEST = 1358,
    IDC_BLOCK_GET_OFFERS = 1359,
    IDC_BLOCK_OFFERS = 1360,
    IDC_BLOCK_PROGRESS = 1361,
    IDC_BLOCK_WAIT = 1362,
};
