/*
 * Sends the requests of the Tài Xỉu game and turns each answer into a notification. createMessage
 * wraps a sub-command and its payload into one MiniGameMessage; onTaiXiuMessage sorts what comes
 * back by command. Bets, details, updates, results and balancing are posted as a model built from
 * their part of the message. History and chart are stored in member lists first and announced
 * without a model, so receivers fetch them through the getters. A result or detail that lacks its
 * data leads to a new detail request, which askedAfterDrop_ keeps from repeating endlessly.
 */
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

#include <limits>

#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "minigame.pb.h"

namespace {

// Both ends of the range are included: 2147483647 passes, 2147483648 does not.
bool fitsInt32(int64_t amount) {
    return amount >= std::numeric_limits<int32_t>::min() && amount <= std::numeric_limits<int32_t>::max();
}

// The has_ check comes first because mutable_taixiudata would create an empty part when there is
// none, and the absence would go unnoticed.
MiniGameData* roundData(MiniGameMessage* message) {
    return message->has_taixiudata() ? message->mutable_taixiudata() : nullptr;
}

}  // namespace

NewTaiXiuController* NewTaiXiuController::s_instance = nullptr;

NewTaiXiuController* NewTaiXiuController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewTaiXiuController();
    return s_instance;
}

// The pointer is cleared before the release, so a getInstance call made while the old object is
// being destroyed cannot return it.
void NewTaiXiuController::destroyInstance() {
    NewTaiXiuController* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewTaiXiuController::NewTaiXiuController() {
    engine::Log::write("NewTaiXiuController::NewTaiXiuController");
    // Paired with RemoveListener in the destructor, so the registration lasts exactly as long as
    // the object.
    RegisterListener();
}

NewTaiXiuController::~NewTaiXiuController() {
    engine::Log::write("NewTaiXiuController::~NewTaiXiuController");
    RemoveListener();
}

void NewTaiXiuController::onConnectionFail() {
    engine::Log::write("NewTaiXiuController::onConnectionFail");
    postConnectionFailed();
}

void NewTaiXiuController::onDisconnected() {
    engine::Log::write("NewTaiXiuController::onDisconnected");
    // Counted before the post, so a receiver that reads connectionNumber while handling the
    // disconnection already sees the new value.
    ++lostConnections_;
    postDisconnected();
}

void NewTaiXiuController::onConnectOK() { engine::Log::write("NewTaiXiuController::onConnectOK"); }

void NewTaiXiuController::request_GetDetail() { requestMessage(MINI_GAME_CMD, TAIXIU_GET_DATA, nullptr); }

void NewTaiXiuController::request_UpdateData() { requestMessage(MINI_GAME_CMD, TAIXIU_UPDATE_DATA, nullptr); }

bool NewTaiXiuController::request_Betting(int64_t tai, int64_t xiu) {
    // Both amounts are checked before anything is allocated; one that does not fit refuses the
    // whole bet, since the casts below would change its value.
    if (!fitsInt32(tai) || !fitsInt32(xiu)) {
        engine::Log::format("NewTaiXiuController::request_Betting: %lld / %lld does not fit a bet; refused",
                            static_cast<long long>(tai), static_cast<long long>(xiu));
        return false;
    }
    auto* bet = new MiniGameBetMessage();
    // The order carries the meaning: element 0 is the Tài bet and element 1 the Xỉu bet. A side
    // without a bet must still be added as 0, or Xỉu would move into the place of Tài.
    bet->add_betdata(static_cast<int32_t>(tai));
    bet->add_betdata(static_cast<int32_t>(xiu));
    requestMessage(MINI_GAME_CMD, TAIXIU_BET, bet);
    return true;
}

void NewTaiXiuController::request_GetHistory() { requestMessage(MINI_GAME_CMD, TAIXIU_HISTORY, nullptr); }

void NewTaiXiuController::request_GetListChart() { requestMessage(MINI_GAME_CMD, TAIXIU_CHART, nullptr); }

void NewTaiXiuController::request_GetResult() {}

// Takes ownership of the payload on every path: it ends up inside the returned message or is
// deleted. The caller must not use or delete it afterwards, even when the result is null.
google::protobuf::Message* NewTaiXiuController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Checked before the cast below, which would otherwise put a number into the enum field that
    // MiniGameCommand does not define.
    if (!MiniGameCommand_IsValid(subCommand)) {
        engine::Log::format("NewTaiXiuController::createMessage: %d is no command of the area; dropped", subCommand);
        delete payload;
        return nullptr;
    }
    auto* message = new MiniGameMessage();
    message->set_command(static_cast<MiniGameCommand>(subCommand));
    if (payload == nullptr) return message;
    if (auto* data = dynamic_cast<MiniGameData*>(payload)) {
        // set_allocated hands over the pointer without copying, so deleting the message later also
        // deletes the payload.
        message->set_allocated_taixiudata(data);
    } else if (auto* bet = dynamic_cast<MiniGameBetMessage*>(payload)) {
        message->set_allocated_betmsg(bet);
    } else if (auto* result = dynamic_cast<MiniGameResultMessage*>(payload)) {
        message->set_allocated_resultmsg(result);
    } else {
        engine::Log::format("NewTaiXiuController::createMessage: %s has no field; dropped",
                            payload->GetTypeName().c_str());
        delete payload;
        // The half-built message has not taken the payload at this point, so the two are deleted
        // separately.
        delete message;
        return nullptr;
    }
    return message;
}

template <class Model>
bool NewTaiXiuController::postModel(int code, google::protobuf::Message* part, const char* name) {
    if (part == nullptr) {
        // An empty model would show zeros: totals, dice and bets wiped.
        engine::Log::format("NewTaiXiuController: %s answer without its data; dropped", name);
        return false;
    }
    // The model starts with one reference, which is released after the notification; a receiver
    // that wants the model for longer needs a reference of its own.
    Model* model = Model::create(part);
    notification(code, model);
    model->release();
    return true;
}

// A dropped result or detail would leave the window waiting a whole round: the round's detail is
// asked for once. The answer to that request is not asked for again, so a server that keeps
// answering without data gets one request per push.
void NewTaiXiuController::onRoundAnswer(bool posted, bool answersOwnRequest) {
    // Example: a result without data arrives, so the flag is set and a detail is requested. If
    // that detail is empty too, askedAlready is true, the flag is cleared and nothing is sent. The
    // next empty result may ask again.
    const bool askedAlready = answersOwnRequest && askedAfterDrop_;
    askedAfterDrop_ = false;
    if (posted || askedAlready) return;
    askedAfterDrop_ = true;
    request_GetDetail();
}

void NewTaiXiuController::onTaiXiuMessage(MiniGameMessage* message) {
    switch (message->command()) {
        case TAIXIU_BET:
            postModel<TaiXiuBetObj>(kNewNotify_TaiXiu_Bet, message->has_betmsg() ? message->mutable_betmsg() : nullptr,
                                    "TAIXIU_BET");
            break;
        case TAIXIU_GET_DATA:
            onRoundAnswer(
                postModel<TaiXiuGetDetailObj>(kNewNotify_TaiXiu_GetData, roundData(message), "TAIXIU_GET_DATA"), true);
            break;
        case TAIXIU_RESULT:
            onRoundAnswer(postModel<TaiXiuGetResultObj>(
                              kNewNotify_TaiXiu_Result,
                              message->has_resultmsg() ? message->mutable_resultmsg() : nullptr, "TAIXIU_RESULT"),
                          false);
            break;
        // An update without data is only dropped: it does not go through onRoundAnswer, so it
        // neither triggers a detail request nor touches the flag.
        case TAIXIU_UPDATE_DATA:
            postModel<TaiXiuGetDetailObj>(kNewNotify_TaiXiu_UpdateData, roundData(message), "TAIXIU_UPDATE_DATA");
            break;
        case TAIXIU_HISTORY:
            // The list must be filled before the notification, because receivers get no model and
            // read the list itself.
            keepHistory(message);
            notification(kNewNotify_TaiXiu_History, nullptr);
            break;
        case TAIXIU_CANCUA:
            engine::Log::write("TAIXIU_CANCUA");
            postModel<TaiXiuCanCuaObj>(kNewNotify_TaiXiu_CanCua,
                                       message->has_cancua() ? message->mutable_cancua() : nullptr, "TAIXIU_CANCUA");
            break;
        case TAIXIU_CHART:
            engine::Log::write("TAIXIU_CHART");
            keepChart(message);
            notification(kNewNotify_TaiXiu_Chart, nullptr);
            break;
        case TAIXIU_TOP:
        default:
            break;
    }
}

void NewTaiXiuController::keepHistory(MiniGameMessage* message) {
    // Cleared first, so an answer with no rows leaves an empty history and not the previous one.
    listHistory_.clear();
    // This object lives until the function returns, so it covers the creation of every row.
    const MyObj::QuietEntries quiet;
    const int kept = WireList::kept(message->history_size(), WireList::kBetHistory, "TAIXIU_HISTORY: rows");
    for (int i = 0; i < kept; ++i) {
        TaiXiuGetHistoryObj* row = TaiXiuGetHistoryObj::create(message->mutable_history(i));
        listHistory_.pushBack(row);
        row->release();
    }
}

void NewTaiXiuController::keepChart(MiniGameMessage* message) {
    listChart_.clear();
    const MyObj::QuietEntries quiet;
    // The result bounds the loop below and must not exceed chart_size, since mutable_chart needs
    // an index within the list.
    const int kept = WireList::kept(message->chart_size(), WireList::kChartRounds, "TAIXIU_CHART: rounds");
    for (int i = 0; i < kept; ++i) {
        TaiXiuChartObj* round = TaiXiuChartObj::create(message->mutable_chart(i));
        listChart_.pushBack(round);
        // listChart_ holds its own reference by now; the one from create is no longer needed.
        round->release();
    }
}
