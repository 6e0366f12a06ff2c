#include "Controller/Controller.h"

#include <algorithm>
#include <memory>

#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/LanguageHelper.h"
#include "dravo.pb.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "scenes/SceneBase.h"

namespace {
const char* const kLostConnectionKey = "Không có tín hiệu mạng,bấm OK để đăng nhập lại.";
const char* const kConnectFailedKey = "Kết nối với máy chủ thất bại";
}  // namespace

Controller::Controller() {
    engine::Log::write("Controller::Controller");
    scheduleFrameUpdate();
}

Controller::~Controller() {
    engine::Log::write("Controller::~Controller");
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Controller::init() {
    scheduleFrameUpdate();
    removeAllNotification();
    return true;
}

void Controller::update(float /*dt*/) {}

google::protobuf::Message* Controller::createMessage(int /*subCommand*/, google::protobuf::Message* payload) {
    delete payload;
    return nullptr;
}

void Controller::addNotification(SceneBase* screen) { screens_.push_back(screen); }

void Controller::removeNotification(SceneBase* screen) { eraseScreen(screen); }

void Controller::removeAllNotification() {
    if (broadcastDepth_ == 0) {
        screens_.clear();
        return;
    }
    std::fill(screens_.begin(), screens_.end(), nullptr);
    hasRemovedScreens_ = true;
}

void Controller::notification(int code, engine::Ref* payload) {
    ++broadcastDepth_;
    // The end is read again after every call: a screen constructed by a handler hears this too.
    for (size_t i = 0; i < screens_.size(); ++i) {
        if (SceneBase* screen = screens_[i]) screen->notification(code, payload);
    }
    for (SceneBase*& screen : screens_) {
        if (screen != nullptr && screen->getAllowRemoveNotification()) {
            screen = nullptr;
            hasRemovedScreens_ = true;
        }
    }
    if (--broadcastDepth_ == 0) compactScreens();
}

std::vector<SceneBase*> Controller::getScreens() const {
    std::vector<SceneBase*> listed;
    std::copy_if(screens_.begin(), screens_.end(), std::back_inserter(listed),
                 [](SceneBase* screen) { return screen != nullptr; });
    return listed;
}

void Controller::requestMessage(int command, int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> wrapped(createMessage(subCommand, payload));
    if (command == PING_CMD) {
        sendMessage(nullptr, command);
        return;
    }
    if (!wrapped) {
        // An envelope without its area message would reach the server as a half-made request.
        engine::Log::format("Controller::requestMessage: no message for command %d, sub-command %d; nothing sent",
                            command, subCommand);
        return;
    }
    sendMessage(wrapped.release(), command);
}

void Controller::sendMessage(google::protobuf::Message* message, int command) {
    if (!DravoCommand_IsValid(command)) {
        engine::Log::format("Controller::sendMessage: %d is no envelope command; dropped", command);
        delete message;
        return;
    }
    NetworkController::sharedNetworkController()->sendMessageNew(message, static_cast<DravoCommand>(command));
}

std::string Controller::getTextWithLanguageKey(const char* key) const {
    return LanguageHelper::getInstance()->getString(key);
}

void Controller::postDisconnected() {
    notification(kNewNotify_Disconnected, engine::BoxedString::create(getTextWithLanguageKey(kLostConnectionKey)));
}

void Controller::postConnectionFailed() {
    notification(kNewNotify_HideWaiting, nullptr);
    notification(kNewNotify_ShowError, engine::BoxedString::create(getTextWithLanguageKey(kConnectFailedKey)));
}

void Controller::scheduleFrameUpdate() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                     [this](float dt) { update(dt); });
}

void Controller::eraseScreen(SceneBase* screen) {
    if (broadcastDepth_ == 0) {
        screens_.erase(std::remove(screens_.begin(), screens_.end(), screen), screens_.end());
        return;
    }
    for (SceneBase*& entry : screens_) {
        if (entry == screen) {
            entry = nullptr;
            hasRemovedScreens_ = true;
        }
    }
}

void Controller::compactScreens() {
    if (!hasRemovedScreens_) return;
    screens_.erase(std::remove(screens_.begin(), screens_.end(), nullptr), screens_.end());
    hasRemovedScreens_ = false;
}
