/*
 * Carries notification codes from a controller to its screens and requests from a controller to
 * the network. A code passes through broadcast(): first the action locks, then the session
 * observer, which may keep it, then the screens. A request passes through requestMessage(), where
 * the subclass's createMessage() wraps the payload, and then sendMessage(), which checks the
 * command. Ownership of the message moves along with each of these calls.
 */
#include "Controller/Controller.h"

#include <memory>

#include "Controller/NotificationCodes.h"
#include "Controller/NotificationListener.h"
#include "Controller/SessionObserver.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/ActionLock.h"
#include "Utils/LanguageHelper.h"
#include "dravo.pb.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
const char* const kLostConnectionKey = "Không có tín hiệu mạng,bấm OK để đăng nhập lại.";
}  // namespace

Controller::Controller() {
    engine::Log::write("Controller::Controller");
    scheduleFrameUpdate();
}

Controller::~Controller() {
    engine::Log::write("Controller::~Controller");
    // The scheduled callback holds a bare pointer to this object, so it has to go before the
    // object does.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Controller::init() {
    scheduleFrameUpdate();
    // Screens registered before init() are dropped and must be added again.
    removeAllNotification();
    return true;
}

void Controller::update(float /*dt*/) {}

google::protobuf::Message* Controller::createMessage(int /*subCommand*/, google::protobuf::Message* payload) {
    // The payload is owned here even when nothing is built; deleting null does nothing.
    delete payload;
    return nullptr;
}

void Controller::addNotification(SceneBase* screen) { screens_.add(screen); }

void Controller::removeNotification(SceneBase* screen) { screens_.remove(screen); }

void Controller::removeAllNotification() { screens_.clear(); }

void Controller::notification(int code, engine::Ref* payload) { broadcast(code, payload, this); }

void Controller::broadcast(int code, engine::Ref* payload, const Controller* waitsPoster) {
    // The locks hear it first, so a screen's handler may send (and lock) again.
    ActionLock::hear(code, waitsPoster);
    SessionObserver* session = SessionObserver::installed();
    // When the observer takes the code, the screens do not hear it and the removal pass below is
    // skipped too.
    if (session != nullptr && session->hear(*this, code, payload)) return;
    // A screen constructed by a handler hears this too; a leaving one builds and starts nothing more.
    screens_.forEach([code, payload](SceneBase* screen) {
        NotificationListener* listener = NotificationListener::of(screen);
        // A leaving screen is passed over but stays listed; only the pass after the loop removes
        // entries.
        if (listener->isLeaving()) {
            engine::Log::format("Controller::notification %d: not handed to a leaving screen", code);
            return;
        }
        listener->notification(code, payload);
    });
    // Runs after the whole round, and also asks the screens that were passed over above.
    screens_.removeIf([](SceneBase* screen) { return NotificationListener::of(screen)->getAllowRemoveNotification(); });
}

std::vector<SceneBase*> Controller::getScreens() const { return screens_.entries(); }

void Controller::requestMessage(int command, int subCommand, google::protobuf::Message* payload) {
    // Built before the ping check so that the payload has an owner on every path; for a ping the
    // wrapped message is simply released on return.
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
    // The number must be a declared DravoCommand before the cast below. A refused message is
    // deleted here, because the caller has already given it up.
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
    // The key is itself the Vietnamese sentence, so changing its wording also changes the lookup.
    notification(kNewNotify_Disconnected, engine::BoxedString::create(getTextWithLanguageKey(kLostConnectionKey)));
}

// The connection every request went out on failed: to the waits it comes from every area.
void Controller::postConnectionFailed() {
    // The waiting sign is taken down before the error is shown. Passing null instead of this
    // controller ends waits that belong to other controllers as well.
    broadcast(kNewNotify_HideWaiting, nullptr, nullptr);
    broadcast(kNewNotify_ShowError, engine::BoxedString::create(getTextWithLanguageKey(kConnectionFailedKey)), nullptr);
}

// Only the waits hear it: to the screens nothing has happened.
void Controller::postAnswerDropped() { ActionLock::hear(kNewNotify_AnswerDropped, this); }

void Controller::scheduleFrameUpdate() {
    // update() is virtual and is looked up on each tick, so a subclass's override runs even though
    // the constructor did the scheduling.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}
