#pragma once

#include "ui/UIEmptyDialog.h"

class FeedBackModel;
class UISpriteUrl;

// A framed dialog titled "Phản hồi" that shows the feedback's image, fetched from its address, with
// "Có" and "Hủy"; every button just closes it. It reports nothing.
class DialogFeedBack : public UIEmptyDialog {
public:
    static constexpr const char* kDefaultImage = "Event/emptyRect_WhatNews.png";

    // Autoreleased; null when init fails. The model is not kept alive by the dialog.
    static DialogFeedBack* create(FeedBackModel* model);
    using UIEmptyDialog::init;
    bool init(FeedBackModel* model);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

protected:
    DialogFeedBack() = default;

    UISpriteUrl* image = nullptr;
    FeedBackModel* model = nullptr;
};
