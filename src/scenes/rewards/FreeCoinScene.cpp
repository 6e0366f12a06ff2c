#include "scenes/rewards/FreeCoinScene.h"

#include "Controller/NotificationCodes.h"
#include "engine/Create.h"

FreeCoinScene* FreeCoinScene::create() {
    auto* layer = new FreeCoinScene();
    return engine::finishCreate(layer, layer->init());
}

void FreeCoinScene::notification(int code, engine::Ref* payload) {
    if (code == kNewNotify_DialogUpdateMoney || code == kNewNotify_ServerMessage) return;
    SceneBase::notification(code, payload);
}
