#pragma once

#include "engine/Sprite.h"

// Placeholder: only the start-up loading of the flying Tài Xỉu coins is here (no pools, no flight).
class AnimatedCoin : public engine::Sprite {
public:
    static constexpr const char* kCoinSheet = "LuckyWheel/LuckyWheel_small.plist";

    // Once per process: adds the coin sheet; later calls do nothing.
    static void loadResource();
    static bool isLoaded() { return isload; }

private:
    static bool isload;
};
