#pragma once

#include <string>

#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "payment.pb.h"

namespace engine {
class Sprite;
}  // namespace engine

class NewUIGirdViewCell;
class NewUIGridView;
class UIEditTableView;

// What the shop's package dialogs share: a frame with an optional note above it and a horizontal
// table whose only cell holds one row of package tiles, each with its price picture by position
// and a promotion badge. A row of exactly four tiles is centred in the visible width. Positioned
// by its centre; its size is the frame's. A subclass names the tile frames, fills each tile and
// answers a tap on one.
class PackageTileDialog : public engine::Layer,
                          public engine::ui::TableViewDataSource,
                          public engine::ui::TableViewDelegate {
public:
    using Packages = engine::RefVector<PackageInfoObj>;

    ~PackageTileDialog() override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::ui::TableView* table) override;

    // The price picture of a tile position.
    static std::string getFileNameWithIndex(int index);
    // Called by the grid when a touch ends on a tile (the tile's tag is its index).
    virtual void onTouchUpInApp(engine::Node* tile) = 0;

    PurchaseType getPurchaseType() const { return purchaseType_; }
    const Packages& getPackages() const { return packages_; }
    engine::Sprite* getFrame() const { return frame_; }
    UIEditTableView* getTableView() const { return table_; }
    NewUIGridView* getGrid() const { return grid_; }

protected:
    PackageTileDialog() = default;
    bool init(PurchaseType type, const std::string& description, const Packages& packages);
    using engine::Layer::init;

    virtual std::string tileNormalFrame() const = 0;
    virtual std::string tilePressedFrame() const = 0;
    // Fills the tile of package `index`, already placed in the grid.
    virtual void fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) = 0;
    // The badge of a non-zero promotion: 101 "KM", 102 "HOT", otherwise "+p%".
    void addPromotionBadge(NewUIGirdViewCell* tile, int promotion, bool convertForKhmer);
    // The visible width in the dialog's own points (it is scaled by the height ratio).
    static float visibleWidthUnscaled();

private:
    void createPanel(const std::string& description);
    void createListInApp();

    PurchaseType purchaseType_ = static_cast<PurchaseType>(0);
    Packages packages_;
    engine::Sprite* frame_ = nullptr;
    UIEditTableView* table_ = nullptr;
    NewUIGridView* grid_ = nullptr;
    // The grid waits here, with a reference of the dialog's, until the table's cell takes it.
    bool holdsGrid_ = false;
};
