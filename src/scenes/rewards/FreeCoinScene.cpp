#include "scenes/rewards/FreeCoinScene.h"

#include "Controller/NotificationCodes.h"

FreeCoinScene* FreeCoinScene::create() {
    auto* layer = new FreeCoinScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void FreeCoinScene::notification(int code, engine::Ref* payload) {
    if (code == kNewNotify_DialogUpdateMoney || code == kNewNotify_ServerMessage) return;
    SceneBase::notification(code, payload);
}
