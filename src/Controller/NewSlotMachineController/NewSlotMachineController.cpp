/*
 * Turns slot machine requests into messages for the server, and the server's answers into stored
 * objects and notifications. Outgoing calls build a payload that createMessage wraps with its
 * command; incoming ones enter at onSlotMachineMessage, which hands each to the handler for its
 * command. Game data, spin results and history are stored before their notification goes out with
 * a null argument, so listeners read them from the controller, while pick and jackpot answers
 * travel with the notification itself. A spin sent through requestSpin stays open in spinRequests_
 * until an answer, a log-out or a lost connection settles it, or it times out.
 */
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"

#include <memory>
#include <optional>

#include "Controller/NewSlotMachineController/SlotMachineGetDataObj.h"
#include "Controller/NewSlotMachineController/SlotMachineMiniGameObj.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "login.pb.h"
#include "minigames/common/WinCredits.h"
#include "slotmachine.pb.h"

NewSlotMachineController* NewSlotMachineController::s_instance = nullptr;

// The first call also registers the controller as a listener, through the constructor.
NewSlotMachineController* NewSlotMachineController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewSlotMachineController();
    return s_instance;
}

// The destructor clears s_instance.
void NewSlotMachineController::destroyInstance() {
    if (s_instance != nullptr) s_instance->release();
}

NewSlotMachineController::NewSlotMachineController() {
    engine::Log::write("NewSlotMachineController::NewSlotMachineController");
    RegisterListener();
    spinRequests_.setArea(this);
}

NewSlotMachineController::~NewSlotMachineController() {
    engine::Log::write("NewSlotMachineController::~NewSlotMachineController");
    RemoveListener();
    setDataObj(nullptr);
    setResultObj(nullptr);
    s_instance = nullptr;
}

void NewSlotMachineController::onConnectionFail() {
    engine::Log::write("NewSlotMachineController::onConnectionFail");
    postConnectionFailed();
}

void NewSlotMachineController::onDisconnected() {
    engine::Log::write("NewSlotMachineController::onDisconnected");
    // The open spin is ended before the disconnect is posted, so whoever hears of the disconnect
    // no longer finds a request waiting.
    spinRequests_.end("a lost connection");
    postDisconnected();
}

void NewSlotMachineController::onConnectOK() { engine::Log::write("NewSlotMachineController::onConnectOK"); }

void NewSlotMachineController::onLoginMessage(LoginMessage* message) {
    // Of the login commands only the log-out matters here; a log-in is handled by onLogInTaken.
    if (message->command() == LOGOUT) spinRequests_.end("a log-out");
}

void NewSlotMachineController::onLogInTaken(const LoggedInPlayer& player) { spinRequests_.hearLogInTaken(player); }

// The holder takes a reference of its own: onGetData releases the one from create straight after
// this call. Null drops the object held.
void NewSlotMachineController::setDataObj(SlotMachineGetDataObj* data) { dataObj_.reset(data); }

void NewSlotMachineController::setResultObj(SlotMachineResultObj* result) { resultObj_.reset(result); }

void NewSlotMachineController::reset() {
    isPlaying_ = false;
    isAutoRotate_ = false;
    isBonusGame_ = false;
    isFreeGamePlaying_ = false;
}

void NewSlotMachineController::screenOpened() {
    // A count rather than a flag, so screens may overlap: if a new one opens before the old one
    // closes, it goes 1, 2, 1 and never reads as no screen. Each screenOpened needs exactly one
    // screenClosed.
    ++screensUp_;
    reset();
}

void NewSlotMachineController::screenClosed() { --screensUp_; }

// Takes ownership of the payload in every case, including when it returns null; a returned message
// belongs to the caller.
google::protobuf::Message* NewSlotMachineController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!SlotMachineCommand_IsValid(subCommand)) {
        engine::Log::format("NewSlotMachineController::createMessage: %d is no command of the area; dropped",
                            subCommand);
        return nullptr;
    }
    auto message = std::make_unique<SlotMachineMessage>();
    message->set_command(static_cast<SlotMachineCommand>(subCommand));
    // Requests such as game data and history consist of the command alone.
    if (!payload) return message.release();
    // The field is chosen by the payload's type, not by the command, and the two are not checked
    // against each other. In each branch the guard lets go as the message takes the payload over;
    // without that, both would delete it.
    if (auto* data = dynamic_cast<SlotMachineGetDataMessage*>(payload)) {
        owned.release();
        message->set_allocated_getdatamsg(data);
    } else if (auto* start = dynamic_cast<SlotMachineStartMessage*>(payload)) {
        owned.release();
        message->set_allocated_startmsg(start);
    } else if (auto* pick = dynamic_cast<SlotMachineMiniGame*>(payload)) {
        owned.release();
        message->set_allocated_minigamemsg(pick);
    } else if (auto* jackpot = dynamic_cast<SlotMachineUpdateJackpotMessage*>(payload)) {
        owned.release();
        message->set_allocated_updatejackpotmsg(jackpot);
    } else {
        engine::Log::format("NewSlotMachineController::createMessage: a %s has no field; dropped",
                            payload->GetTypeName().c_str());
        return nullptr;
    }
    return message.release();
}

void NewSlotMachineController::request_GetData() { requestMessage(SLOT_MACHINE_CMD, SLM_GET_DATA, nullptr); }

void NewSlotMachineController::request_StartGame_V2(MoneyType moneyType, int32_t numLine, int64_t betMoney) {
    auto* start = new SlotMachineStartMessage();
    start->set_moneytype(moneyType);
    start->set_numline(numLine);
    start->set_betmoney(betMoney);
    requestMessage(SLOT_MACHINE_CMD, SLM_START_V2, start);
}

// Carries the same payload as request_StartGame_V2; only the command differs.
void NewSlotMachineController::request_StartGame(MoneyType moneyType, int32_t numLine, int64_t betMoney) {
    auto* start = new SlotMachineStartMessage();
    start->set_moneytype(moneyType);
    start->set_numline(numLine);
    start->set_betmoney(betMoney);
    requestMessage(SLOT_MACHINE_CMD, SLM_START, start);
}

bool NewSlotMachineController::requestSpin(MoneyType moneyType, int32_t numLine, int64_t betMoney) {
    // The request is recorded before the message goes out, and a refusal leaves before anything is
    // built. Calling request_StartGame_V2 directly bypasses this lock.
    if (!spinRequests_.send(moneyType, betMoney)) return false;
    request_StartGame_V2(moneyType, numLine, betMoney);
    return true;
}

void NewSlotMachineController::request_OpenFruit(int32_t index) {
    auto* pick = new SlotMachineMiniGame();
    pick->set_selectedindex(index);
    requestMessage(SLOT_MACHINE_CMD, SLM_MINIGAME_SELECT_ITEM, pick);
}

// Fruit and gift picks share one payload type, so only the command tells them apart.
void NewSlotMachineController::request_OpenGift(int32_t index) {
    auto* pick = new SlotMachineMiniGame();
    pick->set_selectedindex(index);
    requestMessage(SLOT_MACHINE_CMD, SLM_MINIGAME_SELECT_GIFT, pick);
}

void NewSlotMachineController::request_History() { requestMessage(SLOT_MACHINE_CMD, SLM_HISTORY, nullptr); }

void NewSlotMachineController::request_UpdateJackpot(MoneyType moneyType, int64_t betMoney) {
    auto* jackpot = new SlotMachineUpdateJackpotMessage();
    jackpot->set_moneytype(moneyType);
    jackpot->set_betmoney(betMoney);
    requestMessage(SLOT_MACHINE_CMD, SLM_UPDATE_JACKPOT, jackpot);
}

void NewSlotMachineController::onSlotMachineMessage(SlotMachineMessage* message) {
    engine::Log::write("NewSlotMachineController::onSlotMachineMessage");
    switch (message->command()) {
        case SLM_GET_DATA:
            onGetData(message);
            break;
        // Only logged: the outcome of a spin arrives separately, as SLM_RESULT.
        case SLM_START:
            engine::Log::write("cmd SLM_START");
            break;
        case SLM_RESULT:
            onResult(message);
            break;
        case SLM_MINIGAME_SELECT_ITEM:
            onPick(kNewNotify_SlotMachine_SelectItem, message);
            break;
        case SLM_MINIGAME_SELECT_GIFT:
            onPick(kNewNotify_SlotMachine_SelectGift, message);
            break;
        case SLM_HISTORY:
            onHistory(message);
            break;
        case SLM_UPDATE_JACKPOT:
            onUpdateJackpot(message);
            break;
        default:
            break;
    }
}

void NewSlotMachineController::onGetData(SlotMachineMessage* message) {
    if (!message->has_getdatamsg()) {
        engine::Log::write("NewSlotMachineController: a data answer without its data; dropped");
        // The one handler here that also posts the drop; the others only log it.
        postAnswerDropped();
        return;
    }
    SlotMachineGetDataObj* data = SlotMachineGetDataObj::create(message->mutable_getdatamsg());
    setDataObj(data);
    data->release();
    notification(kNewNotify_SlotMachine_GetData, nullptr);
    // Read after the notification, so a screen that opens while it is being delivered already
    // counts. Such a screen has reset the play state itself in screenOpened.
    if (screensUp_ > 0) {
        engine::Log::write("NewSlotMachineController: a data answer while the screen is up; the play goes on");
        return;
    }
    reset();
}

void NewSlotMachineController::onResult(SlotMachineMessage* message) {
    if (!message->has_resultmsg()) {
        engine::Log::write("NewSlotMachineController: a spin answer without its result; dropped");
        return;
    }
    SlotMachineResultObj* result = SlotMachineResultObj::create(message->mutable_resultmsg());
    setResultObj(result);
    result->release();
    // The flags are set before the answer is offered, because a screen may consult them as soon as
    // it is notified.
    setIsBonusGame(!result->getListMiniGame().empty());
    SlotMachineResultItem* first = result->getGameResult();
    // An answer without spins is still offered, with the jackpot flag off and no money type named.
    if (first == nullptr) engine::Log::write("NewSlotMachineController: a spin answer without a spin");
    setIsJackpot(first != nullptr && first->getIsJackpot());
    // Stays empty when the answer names no money type, since getMoneyType alone could not tell an
    // absent type from a real one.
    std::optional<MoneyType> named;
    if (first != nullptr && first->namesMoneyType()) named = first->getMoneyType();
    const std::optional<SpinRequests::Spin> untaken =
        spinRequests_.offer(named, [this] { notification(kNewNotify_SlotMachine_Result, nullptr); });
    // A value here is the request whose answer no screen took, so its wins are landed now.
    if (untaken) landWins(*untaken, result);
}

void NewSlotMachineController::landWins(const SpinRequests::Spin& request, SlotMachineResultObj* result) {
    // Taken once, so all wins of the answer share one mark. The money type is the request's, not
    // each spin's. A paid spin winning 500 followed by free spins winning 0 and 200 lands 500, 0
    // and 200 separately.
    const uint64_t answerMark = WinCredits::markNow(request.moneyType);
    for (SlotMachineResultItem* spin : result->getListResultItem()) {
        WinCredits::land({request.moneyType, spin->getSumMoneyWin(), answerMark});
    }
}

void NewSlotMachineController::onPick(int code, SlotMachineMessage* message) {
    if (!message->has_minigamemsg()) {
        engine::Log::write("NewSlotMachineController: a bonus pick answer without its outcome; dropped");
        return;
    }
    SlotMachineMiniGameObj* pick = SlotMachineMiniGameObj::create(message->mutable_minigamemsg());
    // The pick is not stored: the controller gives up its reference right after the notification,
    // so a listener that needs it longer must retain it.
    notification(code, pick);
    pick->release();
}

void NewSlotMachineController::onHistory(SlotMachineMessage* message) {
    // The old rows go first, so an answer without rows leaves an empty list, and listeners are
    // still told.
    listHistoryObj_.clear();
    const MyObj::QuietEntries quiet;
    // Limits how many rows are read; the loop takes them from the front in the server's order.
    const int kept = WireList::kept(message->history_size(), WireList::kBetHistory, "slot machine history: rows");
    for (int i = 0; i < kept; ++i) {
        SlotMachineHistoryObj* row = SlotMachineHistoryObj::create(message->mutable_history(i));
        listHistoryObj_.pushBack(row);
        row->release();
    }
    notification(kNewNotify_SlotMachine_History, nullptr);
}

void NewSlotMachineController::onUpdateJackpot(SlotMachineMessage* message) {
    if (!message->has_updatejackpotmsg()) {
        engine::Log::write("NewSlotMachineController: a jackpot update without its figures; dropped");
        return;
    }
    SlotMachineUpdateJackpotObj* update = SlotMachineUpdateJackpotObj::create(message->mutable_updatejackpotmsg());
    // The new figures reach listeners only through this object; the stored game data keeps its
    // earlier jackpots.
    notification(kNewNotify_SlotMachine_UpdateJackpot, update);
    update->release();
}
