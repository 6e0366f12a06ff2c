/*
 * Declares a two-state widget that joins five pictures, a checked flag and one callback. Taps
 * arrive through dispatchTouchEvent(), which changes the flag and reports it, while code changes
 * the flag directly and silently. init() has to succeed before pictures are loaded, and the create
 * functions keep that order.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A box that a tap (a touch released over it) checks or unchecks; each change by a tap is
// reported. Touch is on from the start. Its size is the background picture's.
class CheckBox : public Widget {
public:
    enum class EventType { Selected, Unselected };
    using CheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::Local);
    // The full form names a picture for each role; mind the order, with the cross standing between
    // the two enabled and the two disabled names.
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::Local);
    bool init() override;

    // Replaces all five pictures in one call, so a name left empty is passed on as empty rather
    // than keeping the earlier picture.
    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::Local);
    const Picture& getBackgroundPicture() const { return background_; }
    const Picture& getCrossPicture() const { return cross_; }

    // Reports nothing.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    // There is room for one listener: a new one replaces the last, and an empty function turns
    // reporting off.
    void addEventListener(CheckBoxCallback callback) { checkBoxCallback_ = std::move(callback); }

    std::string getTypeName() const override { return "CheckBox"; }
    std::string describe() const override;

protected:
    CheckBox() = default;
    // Only the plain background counts; a larger cross or selected background does not enlarge the
    // box.
    Size getNaturalSize() const override { return background_.getNaturalSize(); }
    void onSizeChanged() override;
    void dispatchTouchEvent(TouchEventType type) override;

private:
    Picture background_;
    Picture backgroundSelected_;
    Picture cross_;
    Picture backgroundDisabled_;
    Picture crossDisabled_;
    // Starts unchecked, and loading pictures leaves it as it is.
    bool selected_ = false;
    CheckBoxCallback checkBoxCallback_;
};

}  // namespace engine::ui
