#pragma once

#include <map>
#include <string>

#include "engine/Color.h"
#include "engine/ui/Control.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace engine::ui {

// A control-style button: a nine-slice background and a title label for each state (normal,
// highlighted, disabled, selected; a state without its own falls back to the normal one), and a
// title colour per state. The background and title are held, not children.
//
// Size: with background adjustment on, the background fits the title plus a margin (at least the
// preferred size); with it off, the background has the preferred size when one is set, else its
// picture's own size. The button is as large as the larger of background and title.
// Zoom on touch down grows the button by a tenth of its scale while it is highlighted.
class ControlButton : public Control {
public:
    static constexpr float ZOOM_FACTOR = 1.1f;
    static constexpr float TITLE_MARGIN_X = 12.0f;
    static constexpr float TITLE_MARGIN_Y = 2.0f;

    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    // A null title gives an empty one.
    static ControlButton* create(Label* title, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool initWithTitleAndBackground(Label* title, Scale9Sprite* background);
    ~ControlButton() override;

    void setBackgroundSpriteForState(Scale9Sprite* background, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    void setTitleLabelForState(Label* title, State state);
    Label* getTitleLabelForState(State state) const;
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackground_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setEnabled(bool enabled) override;

    // What a player sees now.
    Scale9Sprite* getCurrentBackground() const;
    Label* getCurrentTitleLabel() const;
    std::string getCurrentTitle() const;
    Color3B getCurrentTitleColor() const;

    std::string getTypeName() const override { return "ControlButton"; }
    std::string describe() const override;

protected:
    ControlButton() = default;
    void onStateChanged() override;

private:
    void needsLayout();
    void applyZoom();

    std::map<State, Scale9Sprite*> backgrounds_;
    std::map<State, Label*> titleLabels_;
    std::map<State, Color3B> titleColors_;
    Size preferredSize_;
    bool adjustBackground_ = true;
    bool zoomOnTouchDown_ = true;
    bool zoomed_ = false;
    float baseScaleX_ = 1.0f;
    float baseScaleY_ = 1.0f;
};

}  // namespace engine::ui
