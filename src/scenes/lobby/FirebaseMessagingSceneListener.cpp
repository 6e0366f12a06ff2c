#include "scenes/lobby/FirebaseMessagingSceneListener.h"

#include <string>

#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/Log.h"

void FirebaseMessagingSceneListener::OnMessage(const firebase::PushMessage&) {}

// The token is a secret of the device: it is never logged.
void FirebaseMessagingSceneListener::OnTokenReceived(const char* token) {
    engine::Log::write("FirebaseMessagingSceneListener::OnTokenReceived: a push token arrived");
    // setDeviceToken hands it to the engine's thread itself; a second hop would miss a log-in
    // request built in the next frame.
    NewLoginController::getInstance()->setDeviceToken(token != nullptr ? token : "");
}
