#include "scenes/lobby/FirebaseMessagingSceneListener.h"

#include <string>

#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

void FirebaseMessagingSceneListener::OnMessage(const firebase::PushMessage&) {}

// The token is a secret of the device: it is never logged.
void FirebaseMessagingSceneListener::OnTokenReceived(const char* token) {
    engine::Log::write("FirebaseMessagingSceneListener::OnTokenReceived: a push token arrived");
    std::string copy = token != nullptr ? token : "";
    engine::Director::getInstance()->getScheduler()->runOnEngineThread(
        [copy]() { NewLoginController::getInstance()->setDeviceToken(copy); });
}
