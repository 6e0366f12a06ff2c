/*
 * Turns the server's messages for one room into hand state and notifications, and plays the result
 * out on a clock. Messages enter at onMauBinhMessage, whose handlers change the state first and
 * notify afterwards, so a listener that reads the controller back finds the new state. From then
 * on update drives everything by the game status: ticking while playing, timed steps while the
 * result shows, then doContinue. timeResult serves both the reveal steps and the short wait after
 * them, so it is set to zero at each change of step or phase.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"

#include <algorithm>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStartObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"

namespace {

// The next positions after the local player's, in order, sit at these screen seats.
const std::vector<int> kSeatTable = {0, 2, 1, 3};
constexpr int kArrangementSize = 13;
const char* const kTickSound = "Sound/general/DemGio.mp3";

// One step of the reveal: how long it is shown, the step after it and the codes that announce that
// next step.
struct RevealStep {
    // The key that revealStep looks up; the code below goes out when this step's time is over, not
    // when it begins.
    kStatusGame_MB step;
    float seconds;
    kStatusGame_MB next;
    int code;
    // 0 means there is no second notification.
    int secondCode;
};

// The rows chain through `next` until kStatusGameMB_None ends the reveal. The times add up to 3 x
// 1.65 + 1.0 + 2.25 + 1.75 = 9.95 seconds, plus the frame overrun of each step.
const RevealStep kReveal[] = {
    {kStatusGameMB_CompareChiDau, 1.65f, kStatusGameMB_CompareChiGiua, kNewNotify_MauBinh_CompareChi1, 0},
    {kStatusGameMB_CompareChiGiua, 1.65f, kStatusGameMB_CompareChiCuoi, kNewNotify_MauBinh_CompareChi2, 0},
    {kStatusGameMB_CompareChiCuoi, 1.65f, kStatusGameMB_SpecialAndAces, kNewNotify_MauBinh_CompareChi3, 0},
    {kStatusGameMB_SpecialAndAces, 1.0f, kStatusGameMB_Summary, kNewNotify_MauBinh_BinhChiAce, 0},
    {kStatusGameMB_Summary, 2.25f, kStatusGameMB_Money, kNewNotify_MauBinh_Summary, kNewNotify_MauBinh_SummaryEnd},
    {kStatusGameMB_Money, 1.75f, kStatusGameMB_None, kNewNotify_MauBinh_ShowMoney, 0},
};

const RevealStep* revealStep(kStatusGame_MB step) {
    for (const RevealStep& row : kReveal) {
        if (row.step == step) return &row;
    }
    // kStatusGameMB_None has no row, so stepReveal does nothing further for it.
    return nullptr;
}

// Copies the ids into a plain list, which takeEntry can shorten without touching the model's own
// list.
std::vector<int> idsOf(const engine::RefVector<engine::BoxedInt>& boxed) {
    std::vector<int> ids;
    for (const engine::BoxedInt* id : boxed) ids.push_back(id->getValue());
    return ids;
}

// Finds and uses up one entry, so an entry marks one player at most.
bool takeEntry(std::vector<int>& ids, int userId) {
    // With ids {7, 9}, asking for 7 returns true and leaves {9}; asking for 7 again returns false.
    auto found = std::find(ids.begin(), ids.end(), userId);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

// Sends a freshly created model and then gives up the creator's reference. The release has to
// follow the notification, and the caller must not use the model afterwards.
template <class Model>
void post(NewMauBinhController& controller, int code, Model* model) {
    controller.notification(code, model);
    model->release();
}

}  // namespace

NewMauBinhController* NewMauBinhController::create() {
    auto* controller = new NewMauBinhController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

NewMauBinhController* NewMauBinhController::getInstance() {
    return currentAs<NewMauBinhController>("NewMauBinhController");
}

NewMauBinhController::NewMauBinhController() : NewGameCoreController(kSeats) {
    commonCommand = MB_COMMON;
    engine::Log::write("NewMauBinhController::NewMauBinhController");
}

NewMauBinhController::~NewMauBinhController() { engine::Log::write("NewMauBinhController::~NewMauBinhController"); }

bool NewMauBinhController::init() { return NewGameCoreController::init(); }

void NewMauBinhController::onConnectionFail() { engine::Log::write("NewMauBinhController::onConnectionFail"); }

void NewMauBinhController::onDisconnected() { engine::Log::write("NewMauBinhController::onDisconnected"); }

void NewMauBinhController::onConnectOK() { engine::Log::write("NewMauBinhController::onConnectOK"); }

// Uses up the payload on every path: it is deleted for an invalid command or an unknown payload
// type, and otherwise becomes part of the message through set_allocated. A null payload is
// allowed; both casts and delete accept null, and the message then carries just the command and
// the room id.
google::protobuf::Message* NewMauBinhController::createMessage(int command, google::protobuf::Message* payload) {
    engine::Log::format("NewMauBinhController::createMessage , room-id : %d", getRoomID());
    if (!MBCommand_IsValid(command)) {
        engine::Log::format("NewMauBinhController::createMessage: %d is no Mậu Binh command; nothing sent", command);
        delete payload;
        return nullptr;
    }
    auto* message = new MBMessage();
    message->set_command(static_cast<MBCommand>(command));
    message->set_roomid(getRoomID());
    if (auto* common = dynamic_cast<CommonMessage*>(payload)) {
        message->set_allocated_commonmsg(common);
    } else if (auto* query = dynamic_cast<MBGetTypeAllChi*>(payload)) {
        message->set_allocated_gettypeallchi(query);
    } else if (auto* move = dynamic_cast<MBMoveMessage*>(payload)) {
        message->set_allocated_movemsg(move);
    } else {
        delete payload;
    }
    return message;
}

// False while typeAllChi_ is null, as it is after a reload until the next row-kind answer. A
// single row of another kind is enough to make it false.
bool NewMauBinhController::isLung() const {
    return mbType_ == MB_NONE && typeAllChi_ != nullptr && typeAllChi_->chidau() == MB_BINH_LUNG &&
           typeAllChi_->chigiua() == MB_BINH_LUNG && typeAllChi_->chicuoi() == MB_BINH_LUNG;
}

// --- Requests ---

void NewMauBinhController::request_MoveCard(const engine::RefVector<engine::BoxedInt>& cards) {
    if (cards.size() < static_cast<size_t>(kArrangementSize)) {
        engine::Log::format("NewMauBinhController::request_MoveCard: %zu cards, 13 expected; nothing sent",
                            cards.size());
        return;
    }
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    // Checked before the message is allocated, so returning early leaves nothing to free.
    if (me == nullptr) {
        engine::Log::write("NewMauBinhController::request_MoveCard: not seated at a table; nothing sent");
        return;
    }
    auto* move = new MBMoveMessage();
    CardInfo* arrangement = move->mutable_cardinfo();
    arrangement->set_userid(me->getUserID());
    // The ids are added in the order given, since their position is what tells the rows apart.
    for (const engine::BoxedInt* id : cards) arrangement->add_cards(id->getValue());
    requestMessage(getGameID(), MB_MOVE, move);
}

void NewMauBinhController::request_UndoCard() { requestMessage(getGameID(), MB_UNDO, nullptr); }

void NewMauBinhController::request_CheckCard(const engine::RefVector<engine::BoxedInt>& cards) {
    if (cards.size() < static_cast<size_t>(kArrangementSize)) {
        engine::Log::format("NewMauBinhController::request_CheckCard: %zu cards, 13 expected; nothing sent",
                            cards.size());
        return;
    }
    auto* query = new MBGetTypeAllChi();
    for (const engine::BoxedInt* id : cards) query->add_cards(id->getValue());
    requestMessage(getGameID(), MB_GET_TYPE_ALL_CHI, query);
}

// --- Answers ---

void NewMauBinhController::onMauBinhMessage(MBMessage* message) {
    if (!takesRoomOf(*message)) return;
    engine::Log::format("NewMauBinhController::onMauBinhMessage : %s", MBCommand_Name(message->command()).c_str());
    switch (message->command()) {
        case MB_COMMON:
            // Tests has_commonmsg first because mutable_commonmsg would create an empty message
            // where none was sent; the handler gets null instead.
            onGameMessage(MB_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
            break;
        case MB_START:
            onStart(message);
            break;
        case MB_MOVE:
            // The flag is set before the notification, so a listener that redraws the seat already
            // sees the hand as submitted.
            markSubmitted(message->mutable_movemsg()->usermove(), true);
            notification(kNewNotify_MauBinh_Move, engine::BoxedInt::create(message->mutable_movemsg()->usermove()));
            break;
        case MB_RELOAD:
            onReload(message);
            break;
        case MB_STOP:
            onStop(message);
            break;
        case MB_UNDO:
            markSubmitted(message->mutable_undomsg()->userid(), false);
            notification(kNewNotify_MauBinh_Undo, engine::BoxedInt::create(message->mutable_undomsg()->userid()));
            break;
        case MB_VIEW:
            onView(message);
            break;
        case MB_GET_TYPE_ALL_CHI:
            onTypeAllChi(message);
            break;
    }
}

// The flag follows the hand, so a seat redraw shows a submitted hand as done.
void NewMauBinhController::markSubmitted(int userId, bool submitted) {
    // An id that matches no player here is ignored; the caller's notification still goes out.
    if (PlayerInfoObj* player = getPlayerWithID(userId)) player->setIsMBFinish(submitted);
}

void NewMauBinhController::startArranging(float secondsLeft) {
    setStatusGame(kStatusPlaying);
    setTimeRemain(secondsLeft);
    // With 60 seconds left the first tick waits 50 seconds; with 6 left the value is -4 and
    // ticking starts at the next update.
    timeSound_ = secondsLeft - kTickLead;
}

void NewMauBinhController::onStart(MBMessage* message) {
    MBStartObj* start = MBStartObj::create(message->mutable_startmsg());
    setLogID(start->getLogID());
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(true);
        player->setIsMBFinish(false);
        reset_TurnPlayer(player->getUserID());
    }
    // Drops a reveal that a new hand cuts short; with the status back at playing, update no longer
    // calls stepReveal.
    statusGameMB_ = kStatusGameMB_None;
    startArranging(getTimeRoom());
    setMyListCards(start->getMyCard());
    mbType_ = start->getMBType();
    // The dealt row kinds are stored in the same form as a later answer, so isLung reads both
    // alike.
    auto dealt = std::make_unique<MBGetTypeAllChi>();
    dealt->set_chidau(start->getTypeChiOne());
    dealt->set_chigiua(start->getTypeChiTwo());
    dealt->set_chicuoi(start->getTypeChiThree());
    typeAllChi_ = std::move(dealt);
    notification(kNewNotify_MauBinh_StartGame, nullptr);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    // Comes last because post releases `start`; nothing may read it after this.
    post(*this, kNewNotify_MauBinh_DealCard, start);
}

void NewMauBinhController::takeReload(MBMessage* message) {
    // create leaves its one reference with the caller, so the member adopts it and no release
    // follows.
    mbReloadObj_.adopt(MBReloadObj::create(message->mutable_reloadmsg()));
    startArranging(static_cast<float>(mbReloadObj_->getTimeOutRemaining()));
    std::vector<int> playing = idsOf(mbReloadObj_->getListUserIdPlaying());
    std::vector<int> done = idsOf(mbReloadObj_->getListUserIdDone());
    for (PlayerInfoObj* player : getListPlayers()) {
        // Both flags are written for every listed player, so an id missing from a list clears a
        // flag left from before.
        player->setIsInGame(takeEntry(playing, player->getUserID()));
        player->setIsMBFinish(takeEntry(done, player->getUserID()));
    }
}

void NewMauBinhController::onReload(MBMessage* message) {
    // The common part goes first, because takeReload sets flags on whichever players
    // getListPlayers holds at that moment.
    onGameMessage(MB_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
    takeReload(message);
    // A reload model carries neither a special hand nor row kinds, so the old ones are dropped. A
    // kept mbType_ would otherwise live on as the fallback in onTypeAllChi.
    mbType_ = MB_NONE;
    typeAllChi_.reset();
    notification(kNewNotify_MauBinh_Reconnect, mbReloadObj_);
    notification(kNewNotify_GameBoard_ReloadAvatar, nullptr);
}

void NewMauBinhController::onView(MBMessage* message) {
    takeReload(message);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    notification(kNewNotify_GameBoard_JoinGamePlaying, nullptr);
}

// A stop outside a running hand (a repeat, or one after the reveal) changes nothing: neither the
// reveal on show nor the balances.
void NewMauBinhController::onStop(MBMessage* message) {
    if (!takesHandEnd("MB_STOP")) return;
    // Must precede takeTotals, which reads the results from this model.
    mbStopObj_.adopt(MBStopObj::create(message->mutable_endmsg()));
    takeTotals(*mbStopObj_);
    setStatusGame(kStatusShowingResult);
    // Starts the clock at zero so the front row gets its full 1.65 seconds.
    timeResult = 0.0f;
    statusGameMB_ = kStatusGameMB_CompareChiDau;
    notification(kNewNotify_MauBinh_Stop, nullptr);
}

// The totals are the players' balances from the hand's end on, whatever becomes of the reveal (a
// leave, the next hand): its money step only shows them.
void NewMauBinhController::takeTotals(const MBStopObj& stop) {
    for (const MBInfoObj* result : stop.getListInfo()) {
        // A result without a money change leaves that player's balance alone.
        if (const UpdateGoldInGameObj* update = result->getUpdateMoney()) takeTotal(*update);
    }
}

void NewMauBinhController::onTypeAllChi(MBMessage* message) {
    const MBGetTypeAllChi* answer = message->mutable_gettypeallchi();
    // Copies the three kinds into an object of its own, because the answer belongs to the message.
    auto types = std::make_unique<MBGetTypeAllChi>();
    types->set_chidau(answer->chidau());
    types->set_chigiua(answer->chigiua());
    types->set_chicuoi(answer->chicuoi());
    engine::Log::format("chi-dau : %d - chiGiua : %d - chiCuoi : %d", types->chidau(), types->chigiua(),
                        types->chicuoi());
    // Runs before the move below, which empties `types`. mbType_ goes in as the fallback, so rows
    // that are neither three straights nor three flushes leave the kind as it was.
    mbType_ = MauBinhHandKinds::derivedWholeHandKind(types->chidau(), types->chigiua(), types->chicuoi(), mbType_);
    typeAllChi_ = std::move(types);
    notification(kNewNotify_MauBinh_TypeAllChi, nullptr);
}

// --- Time and seats ---

void NewMauBinhController::update(float dt) {
    NewGameCoreController::update(dt);
    if (getStatusGame() == kStatusPlaying) tick(dt);
    if (getStatusGame() == kStatusShowingResult) {
        stepReveal(dt);
    } else if (getStatusGame() == kStatusResultShown && timeResult < kContinueSeconds) {
        timeResult += dt;
        if (timeResult >= kContinueSeconds) {
            engine::Log::format("NewMauBinhController::update , status : %d , time : %f , doContinue", getStatusGame(),
                                static_cast<double>(timeResult));
            timeResult = 0.0f;
            doContinue();
        }
    }
}

void NewMauBinhController::tick(float dt) {
    if (timeSound_ > 0.0f) {
        timeSound_ -= dt;
        return;
    }
    // The remainder below zero is dropped, and the sound plays on the frame after the count runs
    // out. At 0.25 seconds a frame, four frames count 1.0 down to 0 and the fifth plays, so ticks
    // come 1.25 seconds apart.
    timeSound_ = kTickSeconds;
    engine::AudioEngine::getInstance()->playEffect(kTickSound, false, 1.0f, 0.0f, 1.0f);
}

// One step at most per frame.
void NewMauBinhController::stepReveal(float dt) {
    timeResult += dt;
    const RevealStep* current = revealStep(statusGameMB_);
    if (current == nullptr || timeResult < current->seconds) return;
    // Time beyond the step's length is not carried over, so a 3-second frame still advances one
    // step and the next is shown in full.
    timeResult = 0.0f;
    statusGameMB_ = current->next;
    if (statusGameMB_ == kStatusGameMB_None) setStatusGame(kStatusResultShown);
    notification(current->code, nullptr);
    // `current` points into the constant table, so it stays valid even if a listener to the first
    // code changes the step.
    if (current->secondCode != 0) notification(current->secondCode, nullptr);
}

void NewMauBinhController::doContinue() {
    mbReloadObj_.reset();
    mbStopObj_.reset();
    mbType_ = MB_NONE;
    // The base class runs last, when this hand's result and reload models are already gone.
    NewGameCoreController::doContinue();
}

void NewMauBinhController::updateSeatDisplay() {
    engine::Log::write("NewMauBinhController::updateSeatDisplay");
    placeSeats(kSeatTable);
}
