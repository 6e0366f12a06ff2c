#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "minigames/taixiu/Settleable.h"

// One die: it tumbles through a strip of frames, ever slower, and then shows the rolled face. The
// three dice of a roll are staggered by a counter shared by the process: the first die made in a
// roll tumbles slowest and lands last.
class XiNgau : public engine::Sprite, public Settleable {
public:
    static constexpr const char* kDiceSheet = "TaiXiu/tai_xiu.plist";
    static constexpr int kShakeFrames = 12;
    static constexpr int kFaces = 6;
    // The shortest wait before a face shows.
    static constexpr float kMinShowDelay = 0.5f;

    // Adds the dice sheet unless it is already loaded.
    static void loadResource();
    // The next die thrown starts the stagger again, as the first one of a run does.
    static void resetStagger();
    // A die (autoreleased) rolling for about `duration` seconds to `value`; null when it cannot be made.
    static XiNgau* createXiNgauAtPos(float duration, const engine::Vec2& position, int value,
                                     const std::function<void()>& callback);

    virtual bool init(float duration, const engine::Vec2& position, int value, const std::function<void()>& callback);
    using engine::Sprite::init;
    void callBackAnimate(float dt);
    void callBackShowResult(float dt);
    // A die still tumbling shows its face at once.
    bool settle() override;
    void setDoneCallback(const std::function<void()>& callback) { doneCallback = callback; }

    float getShowDelay() const { return showDelay; }
    float getSpeed() const { return speed; }
    int getFaceIndex() const { return faceIndex; }
    bool getShowResult() const { return showResult; }
    const engine::Vec2& getStartPosition() const { return position; }

    std::string getTypeName() const override { return "XiNgau"; }

private:
    XiNgau() = default;

    static int staggerCounter;

    void takeStagger(float duration);
    void showFace();

    bool showResult = false;
    bool hasLanded = false;
    std::vector<std::string> shakeFrames;
    std::vector<std::string> faceFrames;
    int frameIndex = 0;
    int faceIndex = 0;
    float showDelay = 0.0f;
    float speed = 50.0f;
    float elapsed = 0.0f;
    float frameInterval = 0.0f;
    engine::Vec2 position;
    std::function<void()> doneCallback;
};
