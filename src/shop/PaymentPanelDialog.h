#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "ui/NewUIGirdViewCell.h"

namespace engine {
class Label;
namespace ui {
class ControlButton;
class EditBox;
class ListView;
}  // namespace ui
}  // namespace engine

class UIDropDownList;

// What the shop's payment panels share (scratch card, mobile money, cash-out): a frame with a
// separator down its middle, bold labels converted for Khmer, entry boxes, a drop-down button with
// its list, a blue send button and a price list. Every button press plays the tap sound; the send
// button has tag 0 and the drop-down button tag 1. Positioned by its centre; its size is the
// frame's. The edit-box callbacks do nothing.
class PaymentPanelDialog : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kTagSendButton = 0;
    static constexpr int kTagDropDownButton = 1;
    static constexpr int kTagCaption = 3;
    static constexpr int kMaxEntryLength = 25;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    // The buttons' handler: the tap sound, then tag 0 sends and tag 1 opens the drop-down list.
    void onTouchUp(engine::Ref* sender, engine::ui::Control::EventType event);
    virtual void eventNapBtn() = 0;
    // Opens the list under the drop-down button (made on the first call).
    void createDropDownProvider(const engine::Vec2& position);

    engine::Node* getFrame() const { return frame_; }
    engine::ui::ControlButton* getDropDownButton() const { return dropDownButton_; }
    UIDropDownList* getDropDownList() const { return dropDownList_; }
    engine::ui::ListView* getPriceList() const { return priceList_; }

protected:
    PaymentPanelDialog() = default;

    // Adds the frame and its separator and takes the frame's size.
    void setFrame(engine::Node* frame);
    // A bold label of the current language (white unless coloured), converted for Khmer.
    engine::Label* createBoldLabel(const std::string& text, float size,
                                   const engine::Color4B& colour = engine::Color4B::WHITE) const;
    // Adds `label` to the frame with its left edge at x (or its right edge, for alignRight).
    void addLabelAt(engine::Label* label, float x, float y, bool alignRight = false, int zOrder = 0);
    // An entry box of the panels, on the frame.
    engine::ui::EditBox* createEntryBox();
    // The drop-down button, on the frame (see its use in the subclasses).
    engine::ui::ControlButton* createDropDownButton(int tag, bool withArrow, const std::string& normal,
                                                    const std::string& highlighted, const std::string& text,
                                                    int captionTag, bool enabled);
    // The blue send button with its caption; the caller places and adds it.
    engine::ui::ControlButton* createSendButton(const std::string& caption, const engine::Size& size);
    // A vertical list with touch and bounce, on the frame at depth 100.
    engine::ui::ListView* createPriceList(const engine::Size& size);
    // A row of the drop-down list: its caption (centred, or at the left for leftCaption), a
    // separator unless it is the last row, and a "+p%" badge for a non-zero promotion.
    NewUIGirdViewCell* createDropDownCell(const std::string& caption, bool leftCaption, bool isLast,
                                          int promotion) const;

    // The drop-down list's rows and its choice; a panel without a drop-down has neither.
    virtual engine::RefVector<NewUIGirdViewCell> createProviderDropdownList();
    virtual void onTouchUpContent(int index);
    // Shows a choice on the drop-down button.
    void setDropDownCaption(const std::string& text);

    // Layout offsets: the entry column's right edge lies insetA + insetB left of the frame's
    // right edge.
    int insetA = 0;
    int insetB = 0;

private:
    engine::Node* frame_ = nullptr;
    engine::ui::ControlButton* dropDownButton_ = nullptr;
    UIDropDownList* dropDownList_ = nullptr;
    engine::ui::ListView* priceList_ = nullptr;
};
