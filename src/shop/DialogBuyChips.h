#pragma once

#include <functional>
#include <string>

#include "shop/PackageTileDialog.h"

namespace engine {
class Label;
}  // namespace engine

// The gold packages bought with chips, as a row of tiles under a warning that the chips are
// spent. A tap hands the tile's index to the shop, which confirms and sends the purchase.
class DialogBuyChips : public PackageTileDialog {
public:
    // Autoreleased; null when the layer cannot be initialised.
    static DialogBuyChips* create(PurchaseType type, std::string description, const Packages& packages);

    void onTouchUpInApp(engine::Node* tile) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    engine::Label* getWarning() const { return warning_; }

    // Set by the shop; called with the tapped tile's index.
    std::function<void(int)> callbackItem;

protected:
    bool init(PurchaseType type, const std::string& description, const Packages& packages);
    std::string tileNormalFrame() const override;
    std::string tilePressedFrame() const override;
    void fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) override;

private:
    DialogBuyChips();
    void addWarning();

    engine::Label* warning_ = nullptr;
};
