#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

// One row of the language picker: the language's name centred on the row, marked by a yellow
// background and black text while it is the current language.
class UIItemLanguage : public engine::ui::Layout {
public:
    static UIItemLanguage* create(int index, std::string name, float width, float height, bool focus);

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual std::string getTextTypeLanguage() const { return textTypeLanguage_; }
    virtual void setTextTypeLanguage(std::string name) { textTypeLanguage_ = std::move(name); }
    virtual bool getIsFocus() const { return isFocus_; }
    virtual void setIsFocus(bool focus) { isFocus_ = focus; }

    void setFocus(bool focus);
    engine::ui::Text* getLabel() const { return label_; }

    std::string getTypeName() const override { return "UIItemLanguage"; }

private:
    UIItemLanguage() = default;
    using engine::ui::Layout::init;
    bool init(int index, std::string name, float width, float height);

    int index_ = 0;
    std::string textTypeLanguage_;
    bool isFocus_ = false;
    float width_ = 0.0f;
    float height_ = 0.0f;
    engine::ui::Text* label_ = nullptr;
};
