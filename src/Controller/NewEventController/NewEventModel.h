#pragma once

#include <string>

#include "engine/Ref.h"

// The kind of an event model's button; no value is given a meaning.
using TypeEventButton = int;

// An event as a title, picture, link and button; kept for the events area, though nothing makes
// one yet.
class NewEventModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static NewEventModel* create(const std::string& title, const std::string& image, const std::string& url,
                                 TypeEventButton typeEventButton, const std::string& buttonText);

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual std::string getImage() const { return image_; }
    virtual void setImage(const std::string& image) { image_ = image; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& url) { url_ = url; }
    virtual TypeEventButton getTypeEventButton() const { return typeEventButton_; }
    virtual void setTypeEventButton(TypeEventButton type) { typeEventButton_ = type; }
    virtual std::string getButtonText() const { return buttonText_; }
    virtual void setButtonText(const std::string& text) { buttonText_ = text; }

private:
    NewEventModel() = default;

    std::string title_;
    std::string image_;
    std::string url_;
    TypeEventButton typeEventButton_ = 0;
    std::string buttonText_;
};
