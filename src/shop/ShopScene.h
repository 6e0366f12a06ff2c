#pragma once

#include "scenes/SceneBase.h"

// Placeholder of the shop: a screen of the shop kind used as a layer over the running screen. It
// leaves the error, money, server-notice and activation codes to the screen beneath, which shows
// them; the packages and payments come with the shop work.
class ShopScene : public SceneBase {
public:
    // Autoreleased; null when init fails.
    static ShopScene* create();

    void notification(int code, engine::Ref* payload) override;

private:
    ShopScene();
};
