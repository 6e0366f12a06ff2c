#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class ImageView;
}  // namespace engine::ui

// What the content panels of the events and free-coin screens share: a rotating load icon until the
// panel is told to show its content, then a content layout that a subclass fills from scratch, and
// a receive-used flag. Positioned by its lower left corner.
class LoadingPanel : public engine::ui::Layout {
public:
    static constexpr const char* kLoadIcon = "Reload.png";
    static constexpr const char* kBackground = "event_background.png";

    virtual bool get_isclickRecevie() const { return isclickRecevie_; }
    virtual void set_isclickRecevie(bool used) { isclickRecevie_ = used; }
    using engine::ui::Layout::init;
    // With a background: the nine-slice picture "event_background.png"; without: a solid colour.
    virtual bool init(const engine::Size& size, bool withBackground);
    // True: the icon stops and hides, the content shows and is emptied; false: the icon shows and
    // turns, the content hides.
    virtual void showContentView(bool show);
    // Shows the content whatever the code.
    virtual void notification(int code, engine::Ref* payload);

    void requestDetailTab(int id, int type);

    engine::ui::ImageView* getLoadIcon() const { return loadIcon_; }
    engine::ui::Layout* getContent() const { return content_; }

    std::string getTypeName() const override { return "LoadingPanel"; }

protected:
    LoadingPanel() = default;

private:
    void turnLoadIcon();

    engine::ui::ImageView* loadIcon_ = nullptr;
    engine::ui::Layout* content_ = nullptr;
    bool isclickRecevie_ = false;
};
