/*
 * Sorts a request by the sub-message it carries and that sub-message's command. moneyRequestName
 * gives the label of a stake, spin, pick, purchase or claim; spendsMoney builds on it, leaving the
 * claims out and adding card moves, which have no label of their own.
 */
#include "support/MoneyRequests.h"

#include "catte.pb.h"
#include "freemoney.pb.h"
#include "mb.pb.h"
#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "slotmachine.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

// Presence is tested before the command because protobuf reads an absent sub-message as its
// default values.
bool isCardPlayed(const DravoMessage& request) {
    if (request.has_tlmsg() && request.tlmsg().command() == TL_MOVE) return true;
    if (request.has_mbmsg() && request.mbmsg().command() == MB_MOVE) return true;
    if (request.has_cattemsg() && request.cattemsg().command() == CATTE_MOVE) return true;
    return request.has_threepairmsg() && request.threepairmsg().command() == TP_MOVE;
}

}  // namespace

const char* moneyRequestName(const DravoMessage& request) {
    if (request.has_minigamemsg() && request.minigamemsg().command() == TAIXIU_BET) return "Tài Xỉu stake";
    if (request.has_slotmachinemsg()) {
        switch (request.slotmachinemsg().command()) {
            case SLM_START:
            case SLM_START_V2:
                return "slot spin";
            case SLM_MINIGAME_SELECT_ITEM:
                return "bonus box pick";
            case SLM_MINIGAME_SELECT_GIFT:
                return "bonus gift pick";
            default:
                // A slot message ends the search here, so its other commands never reach the
                // checks below.
                return nullptr;
        }
    }
    if (request.has_minipokermsg() && request.minipokermsg().command() == MP_START) return "Mini Poker spin";
    if (request.has_paymentmsg() && request.paymentmsg().command() == VERIFY_PURCHASED) return "purchase";
    if (request.has_playermsg() && request.playermsg().command() == GET_DAILY_REWARD) return "daily reward claim";
    // Any command but the list query counts as a claim, a newly added one included.
    if (request.has_freecoinmsg() && request.freecoinmsg().command() != GET_LIST_FREE_MONEY_INFO) {
        return "free-coin claim";
    }
    return nullptr;
}

bool spendsMoney(const DravoMessage& request) {
    const char* name = moneyRequestName(request);
    // A daily reward has a name but is a claim, so it spends nothing; a Tài Xỉu stake has a name
    // and is not, so it does.
    const bool claim = request.has_playermsg() || request.has_freecoinmsg();
    return (name != nullptr && !claim) || isCardPlayed(request);
}
