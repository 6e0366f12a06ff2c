#pragma once

#include <algorithm>
#include <vector>

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "DialogsTestScene.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "support/ClientHarness.h"

// The dialog screen with a connected client whose player controller hears the server, for
// dialogs that the player controller's answers drive.
class PlayerDialogsTestScene : public DialogsTestScene {
protected:
    void SetUp() override {
        DialogsTestScene::SetUp();
        client.connect();
        NewPlayerController* player = NewPlayerController::getInstance();
        const std::vector<MessageDelegate*> listeners = GlobalMessageHanlder::shareInstance()->getListeners();
        if (std::find(listeners.begin(), listeners.end(), player) == listeners.end()) {
            GlobalService::AddMessageListener(player);
        }
    }

    ClientHarness client;
};
