#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class OnlineGameModel;

// An online-reward cell: the game, the time needed, the reward picture with a shine sweeping over
// it, the amount, a progress bar of the time reached and, once claimed, a greyed overlay with the
// claimed mark. The model is not owned and outlives the cell. Positioned by its lower left corner.
class UIOnlineGameCell : public engine::ui::Layout {
public:
    static constexpr int kTagClaimedMark = 1;
    static constexpr int kOverlayDepth = 10;
    static constexpr float kBarWidth = 104.0f;
    static constexpr float kShineSeconds = 2.0f;
    static constexpr int kLongestPauseSeconds = 5;

    // Autoreleased; null when the layout fails to initialise.
    static UIOnlineGameCell* create(float width, float height, OnlineGameModel* model);

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, OnlineGameModel* model);

    engine::Scale9Sprite* getProgressFill() const { return fill_; }
    engine::Scale9Sprite* getClaimedOverlay() const { return overlay_; }
    engine::Sprite* getShine() const { return shine_; }

    std::string getTypeName() const override { return "UIOnlineGameCell"; }

protected:
    UIOnlineGameCell() = default;

private:
    void createIconGame();
    void createProgress(float y);
    void createClaimedOverlay();
    // A random whole-second pause, then the shine crosses the picture and starts again.
    void onActionShine();
    void callBackActionShine();

    OnlineGameModel* model_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    engine::Scale9Sprite* fill_ = nullptr;
    engine::Scale9Sprite* overlay_ = nullptr;
    engine::Sprite* shine_ = nullptr;
    engine::Size picture_;
};
