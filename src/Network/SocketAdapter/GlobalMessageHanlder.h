#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Network/SocketAdapter/MessageDelegate.h"
#include "Utils/PassSafeList.h"
#include "engine/Ref.h"

class DravoMessage;

// The hand-over from the host's thread to the engine's: envelopes and connection events are
// queued on the host's thread and delivered once per frame, on the engine's thread, to every
// registered listener in registration order: first every envelope in arrival order, then every
// connection event.
//
// The listener list and the remove-all flag belong to the engine's thread and are not locked.
class GlobalMessageHanlder : public MessageDelegate, public engine::Ref {
public:
    // Delivery runs before the controllers' updates (priority 0) in every frame.
    static constexpr int kDeliveryPriority = -100;

    enum ConnectionEvent { kConnectOK = 0, kConnectionFail = 1, kDisconnected = 2 };

    static GlobalMessageHanlder* shareInstance();
    // Drops the instance, which the program keeps for its whole run, so the next shareInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void AddMessageListener(MessageDelegate* listener);
    // Removes every entry equal to the listener.
    void RemoveMessageListener(MessageDelegate* listener);
    void RemoveAllMessageListener();
    // Empties the list at the end of the next message pass, so log-out can run inside a handler.
    void allowRemoveAll();
    // The registered listeners in delivery order.
    std::vector<MessageDelegate*> getListeners() const;

    // Host's thread: queue an envelope (a DravoMessage, owned from here on) or an event.
    void onMessage(google::protobuf::Message* message) override;
    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;

    // Engine's thread, once per frame: the delivery pass.
    void update(float dt);

private:
    GlobalMessageHanlder();
    ~GlobalMessageHanlder() override;

    void queueEvent(int event);
    void deliverEnvelope(DravoMessage* envelope);
    void deliverEvent(int event);

    std::mutex messageLock_;
    std::vector<std::unique_ptr<DravoMessage>> messageQueue_;
    std::mutex eventLock_;
    std::vector<int> eventQueue_;
    bool removeAllPending_ = false;
    // Listeners may come and go while a delivery walks the list.
    PassSafeList<MessageDelegate> listeners_;

    // Engine's thread only: what one pass has taken out of the queues (kept to reuse capacity).
    std::vector<std::unique_ptr<DravoMessage>> delivering_;
    std::vector<int> deliveringEvents_;
    static GlobalMessageHanlder* s_instance;
};
