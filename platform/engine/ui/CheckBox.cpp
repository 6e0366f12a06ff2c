/*
 * Keeps a checked flag that flips when a touch ends on the box and reports the new state to one
 * callback. Five pictures are loaded together and all take the widget's content size, which comes
 * from the background when the box adapts.
 */
#include "engine/ui/CheckBox.h"

#include "engine/Create.h"

namespace engine::ui {

CheckBox* CheckBox::create() { return create("", "", "", "", ""); }

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    // The short form leaves the selected background and both disabled pictures without a name.
    return create(background, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    auto* box = new CheckBox();
    if (!engine::finishCreate(box, box->init())) return nullptr;
    box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    background_.load(background, type);
    backgroundSelected_.load(backgroundSelected, type);
    cross_.load(cross, type);
    backgroundDisabled_.load(backgroundDisabled, type);
    crossDisabled_.load(crossDisabled, type);
    // Done once after the loads, since the natural size is read from the background picture.
    updateContentSize();
}

void CheckBox::onSizeChanged() {
    for (Picture* picture : {&background_, &backgroundSelected_, &cross_, &backgroundDisabled_, &crossDisabled_}) {
        picture->setSize(getContentSize());
    }
}

void CheckBox::dispatchTouchEvent(TouchEventType type) {
    // The callback may drop the last outside reference to the box; this one keeps it alive until
    // the release below.
    retain();
    Widget::dispatchTouchEvent(type);
    if (type == TouchEventType::Ended) {
        // Flipped after the base class has handled the touch but before the callback, so
        // isSelected() called there agrees with the reported event.
        selected_ = !selected_;
        // Calling a copy lets the callback install another listener without destroying the
        // function that is running.
        CheckBoxCallback callback = checkBoxCallback_;
        if (callback) {
            callback(this, selected_ ? EventType::Selected : EventType::Unselected);
        }
    }
    release();
}

std::string CheckBox::describe() const { return std::string(selected_ ? "checked" : "unchecked") + describeState(); }

}  // namespace engine::ui
