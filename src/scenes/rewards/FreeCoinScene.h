#pragma once

#include "scenes/SceneBase.h"

// Placeholder of the free-coin layer: a screen added over the running screen that leaves the money
// and server-notice codes to the screen beneath, which shows them; the tabs come with the rewards
// work.
class FreeCoinScene : public SceneBase {
public:
    // Autoreleased; null when init fails.
    static FreeCoinScene* create();

    void notification(int code, engine::Ref* payload) override;

private:
    FreeCoinScene() = default;
};
