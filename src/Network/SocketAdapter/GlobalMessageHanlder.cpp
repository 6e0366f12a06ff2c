#include "Network/SocketAdapter/GlobalMessageHanlder.h"

#include <typeinfo>

#include "Network/SocketAdapter/AreaTable.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

GlobalMessageHanlder* GlobalMessageHanlder::s_instance = nullptr;

GlobalMessageHanlder* GlobalMessageHanlder::shareInstance() {
    // Created on the engine's thread by the first controller that registers.
    if (s_instance == nullptr) s_instance = new GlobalMessageHanlder();
    return s_instance;
}

void GlobalMessageHanlder::destroyInstance() {
    GlobalMessageHanlder* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

GlobalMessageHanlder::GlobalMessageHanlder() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, kDeliveryPriority, false,
                                                                    [this](float dt) { update(dt); });
}

GlobalMessageHanlder::~GlobalMessageHanlder() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void GlobalMessageHanlder::AddMessageListener(MessageDelegate* listener) { listeners_.add(listener); }

void GlobalMessageHanlder::RemoveMessageListener(MessageDelegate* listener) { listeners_.remove(listener); }

void GlobalMessageHanlder::RemoveAllMessageListener() {
    listeners_.clear();
    removeAllPending_ = false;
}

void GlobalMessageHanlder::allowRemoveAll() { removeAllPending_ = true; }

std::vector<MessageDelegate*> GlobalMessageHanlder::getListeners() const { return listeners_.entries(); }

void GlobalMessageHanlder::onMessage(google::protobuf::Message* message) {
    if (message == nullptr) return;
    if (typeid(*message) != typeid(DravoMessage)) {
        engine::Log::format("GlobalMessageHanlder::onMessage: %s is not an envelope; dropped",
                            message->GetDescriptor()->full_name().c_str());
        delete message;
        return;
    }
    std::unique_ptr<DravoMessage> envelope(static_cast<DravoMessage*>(message));
    std::lock_guard<std::mutex> lock(messageLock_);
    messageQueue_.push_back(std::move(envelope));
}

void GlobalMessageHanlder::onConnectOK() { queueEvent(kConnectOK); }

void GlobalMessageHanlder::onConnectionFail() { queueEvent(kConnectionFail); }

void GlobalMessageHanlder::onDisconnected() { queueEvent(kDisconnected); }

void GlobalMessageHanlder::queueEvent(int event) {
    std::lock_guard<std::mutex> lock(eventLock_);
    eventQueue_.push_back(event);
}

void GlobalMessageHanlder::update(float /*dt*/) {
    // Both queues are moved out under their own lock and delivered without holding it, so the
    // host's thread never waits for the handlers. The events are taken first: an envelope that
    // arrived before an event is then always in this pass too, and every envelope of a pass is
    // delivered before its events. What arrives later waits for the next frame.
    {
        std::lock_guard<std::mutex> lock(eventLock_);
        deliveringEvents_.swap(eventQueue_);
    }
    {
        std::lock_guard<std::mutex> lock(messageLock_);
        delivering_.swap(messageQueue_);
    }
    for (std::unique_ptr<DravoMessage>& envelope : delivering_) deliverEnvelope(envelope.get());
    NetworkController::sharedNetworkController()->recycle(delivering_);
    delivering_.clear();
    if (removeAllPending_) {
        listeners_.clear();
        removeAllPending_ = false;
    }
    for (int event : deliveringEvents_) deliverEvent(event);
    deliveringEvents_.clear();
}

void GlobalMessageHanlder::deliverEnvelope(DravoMessage* envelope) {
    const AreaTable::Area* area = AreaTable::shared().forMsgType(envelope->msgtype());
    if (area == nullptr) {
        // No handler serves the msgType, so only a delegate that is not a MessageHandler hears it.
        listeners_.forEach([envelope](MessageDelegate* listener) {
            if (!listener->isMessageHandler()) listener->onMessage(envelope);
        });
        return;
    }
    // An area message that is absent is never made up (see MessageHandler::lacksAreaMessage).
    if (!area->has(*envelope)) {
        engine::Log::format("GlobalMessageHanlder: envelope of type %d without its area message; dropped",
                            static_cast<int>(envelope->msgtype()));
        return;
    }
    area->offer(*envelope, listeners_);
}

void GlobalMessageHanlder::deliverEvent(int event) {
    switch (event) {
        case kConnectOK:
            listeners_.forEach([](MessageDelegate* listener) { listener->onConnectOK(); });
            break;
        case kConnectionFail:
            listeners_.forEach([](MessageDelegate* listener) { listener->onConnectionFail(); });
            break;
        case kDisconnected:
            listeners_.forEach([](MessageDelegate* listener) { listener->onDisconnected(); });
            break;
        default:
            break;
    }
}
