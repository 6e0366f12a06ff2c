/*
 * Carries the game's traffic outside the card tables: frame time drives the ping and the lobby
 * music, and server messages become stored tabs, balances and notifications. Free-coin requests
 * are handed to requestMessage with a payload, which createMessage wraps in a FreeCoinMessage. A
 * watched ad takes one of two paths: straight out on a logged-in connection, or into
 * keptAdWatchers_ until onLogInTaken sends it. Objects made by a create call carry one reference,
 * which the handler here releases once listeners or lists have had them.
 */
#include "Controller/NewGameController/NewGameController.h"

#include <algorithm>
#include <memory>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/LoggedInPlayer.h"
#include "Controller/NewGameController/LinkMessageObj.h"
#include "Controller/NewGameController/MaintenanceInfoObj.h"
#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "Controller/NewGameController/UpdateGoldResponeObj.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NotificationCodes.h"
#include "Controller/RequestFields.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/WireList.h"
#include "dravo.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"

namespace {

struct FreeCoinTab {
    const char* title;
    TypeTabFreeCoin type;
};

// The tab at each position of the server's status list; every later position is a new-player tab.
constexpr FreeCoinTab kVideoAdsTab{"Video Ads", kTabFreeCoin_Benefits};
constexpr FreeCoinTab kGiftCodeTab{"GiftCode", kTabFreeCoin_GiftCode};
constexpr FreeCoinTab kLaterTab{"", kTabFreeCoin_NewPlayer};

// Positions count from 0, so a list of four gives Video Ads, GiftCode and two untitled new-player
// tabs.
FreeCoinTab tabAt(int position) {
    if (position == 0) return kVideoAdsTab;
    if (position == 1) return kGiftCodeTab;
    return kLaterTab;
}

}  // namespace

NewGameController* NewGameController::s_instance = nullptr;

NewGameController* NewGameController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewGameController();
    return s_instance;
}

// The static pointer is cleared before the release, so a getInstance call reached from the
// destructor makes a fresh object instead of handing out the dying one.
void NewGameController::destroyInstance() {
    NewGameController* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewGameController::NewGameController() { RegisterListener(); }

NewGameController::~NewGameController() { RemoveListener(); }

// The vector is a copy but its pointers are plain ones: retain a tab that must outlive the next
// list answer or setListTabs call.
std::vector<TabFreeCoinModel*> NewGameController::getListTabs() const { return listTabs_.items(); }

// The new list is filled before the old one goes, so a tab present in both never loses its last
// reference in between.
void NewGameController::setListTabs(const std::vector<TabFreeCoinModel*>& tabs) {
    engine::RefVector<TabFreeCoinModel> replacement;
    for (TabFreeCoinModel* tab : tabs) replacement.pushBack(tab);
    listTabs_ = std::move(replacement);
}

// The limit must be exceeded, not just reached: counting from zero with frames of 0.5 s, the 20th
// frame makes 10.0 and sends nothing, the 21st makes 10.5 and pings. The excess is dropped, so one
// very long frame still sends a single ping.
void NewGameController::update(float dt) {
    elapsedTime += dt;
    if (elapsedTime > kPingIntervalSeconds) {
        elapsedTime = 0.0f;
        request_Ping();
    }
    keepLobbyMusicPlaying();
}

// Checked on each update, so a track that has ended starts again on the next frame. Entering a
// table only stops these restarts; music already playing is not stopped here.
void NewGameController::keepLobbyMusicPlaying() {
    if (isInGame_) return;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic(kBackgroundMusic, false);
}

void NewGameController::request_Ping() { requestMessage(PING_CMD, 0, nullptr); }

// The request is not freed here: createMessage takes ownership of its payload.
void NewGameController::reqeustGetListFreeCoin() {
    auto* request = new GetListFreeMoneyInfoRequest();
    request->set_version(NewLoginController::getInstance()->getClientInfoObj()->getVersion());
    requestMessage(FREE_COIN_CMD, GET_LIST_FREE_MONEY_INFO, request);
}

void NewGameController::requestSendGiftCode(const std::string& code) {
    // acquire both tests and takes the lock, so nothing that can give up may stand between it and
    // the send; otherwise the next code would be held back with no answer on its way.
    if (!giftCodeLock_.acquire()) {
        engine::Log::write("NewGameController: the gift code sent is still unanswered; nothing sent");
        return;
    }
    auto* request = new GiftCodeRequest();
    request->set_code(code);
    requestMessage(FREE_COIN_CMD, GIFT_CODE, request);
}

// Sends or keeps one completion per call. Both conditions are needed: the log-in state can still
// read true for a moment after the connected flag has fallen, and an ad sent then would be lost.
void NewGameController::requestVideoAdsCompleted() {
    // The connected flag falls on the host's thread as the line goes, before its news reaches here.
    const bool loggedIn = NewLoginController::getInstance()->isLoggedInOnThisConnection() &&
                          NetworkController::sharedNetworkController()->isConnected();
    if (loggedIn) {
        requestMessage(FREE_COIN_CMD, VIDEO_ADS, nullptr);
        return;
    }
    // Empty until the first accepted log-in, so there is no player to keep the ad for.
    if (!sessionPlayerId_) {
        engine::Log::write("NewGameController: a watched ad before any log-in of this run; nothing to send it for");
        return;
    }
    engine::Log::format("NewGameController: a watched ad waits for user %d's next log-in", *sessionPlayerId_);
    keptAdWatchers_.push_back(*sessionPlayerId_);
}

// Sends one request per kept entry of this player and leaves the others' entries alone. With 7, 9,
// 7 kept and player 7 logging in, the count is 2, the list becomes just 9, and two requests go
// out. The count has to come before the erase.
void NewGameController::sendKeptAdCompletions(int player) {
    const auto watched = std::count(keptAdWatchers_.begin(), keptAdWatchers_.end(), player);
    keptAdWatchers_.erase(std::remove(keptAdWatchers_.begin(), keptAdWatchers_.end(), player), keptAdWatchers_.end());
    for (auto sent = 0; sent < watched; ++sent) requestMessage(FREE_COIN_CMD, VIDEO_ADS, nullptr);
}

// Owns the payload from the first line on, so each early return frees it; callers must not touch
// it afterwards.
google::protobuf::Message* NewGameController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (subCommand == 0) return nullptr;
    // Checked before the cast below, which would otherwise put a value outside the enum into the
    // message.
    if (!FreeMoneyCommand_IsValid(subCommand)) {
        engine::Log::format("NewGameController::createMessage: %d is no free-coin command; dropped", subCommand);
        return nullptr;
    }
    auto* message = new FreeCoinMessage();
    message->set_command(static_cast<FreeMoneyCommand>(subCommand));
    message->set_ostype(OSTYPE_ANDROID);
    // A command without a payload, such as VIDEO_ADS, goes out with just its command and OS type.
    if (!owned) return message;
    // Built once, on the first call that brings a payload. A new kind of request needs its field
    // number added here, or it is left out of the message.
    static const RequestFields kRequests(
        FreeCoinMessage::descriptor(),
        {FreeCoinMessage::kGetListFreeMoneyRequestFieldNumber, FreeCoinMessage::kGiftCodeRequestFieldNumber});
    // On success the message owns the payload, so the unique_ptr must let go or it would be freed
    // twice. On failure the unique_ptr frees it and the message still goes out without it.
    if (kRequests.place(*message, owned.get())) {
        owned.release();
    } else {
        engine::Log::format("NewGameController::createMessage: %s has no place in a free-coin message; left out",
                            owned->GetDescriptor()->full_name().c_str());
    }
    return message;
}

void NewGameController::onConnectOK() { engine::Log::write("NewGameController::onConnectOK"); }

void NewGameController::onConnectionFail() {
    engine::Log::write("NewGameController::onConnectionFail");
    postConnectionFailed();
}

// sessionPlayerId_ stays set on purpose of the kept ads: one that ends while the line is down is
// still credited to that player.
void NewGameController::onDisconnected() {
    engine::Log::write("NewGameController::onDisconnected");
    postDisconnected();
}

// Ads kept for a different player stay in the list until that player logs in.
void NewGameController::onLogInTaken(const LoggedInPlayer& player) {
    sessionPlayerId_ = player.userId;
    sendKeptAdCompletions(player.userId);
}

void NewGameController::onSystemMessage_1(SystemMessage* message) {
    switch (message->command()) {
        case SERVER_MESSAGE: {
            InfoMessageObj* notice = InfoMessageObj::create(message->mutable_infomsg());
            // The reference is released right after the post, so a listener that needs the notice
            // later must retain it.
            notification(kNewNotify_ServerMessage, notice);
            notice->release();
            break;
        }
        case UPDATE_MONEY:
            onUpdateMoney(message);
            break;
        case SERVER_MAINTENANCE:
            MaintenanceInfoObj::create(message->mutable_maintenanceinfo())->release();
            break;
        case LINK_MESSAGE:
            LinkMessageObj::create(message->mutable_linkmsg())->release();
            break;
        default:
            break;
    }
}

// Applies a balance change in a fixed order: check, store the new total, then tell the listeners.
// The total replaces the balance and the change is only reported: a change of -500 with a total of
// 1500 sets 1500, with no arithmetic here.
void NewGameController::onUpdateMoney(SystemMessage* message) {
    engine::Log::write("NewGameController: UPDATE_MONEY_OUTSIDE_GAME");
    // An update without its total would read as a balance of 0.
    if (!message->has_moneyresponse() || !message->moneyresponse().has_totalmoney()) {
        engine::Log::write("NewGameController: money update without its total; dropped");
        return;
    }
    UpdateGoldResponeObj* update = UpdateGoldResponeObj::create(message->mutable_moneyresponse());
    PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
    if (!player) {
        // No balance to change and no money display to refresh before a log-in.
        engine::Log::write("NewGameController: money update before any log-in; dropped");
        update->release();
        return;
    }
    player->setMoneyType(update->getMoneyType());
    player->setMoney(update->getTotalGold());
    NewGameCoreController::takeOwnTotal(update->getMoneyType(), update->getTotalGold());
    // Reads its values out of the update, which therefore may be released only after this. The
    // reason needs no null check, as the update always has one.
    UpdateMoneyModel* change = UpdateMoneyModel::create(update->getMoney(), update->getReason()->getString(),
                                                        update->getMoneyType(), update->getIsShowDialog());
    update->release();
    // Posted after the balance is stored, so a listener that reads the player's info finds the new
    // total.
    notification(kNewNotify_DialogUpdateMoney, change);
    change->release();
}

void NewGameController::onFreeCoinMessage(FreeCoinMessage* message) {
    switch (message->command()) {
        case GET_LIST_FREE_MONEY_INFO:
            onListFreeMoney(message);
            break;
        case GIFT_CODE:
            engine::Log::write("GIFT_CODE");
            // Released whatever the answer says, so a refused code can be followed by another at
            // once instead of after the time limit.
            giftCodeLock_.release();
            break;
        case VIDEO_ADS:
            engine::Log::write("VIDEO_ADS");
            break;
        default:
            break;
    }
}

// Rebuilds the tabs from nothing on each answer. Just the length of the status list counts, as its
// entries are not read; an empty list leaves no tabs but still notifies.
void NewGameController::onListFreeMoney(FreeCoinMessage* message) {
    listTabs_.clear();
    const GetListFreeMoneyInfoRespone& answer = message->getlistfreemoneyresponse();
    // Bounds a length that comes from the server before any tab is made from it.
    const int tabs = WireList::kept(answer.status_size(), WireList::kFreeCoinTabs, "GET_LIST_FREE_MONEY_INFO: tabs");
    for (int position = 0; position < tabs; ++position) {
        const FreeCoinTab tab = tabAt(position);
        TabFreeCoinModel* model = TabFreeCoinModel::create(position, tab.title, true, false, tab.type);
        listTabs_.pushBack(model);
        // The list holds its own reference, so this gives up the one from create.
        model->release();
    }
    engine::Log::format("maxVideoAds : %d , currentWatchedVideoAds : %d ,timeDelayWatchVideoAds : %d",
                        answer.maxvideoads(), answer.currentwatchedvideoads(), answer.timedelaywatchvideoads());
    // Carries no object: listeners fetch the tabs through getListTabs, so the list must be
    // complete by now.
    notification(kNewNotify_FreeCoinTabs, nullptr);
}
