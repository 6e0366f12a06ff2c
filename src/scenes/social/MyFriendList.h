#pragma once

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "scenes/social/MyFrienCellDelegate.h"

class ListViewDelegate;
class UIEditTableView;

// The friend screen's scrolling table: one MyFriendCell per friend, in the order given. The rows'
// background buttons take the taps; the layer passes the tapped row on to its list-view delegate.
class MyFriendList : public engine::Layer,
                     public engine::ui::TableViewDataSource,
                     public engine::ui::TableViewDelegate,
                     public MyFrienCellDelegate {
public:
    static MyFriendList* create();

    bool init() override;
    void setListViewDelegate(ListViewDelegate* delegate) { listViewDelegate_ = delegate; }
    // The entries are shared with the caller's list.
    virtual void setListFriendObj(const engine::RefVector<FriendInfoObj>& list) { friends_ = list; }
    virtual engine::RefVector<FriendInfoObj> getListFriendObj() const { return friends_; }
    // An index outside the list removes nothing.
    void removeItem(int index);
    void reloadData();

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void afterTouchFriendCell(engine::Node* sender) override;

    UIEditTableView* getTableView() const { return tableView_; }

    std::string getTypeName() const override { return "MyFriendList"; }

protected:
    MyFriendList() = default;

private:
    engine::RefVector<FriendInfoObj> friends_;
    ListViewDelegate* listViewDelegate_ = nullptr;
    UIEditTableView* tableView_ = nullptr;
};
