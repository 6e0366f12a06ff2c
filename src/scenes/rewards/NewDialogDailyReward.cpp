/*
 * Shows the daily reward schedule as a row of cells in the standard dialog. init lets the base set
 * itself up and then restyles the OK button, while createBody_UI turns the log-in controller's
 * record into cells, sizes the body from the first one and finally hands over to the base.
 */
#include "scenes/rewards/NewDialogDailyReward.h"

#include <vector>

#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "engine/BoxedInt.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "scenes/rewards/UIDailyRewardItem.h"
#include "ui/Dialog_res.h"

NewDialogDailyReward* NewDialogDailyReward::create(std::string title) {
    auto* dialog = new NewDialogDailyReward();
    if (!dialog->init(std::move(title))) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool NewDialogDailyReward::init(std::string title) {
    if (!BaseDialog::init(std::move(title))) return false;
    using TextureResType = engine::ui::Widget::TextureResType;
    // This call comes before the texture changes because they work on buttonOk.
    setup_OK_Button(LanguageHelper::getInstance()->getString("Nhận"));
    buttonOk->loadTextureNormal(TexturePacker::Dialog_res::bg_btn_no_normal, TextureResType::Plist);
    buttonOk->loadTexturePressed(TexturePacker::Dialog_res::bg_btn_no_press, TextureResType::Plist);
    return true;
}

void NewDialogDailyReward::createBody_UI() {
    const DailyRewardInfoObj* reward = NewLoginController::getInstance()->getDailyRewardInfoObj();
    std::vector<UIDailyRewardItem*> cells;
    if (reward != nullptr) {
        const engine::RefVector<engine::BoxedInt> amounts = reward->getListMoneyReward();
        const int today = reward->getIndex();
        for (size_t i = 0; i < amounts.size(); ++i) {
            const int index = static_cast<int>(i);
            UIDailyRewardItem* cell =
                UIDailyRewardItem::create(index, static_cast<long long>(amounts.at(i)->getValue()), index == today);
            // A cell that cannot be created is skipped and the later ones close the gap; each
            // keeps its schedule index, so today's highlight stays on the right day.
            if (cell != nullptr) cells.push_back(cell);
        }
    }
    // With no record or no cells the size is zero, yet an empty body is still created and added
    // before the base runs.
    const engine::Size cell = cells.empty() ? engine::Size::ZERO : cells.front()->getContentSize();
    body = engine::ui::Layout::create();
    body->setContentSize(engine::Size(static_cast<float>(cells.size() + 1) * cell.width, cell.height * 9.0f / 8.0f));
    frame->addChild(body);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells are 17/16 of a width apart, which leaves a gap of 1/16. With seven cells 160 wide,
        // the body is 1280 wide and the cells start at 50, 220 and so on to 1070; the last ends at
        // 1230, leaving 50 on both sides.
        const float x = static_cast<float>(i) * cell.width * 17.0f / 16.0f + cell.width * 5.0f / 16.0f;
        cells[i]->setPosition(engine::Vec2(x, cell.height / 16.0f));
        body->addChild(cells[i]);
    }
    BaseDialog::createBody_UI();
}
