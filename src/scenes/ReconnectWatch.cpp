/*
 * Polls the connection through a scheduler callback and clears ReconnectManager's mark on success,
 * while onWaitingEnded clears it on failure. Whichever comes first also stops the polling.
 */
#include "scenes/ReconnectWatch.h"

#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/ReconnectManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// The scheduler's key for the watch: it belongs to no node.
const char kWatchTarget = 0;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool isConnected() { return NetworkController::sharedNetworkController()->isConnected(); }

}  // namespace

void ReconnectWatch::start() {
    // Keyed by a static address and capturing nothing, the callback depends on no screen's
    // lifetime.
    scheduler()->scheduleUpdate(&kWatchTarget, 0, false, [](float) { check(); });
}

bool ReconnectWatch::isWatching() { return scheduler()->isUpdateScheduled(&kWatchTarget); }

void ReconnectWatch::stop() { scheduler()->unscheduleUpdate(&kWatchTarget); }

void ReconnectWatch::check() {
    ReconnectManager* reconnect = ReconnectManager::gI();
    // The mark was cleared elsewhere, so there is nothing left to watch.
    if (!reconnect->isReconnected()) {
        stop();
        return;
    }
    if (!isConnected()) return;
    engine::Log::write("ReconnectWatch: connected again");
    reconnect->setReconnected(false);
    stop();
}

void ReconnectWatch::onWaitingEnded() {
    ReconnectManager* reconnect = ReconnectManager::gI();
    // With a connection up, the mark is left for check to clear on its next frame.
    if (!reconnect->isReconnected() || isConnected()) return;
    engine::Log::write("ReconnectWatch: the reconnection failed");
    reconnect->setReconnected(false);
    stop();
}
