/*
 * Routes the notification codes of the Tài Xỉu round and its chat from a screen to the one
 * TaiXiuDialog. A screen offers a code to `relay`, which claims it if it lies in the window's
 * range and, if that screen is the current one, passes it to `handOn`. There the window first
 * follows the logged-in account, then a handler for the code checks the payload's type and turns
 * the model into calls on the dialog. No state is kept here: the stage, stakes and session live in
 * the dialog, so the order of the calls each handler makes matters.
 */
#include "minigames/taixiu/TaiXiuRelay.h"

#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/ChatBoxOpenObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/Utility.h"
#include "engine/Log.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "scenes/SceneBase.h"

namespace {

// Round stages of the Tài Xỉu dialog.
constexpr int kTaiXiuBetting = 0;
constexpr int kTaiXiuResult = 1;
constexpr int kTaiXiuWaiting = 2;

// Gives 0 when there is no player info, so a money request made then goes out with user ID 0.
int myUserID() {
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me != nullptr ? me->getUserID() : 0;
}

void requestMyMoney() { NewPlayerController::getInstance()->request_GetMoneyUser(myUserID()); }

// The Tài Xỉu models come from the controllers; a payload of another kind is the poster's fault
// and is dropped with a line in the log.
template <class Model>
Model* payloadAs(engine::Ref* payload, int code) {
    // The cast also gives null for a null payload, so both cases are logged and dropped here.
    // Callers must test the result before using it.
    auto* model = dynamic_cast<Model*>(payload);
    if (model == nullptr) engine::Log::format("TaiXiuRelay::relay %d: unexpected payload; ignored", code);
    return model;
}

}  // namespace

// The return value says whether the code belongs to the window, not whether it was acted on. A
// screen that is not the current one still gets true, but its notification is dropped, not queued.
// So when several screens are offered the same bet answer, it reaches the dialog once.
bool TaiXiuRelay::relay(int code, engine::Ref* payload, SceneBase& screen) {
    if (!isForTheWindow(code)) return false;
    if (Utility::sharedUtility()->getCurrentScene() == &screen) handOn(code, payload, screen);
    return true;
}

void TaiXiuRelay::openChart(SceneBase& screen) {
    // Removing by tag first keeps at most one chart on the screen. As this comes before the new
    // one is made, a failed `create` leaves the screen with no chart.
    screen.removeChildByTag(SceneBase::kTagChartTaiXiu);
    DialogChartTaiXiu* chart = DialogChartTaiXiu::create(screen.getTextWithLanguageKey("Thông Báo"));
    if (chart == nullptr) return;
    screen.addChild(chart, SceneBase::kZOrderDialog, SceneBase::kTagChartTaiXiu);
    chart->showDialog();
}

// Relies on the numeric order of the codes: whatever lies between these two, ends included, is
// claimed. A code added inside the range without a case in `handOn` is swallowed silently by its
// default branch.
bool TaiXiuRelay::isForTheWindow(int code) { return code >= kNewNotify_TaiXiu_GetData && code <= kNewNotify_Chat_Info; }

void TaiXiuRelay::handOn(int code, engine::Ref* payload, SceneBase& screen) {
    // What the window holds of an account's round is for that account's answers alone.
    TaiXiuDialog::getInstance()->followAccount();
    switch (code) {
        case kNewNotify_TaiXiu_GetData:
            showRound(payload);
            break;
        case kNewNotify_TaiXiu_Result:
            showResult(payload);
            break;
        case kNewNotify_TaiXiu_Bet:
            showBet(payload);
            break;
        case kNewNotify_TaiXiu_UpdateData:
            showUpdate(payload);
            break;
        case kNewNotify_TaiXiu_History:
            TaiXiuDialog::getInstance()->openListHistory();
            break;
        case kNewNotify_TaiXiu_CanCua:
            showCanCua(payload);
            break;
        case kNewNotify_TaiXiu_Chart:
            screen.createDialogChartTaiXiu();
            break;
        case kNewNotify_Chat_Open:
            engine::Log::write("kNewNotify_Chat_Open");
            showChatHistory(payload);
            break;
        case kNewNotify_Chat_Close:
            engine::Log::write("kNewNotify_Chat_Close");
            break;
        case kNewNotify_Chat_Info:
            engine::Log::write("kNewNotify_Chat_Info");
            showChatLine(payload);
            break;
        default:
            break;
    }
}

void TaiXiuRelay::showRound(engine::Ref* payload) {
    auto* round = payloadAs<TaiXiuGetDetailObj>(payload, kNewNotify_TaiXiu_GetData);
    if (round == nullptr) return;
    TaiXiuDialog* dialog = TaiXiuDialog::getInstance();
    const int amounts[] = {round->getBettingValue_1(), round->getBettingValue_2(), round->getBettingValue_3(),
                           round->getBettingValue_4(), round->getBettingValue_5()};
    dialog->setHistoryUrl(round->getHistoryUrl());
    // The session goes in before the stage is acted on, since the window ties a result walk to the
    // session seen as the walk begins.
    dialog->updateSessionText(round->getSession());
    const TaiXiuState stage = round->getStage();
    dialog->setCurTaiXiuState(stage);
    if (stage == kTaiXiuBetting) {
        dialog->startTimer(static_cast<float>(round->getRemainBetTime()));
    } else if (stage == kTaiXiuResult) {
        // The result stage can arrive before the dice are known. An empty dice value puts the
        // window in its wait for the result; otherwise the three dice are walked with the seconds
        // left.
        if (round->getDiceValue().empty()) {
            dialog->stateWaitingResult();
        } else {
            dialog->showDetailResult(round->getDiceResult_1(), round->getDiceResult_2(), round->getDiceResult_3(),
                                     static_cast<float>(round->getRemainResultGame()));
        }
    } else {
        const int next = round->getRemainNextTime();
        dialog->setNextRoundTime(next);
        dialog->setWaitingTime(next);
        dialog->startNextTime(static_cast<float>(next));
    }
    dialog->addAllHistoryResult(round->getListPointHistory());
    dialog->setBetLimitationPerSelection(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]);
    // Between rounds the counts, totals and own bets are cleared without effect, whatever the
    // payload holds. The early return also keeps its listed own bets from being noted as stakes of
    // a running round.
    if (stage == kTaiXiuWaiting) {
        dialog->setNumberUser_TaiXiu(0, 0);
        dialog->updatTotalBettingMoneyWithNoEffect(0, 0);
        dialog->updateMyBettingMoneyWithNoEffect(0, 0);
        return;
    }
    dialog->setNumberUser_TaiXiu(round->getTotalPlayer_Xiu(), round->getTotalPlayer_Tai());
    dialog->updatTotalBettingMoneyWithEffect(round->getTotalBetGold_Xiu(), round->getTotalBetGold_Tai());
    showListedOwnBets(*dialog, round->getBetObj());
}

void TaiXiuRelay::showResult(engine::Ref* payload) {
    auto* result = payloadAs<TaiXiuGetResultObj>(payload, kNewNotify_TaiXiu_Result);
    if (result == nullptr) return;
    TaiXiuDialog::getInstance()->showRoundResult(result);
}

void TaiXiuRelay::showBet(engine::Ref* payload) {
    auto* bet = payloadAs<TaiXiuBetObj>(payload, kNewNotify_TaiXiu_Bet);
    if (bet == nullptr) return;
    TaiXiuDialog* dialog = TaiXiuDialog::getInstance();
    // `confirmBet` must run before any label changes, because its effect decides which may follow.
    // If the answer is out of date for Tài only, `labelsTai` is false and `labelsXiu` true: the
    // Xỉu label moves, while the Tài label and both totals stay.
    const TaiXiuDialog::BetAnswerEffect effect = dialog->confirmBet(bet);
    // The totals of a copy or of an older answer are older than those on show.
    if (effect.labelsTai && effect.labelsXiu) {
        dialog->updatTotalBettingMoneyWithEffect(bet->getTotalBetGold_Xiu(), bet->getTotalBetGold_Tai());
    }
    // Only a stake confirmed was spent: a repeat or a refusal floats no deduction.
    if (effect.booked) dialog->SubMoneyAnimation(bet->getDeltaMoney());
    if (effect.labelsXiu) dialog->updateMyBettingMoneyOnWithEffect(kTaiXiuStatus_Xiu, bet->getMyBetGold_Xiu());
    if (effect.labelsTai) dialog->updateMyBettingMoneyOnWithEffect(kTaiXiuStatus_Tai, bet->getMyBetGold_Tai());
    // Asked for after every bet answer, even one that booked nothing, so the balance does not
    // depend on the effect flags.
    requestMyMoney();
}

void TaiXiuRelay::showUpdate(engine::Ref* payload) {
    auto* round = payloadAs<TaiXiuGetDetailObj>(payload, kNewNotify_TaiXiu_UpdateData);
    if (round == nullptr) return;
    TaiXiuDialog* dialog = TaiXiuDialog::getInstance();
    dialog->setNumberUser_TaiXiu(round->getTotalPlayer_Xiu(), round->getTotalPlayer_Tai());
    dialog->updatTotalBettingMoneyWithEffect(round->getTotalBetGold_Xiu(), round->getTotalBetGold_Tai());
    // An update may count a stake before that stake's answer: it labels the own bets, and the bet
    // answers alone say which stakes they hold.
    const TaiXiuBetObj* own = round->getBetObj();
    // Without a bet object the own-bet labels keep what they show; they are not reset to zero.
    if (own != nullptr) dialog->updateMyBettingMoneyWithEffect(own->getMyBetGold_Xiu(), own->getMyBetGold_Tai());
    dialog->updateSessionText(round->getSession());
}

void TaiXiuRelay::showListedOwnBets(TaiXiuDialog& dialog, const TaiXiuBetObj* bet) {
    if (bet == nullptr) return;
    // The two calls take the sides in opposite order. With 500 on Tài and 200 on Xỉu, this one
    // gets (500, 200) and the next (200, 500). The parameters share a type, so the compiler would
    // not catch a swap.
    dialog.noteListedOwnBets(bet->getMyBetGold_Tai(), bet->getMyBetGold_Xiu());
    dialog.updateMyBettingMoneyWithEffect(bet->getMyBetGold_Xiu(), bet->getMyBetGold_Tai());
}

void TaiXiuRelay::showCanCua(engine::Ref* payload) {
    auto* balance = payloadAs<TaiXiuCanCuaObj>(payload, kNewNotify_TaiXiu_CanCua);
    if (balance == nullptr) return;
    TaiXiuDialog* dialog = TaiXiuDialog::getInstance();
    dialog->updatTotalBettingMoneyWithEffect(balance->getTotalBetGold_Xiu(), balance->getTotalBetGold_Tai());
    const long long refund = balance->getMyBettingMoney();
    // The totals above are updated either way; only an actual refund changes the player's own
    // stake and asks for the balance again.
    if (refund == TaiXiuCanCuaObj::kNoRefund) return;
    dialog->updateCanCua_MyBettingMoney(refund);
    requestMyMoney();
}

void TaiXiuRelay::showChatHistory(engine::Ref* payload) {
    auto* opened = payloadAs<ChatBoxOpenObj>(payload, kNewNotify_Chat_Open);
    if (opened != nullptr) TaiXiuDialog::getInstance()->addListChatHistory(opened->getListHistory());
}

void TaiXiuRelay::showChatLine(engine::Ref* payload) {
    auto* line = payloadAs<ChatBoxInfoObj>(payload, kNewNotify_Chat_Info);
    if (line != nullptr) TaiXiuDialog::getInstance()->addChatContent(line->getUser(), line->getMsg());
}
