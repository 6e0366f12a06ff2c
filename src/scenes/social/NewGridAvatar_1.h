#pragma once

#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class NewConfirmSelectAvatarDelegate;
class NewUIGridView;
class UIEditTableView;

// The scrolling grid of the server's free avatars, five to a row from the top; a tapped avatar's
// link goes to the delegate.
class NewGridAvatar_1 : public engine::Layer,
                        public engine::ui::TableViewDataSource,
                        public engine::ui::TableViewDelegate {
public:
    static constexpr int kTagGrid = 10;
    static constexpr int kColumns = 5;
    static constexpr const char* kCellImage = "Info/free_avatar_transparent.png";

    // Autoreleased; null when init fails.
    static NewGridAvatar_1* create(float width, float height);
    ~NewGridAvatar_1() override;

    bool init(float width, float height);
    void setDelegate(NewConfirmSelectAvatarDelegate* delegate) { delegate_ = delegate; }
    NewUIGridView* createListAvatar();
    void onTouchButtonAvatar(engine::Node* cell);

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }

    std::string getTypeName() const override { return "NewGridAvatar_1"; }

protected:
    NewGridAvatar_1() = default;

private:
    using engine::Layer::init;
    void retainGrid(NewUIGridView* grid);

    UIEditTableView* tableView_ = nullptr;
    // Held until the table's row takes it.
    engine::RefPtr<NewUIGridView> grid_;
    engine::Size gridSize_;
    NewConfirmSelectAvatarDelegate* delegate_ = nullptr;
};
