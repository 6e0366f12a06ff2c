#include "shop/ShopScene.h"

#include "Controller/NotificationCodes.h"

ShopScene* ShopScene::create() {
    auto* shop = new ShopScene();
    if (!shop->init()) {
        shop->release();
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

ShopScene::ShopScene() { sceneType = kSceneShop; }

void ShopScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_ShowError:
        case kNewNotify_DialogUpdateMoney:
        case kNewNotify_ServerMessage:
        case kNewNotify_Player_ActiveAccount:
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}
