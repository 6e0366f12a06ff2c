#pragma once

#include "engine/Sprite.h"

// Placeholder of the Tài Xỉu die: only its start-up sheet loading is here.
class XiNgau : public engine::Sprite {
public:
    static constexpr const char* kDiceSheet = "TaiXiu/tai_xiu.plist";

    // Adds the dice sheet unless it is already loaded.
    static void loadResource();
};
