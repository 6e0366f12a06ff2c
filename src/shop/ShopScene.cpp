#include "shop/ShopScene.h"

#include "Controller/NotificationCodes.h"
#include "engine/Create.h"

ShopScene* ShopScene::create() {
    auto* shop = new ShopScene();
    return engine::finishCreate(shop, shop->init());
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
