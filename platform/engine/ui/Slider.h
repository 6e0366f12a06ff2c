#pragma once

#include <functional>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A horizontal slider: a bar, a progress bar filling it from the left and a ball. Touch is on from
// the start. Touching the bar moves the ball under the finger: the percent is the finger's place
// along the bar, rounded to a whole percent. Every change of percent by a finger is reported, and so
// are the ball going down, coming up and being cancelled.
class Slider : public Widget {
public:
    enum class EventType { OnPercentageChanged, OnSlideBallDown, OnSlideBallUp, OnSlideBallCancel };
    using SliderCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball, TextureResType type = TextureResType::Local);
    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::Local);
    void loadSlidBallTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const Picture& getBarPicture() const { return bar_; }
    const Picture& getProgressBarPicture() const { return progressBar_; }
    const Picture& getBallNormalPicture() const { return ballNormal_; }
    const Picture& getBallPressedPicture() const { return ballPressed_; }
    const Picture& getBallDisabledPicture() const { return ballDisabled_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_.isScale9Enabled(); }

    // Kept within 0 and the maximum; reports nothing.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(SliderCallback callback) { sliderCallback_ = std::move(callback); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getTypeName() const override { return "Slider"; }
    std::string describe() const override;

protected:
    Slider() = default;
    Size getNaturalSize() const override { return bar_.getNaturalSize(); }
    void onSizeChanged() override;

private:
    void slideTo(const Vec2& worldPoint);
    void fire(EventType type);

    Picture bar_;
    Picture progressBar_;
    Picture ballNormal_;
    Picture ballPressed_;
    Picture ballDisabled_;
    int percent_ = 0;
    int maxPercent_ = 100;
    SliderCallback sliderCallback_;
};

}  // namespace engine::ui
