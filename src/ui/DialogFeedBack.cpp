/*
 * Fits a UIEmptyDialog frame around the feedback image and replaces the base's title, Yes text and
 * button places. The image is made before the base init because sizeDialog, filled in before that
 * call, depends on its height. A button event goes to the base handler first, then closes the
 * dialog.
 */
#include "ui/DialogFeedBack.h"

#include <string>

#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"
#include "ui/FeedBackModel.h"
#include "ui/UISpriteUrl.h"

namespace {
constexpr const char* kTitle = "Phản hồi";
constexpr const char* kTitleFont = "fonts/Roboto_Title.fnt";
constexpr float kWidth = 750.0f;
}  // namespace

DialogFeedBack* DialogFeedBack::create(FeedBackModel* model) {
    auto* dialog = new DialogFeedBack();
    return engine::finishCreate(dialog, dialog->init(model));
}

bool DialogFeedBack::init(FeedBackModel* feedback) {
    model = feedback;
    const std::string url = model ? model->getImageUrl() : std::string();
    image = UISpriteUrl::create(url.c_str(), kDefaultImage);
    if (!image) engine::Log::write("DialogFeedBack::init: default image missing, the dialog shows none");
    const float imageHeight = image ? image->getContentSize().height : 0.0f;

    // An image 200 high gives 334: 70 below it for the buttons and 64 above for the title. Without
    // an image the height is 134.
    sizeDialog = engine::Size(kWidth, imageHeight + 64.0f + 70.0f);
    if (!UIEmptyDialog::init(kTitle)) return false;

    // Hidden rather than removed, since the bitmap-font title takes over its position.
    lbTitle->setVisible(false);
    engine::Label* title = engine::Label::createWithBMFont(kTitleFont, kTitle);
    title->setPosition(lbTitle->getPosition());
    bgDialog->addChild(title, 100);

    const engine::Size yes = btnYes->getContentSize();
    // Both buttons use the Yes width and keep 30 from the centre: at 200 wide their centres are
    // 505 and 245, with a gap of 60.
    btnYes->setPosition(kWidth / 2.0f + yes.width / 2.0f + 30.0f, yes.height / 2.0f + 10.0f);
    yesTitle->setString("Có");
    btnCancle->setPosition(kWidth / 2.0f - yes.width / 2.0f - 30.0f, yes.height / 2.0f + 10.0f);

    if (image) {
        image->setPosition(kWidth / 2.0f, imageHeight / 2.0f + 70.0f);
        bgDialog->addChild(image, 101);
    }
    return true;
}

void DialogFeedBack::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    autoRemove();
    DialogFrameSupport::playTapSound();
}
