/*
 * Keeps Mini Poker's side of the connection: it builds the area's requests, turns each answer into
 * a held or passed-on object, and then notifies the screens. Game data, spin result and history
 * are stored before their notification goes out, because that notification carries no object and
 * listeners read the getters. A jackpot update travels inside its notification instead. Spins go
 * out through requestSpin, whose lock in spinRequests_ is settled by a result, a disconnect or a
 * log-out.
 */
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"

#include <memory>
#include <optional>

#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "login.pb.h"
#include "minigames/common/WinCredits.h"
#include "slotmachine.pb.h"

NewMiniPokerController* NewMiniPokerController::s_instance = nullptr;

// s_instance is assigned only after the constructor returns, so nothing the constructor runs may
// call getInstance: it would still find null and build a second controller.
NewMiniPokerController* NewMiniPokerController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewMiniPokerController();
    return s_instance;
}

// The destructor clears s_instance.
void NewMiniPokerController::destroyInstance() {
    if (s_instance != nullptr) s_instance->release();
}

bool NewMiniPokerController::hasInstance() { return s_instance != nullptr; }

NewMiniPokerController::NewMiniPokerController() {
    engine::Log::write("NewMiniPokerController::NewMiniPokerController");
    RegisterListener();
    spinRequests_.setArea(this);
}

// The listener goes first, so no message is delivered to a half-destroyed controller. The setters
// are virtual, but inside a destructor they resolve to this class's own versions.
NewMiniPokerController::~NewMiniPokerController() {
    RemoveListener();
    setDataObj(nullptr);
    setResultObj(nullptr);
    s_instance = nullptr;
}

void NewMiniPokerController::onConnectionFail() {
    engine::Log::write("NewMiniPokerController::onConnectionFail");
    postConnectionFailed();
}

void NewMiniPokerController::onDisconnected() {
    engine::Log::write("NewMiniPokerController::onDisconnected");
    // Ended before the screens hear of the disconnect, so their handlers run with the spin request
    // already closed.
    spinRequests_.end("a lost connection");
    postDisconnected();
}

void NewMiniPokerController::onConnectOK() { engine::Log::write("NewMiniPokerController::onConnectOK"); }

// Only a log-out matters here; a log-in reaches the spin requests through onLogInTaken.
void NewMiniPokerController::onLoginMessage(LoginMessage* message) {
    if (message->command() == LOGOUT) spinRequests_.end("a log-out");
}

void NewMiniPokerController::onLogInTaken(const LoggedInPlayer& player) { spinRequests_.hearLogInTaken(player); }

void NewMiniPokerController::setDataObj(MiniPokerGetDataObj* data) { dataObj_.reset(data); }

void NewMiniPokerController::setResultObj(MiniPokerResultObj* result) { resultObj_.reset(result); }

// isJackpot_, the multiplier on show and the spin lock are among what stays, so a caller that
// wants those cleared must do it itself.
void NewMiniPokerController::reset() {
    isPlaying_ = false;
    isAutoRotate_ = false;
    isBonusGame_ = false;
    isFreeGamePlaying_ = false;
}

// A count, not a flag, so screens may overlap: if a second opens before the first closes, the
// count goes 1, 2, 1 and still reads as up. Each call needs exactly one screenClosed, which does
// not stop at 0.
void NewMiniPokerController::screenOpened() {
    ++screensUp_;
    reset();
}

void NewMiniPokerController::screenClosed() { --screensUp_; }

google::protobuf::Message* NewMiniPokerController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Owns the payload from the start, so each early return frees it. It is released only right
    // before a set_allocated call, which passes ownership to the message.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!MiniPokerCommand_IsValid(subCommand)) {
        engine::Log::format("NewMiniPokerController::createMessage: %d is no command of the area; dropped", subCommand);
        return nullptr;
    }
    auto message = std::make_unique<MiniPokerMessage>();
    message->set_command(static_cast<MiniPokerCommand>(subCommand));
    if (!payload) return message.release();
    // The payload's type alone picks the field; it is not compared with the command, so callers
    // must pair the two correctly.
    if (auto* data = dynamic_cast<MiniPokerGetDataMessage*>(payload)) {
        owned.release();
        message->set_allocated_getdatamsg(data);
    } else if (auto* start = dynamic_cast<MiniPokerStartMessage*>(payload)) {
        owned.release();
        message->set_allocated_startmsg(start);
    } else if (auto* jackpot = dynamic_cast<SlotMachineUpdateJackpotMessage*>(payload)) {
        owned.release();
        message->set_allocated_updatejackpotmsg(jackpot);
    } else {
        engine::Log::format("NewMiniPokerController::createMessage: a %s has no field; dropped",
                            payload->GetTypeName().c_str());
        return nullptr;
    }
    return message.release();
}

void NewMiniPokerController::request_GetData() { requestMessage(MINI_POKER_CMD, MP_GET_DATA, nullptr); }

// Sends without asking the spin lock; requestSpin is the guarded way in.
void NewMiniPokerController::request_StartGame(MoneyType moneyType, int64_t betMoney) {
    auto* start = new MiniPokerStartMessage();
    start->set_moneytype(moneyType);
    start->set_betmoney(betMoney);
    requestMessage(MINI_POKER_CMD, MP_START, start);
}

bool NewMiniPokerController::requestSpin(MoneyType moneyType, int64_t betMoney) {
    // The lock comes first, so a refused press builds and sends nothing.
    if (!spinRequests_.send(moneyType, betMoney)) return false;
    request_StartGame(moneyType, betMoney);
    return true;
}

void NewMiniPokerController::request_History() { requestMessage(MINI_POKER_CMD, MP_HISTORY, nullptr); }

void NewMiniPokerController::request_UpdateJackpot(MoneyType moneyType, int64_t betMoney) {
    auto* jackpot = new SlotMachineUpdateJackpotMessage();
    jackpot->set_moneytype(moneyType);
    jackpot->set_betmoney(betMoney);
    requestMessage(MINI_POKER_CMD, MP_UPDATE_JACKPOT, jackpot);
}

void NewMiniPokerController::onMiniPokerMessage(MiniPokerMessage* message) {
    engine::Log::write("NewMiniPokerController::onMiniPokerMessage");
    switch (message->command()) {
        case MP_GET_DATA:
            onGetData(message);
            break;
        // Only logged: the outcome of a spin arrives as MP_RESULT.
        case MP_START:
            engine::Log::write("cmd MP_START");
            break;
        case MP_RESULT:
            onResult(message);
            break;
        case MP_HISTORY:
            onHistory(message);
            break;
        case MP_UPDATE_JACKPOT:
            onUpdateJackpot(message);
            break;
        default:
            break;
    }
}

void NewMiniPokerController::onGetData(MiniPokerMessage* message) {
    if (!message->has_getdatamsg()) {
        engine::Log::write("NewMiniPokerController: a data answer without its data; dropped");
        postAnswerDropped();
        return;
    }
    MiniPokerGetDataObj* data = MiniPokerGetDataObj::create(message->mutable_getdatamsg());
    setDataObj(data);
    // Gives up the reference create returned; the one taken by setDataObj keeps the data alive.
    data->release();
    notification(kNewNotify_MiniPoker_GetData, nullptr);
    // The new data is already stored and announced by now; an open screen only spares the play
    // flags their reset.
    if (screensUp_ > 0) {
        engine::Log::write("NewMiniPokerController: a data answer while the screen is up; the play goes on");
        return;
    }
    reset();
}

void NewMiniPokerController::onResult(MiniPokerMessage* message) {
    if (!message->has_resultmsg()) {
        engine::Log::write("NewMiniPokerController: a spin answer without its result; dropped");
        return;
    }
    MiniPokerResultObj* result = MiniPokerResultObj::create(message->mutable_resultmsg());
    setResultObj(result);
    // result is still read below, so resultObj_ must go on holding it until the last use.
    result->release();
    std::optional<MoneyType> named;
    // Left empty when the answer names no money type, since getMoneyType alone could not tell that
    // from a named default.
    if (result->namesMoneyType()) named = result->getMoneyType();
    const std::optional<SpinRequests::Spin> untaken =
        spinRequests_.offer(named, [this] { notification(kNewNotify_MiniPoker_Result, nullptr); });
    // The win is credited under the money type of the spin that was requested, not the one read
    // from the answer.
    if (untaken) WinCredits::land({untaken->moneyType, result->getWinMoney(), WinCredits::markNow(untaken->moneyType)});
}

void NewMiniPokerController::onHistory(MiniPokerMessage* message) {
    // Cleared first, so each answer replaces the whole list; one without rows leaves it empty and
    // is still announced.
    listHistoryObj_.clear();
    const MyObj::QuietEntries quiet;
    const int kept = WireList::kept(message->history_size(), WireList::kBetHistory, "Mini Poker history: rows");
    for (int i = 0; i < kept; ++i) {
        SlotMachineHistoryObj* row = SlotMachineHistoryObj::create(message->mutable_history(i));
        listHistoryObj_.pushBack(row);
        row->release();
    }
    notification(kNewNotify_MiniPoker_History, nullptr);
}

void NewMiniPokerController::onUpdateJackpot(MiniPokerMessage* message) {
    if (!message->has_updatejackpotmsg()) {
        engine::Log::write("NewMiniPokerController: a jackpot update without its figures; dropped");
        return;
    }
    SlotMachineUpdateJackpotObj* update = SlotMachineUpdateJackpotObj::create(message->mutable_updatejackpotmsg());
    // The update is not stored, so a listener that needs it after the call must retain it.
    notification(kNewNotify_MiniPoker_UpdateJackpot, update);
    update->release();
}
