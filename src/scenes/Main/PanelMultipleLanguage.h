#pragma once

#include <functional>

#include "engine/RefVector.h"
#include "engine/ui/Layout.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
}  // namespace engine

class ItemLanguageObj;
class UIItemLanguage;

// The language picker the settings panel drops from its language row: Khmer, English and Tiếng
// Việt, the current one marked. A touch that ends on a row marks it, stores its language under
// "index_focus_language", runs the owner's reload and closes the list; a cancelled touch changes
// nothing. A touch outside the open list only closes it. The closed picker stays, hidden.
class PanelMultipleLanguage : public engine::ui::Layout {
public:
    static constexpr int kTagClipping = 1010;
    static constexpr float kShowSeconds = 0.15f;

    static PanelMultipleLanguage* create(float rowWidth, float rowHeight, bool opensDownwards);

    virtual std::function<void()> getOnReload() const { return onReload_; }
    virtual void setOnReload(std::function<void()> callback) { onReload_ = std::move(callback); }

    void show();
    void dismiss();
    void onTouchItemLanguage(engine::Ref* row, engine::ui::Widget::TouchEventType type);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getCurrentLanguage() const { return currentLanguage_; }
    bool isOpensDownwards() const { return opensDownwards_; }
    engine::LayerColor* getListLayer() const { return listLayer_; }
    engine::EventListenerTouchOneByOne* getPickerListener() const { return touchListener_; }

    std::string getTypeName() const override { return "PanelMultipleLanguage"; }

private:
    PanelMultipleLanguage() = default;
    using engine::ui::Layout::init;
    bool init(float rowWidth, float rowHeight, bool opensDownwards);
    void buildList();
    UIItemLanguage* rowOfLanguage(int language) const;

    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::LayerColor* listLayer_ = nullptr;
    engine::RefVector<ItemLanguageObj> items_;
    float rowWidth_ = 0.0f;
    float rowHeight_ = 0.0f;
    int currentLanguage_ = 2;
    bool opensDownwards_ = false;
    std::function<void()> onReload_;
};
