#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"

// A piece of feedback the feedback pop-ups show: a text (PopupFeedBack) and an image address
// (DialogFeedBack).
class FeedBackModel : public engine::Ref {
public:
    // Autoreleased.
    static FeedBackModel* create(std::string content, std::string imageUrl);

    virtual std::string getContent() const { return content_; }
    virtual std::string getImageUrl() const { return imageUrl_; }
    virtual void setContent(std::string content) { content_ = std::move(content); }
    virtual void setImageUrl(std::string url) { imageUrl_ = std::move(url); }

protected:
    FeedBackModel() = default;

private:
    std::string content_;
    std::string imageUrl_;
};
