/*
 * Puts the board, its table and the list's size together in one call, with the list acting as the
 * table's source and delegate. The closing reload calls back into the list, so whatever its
 * callbacks read has to be set before that.
 */
#include "scenes/social/TopListBoard.h"

#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kExtraHeight = 10.0f;
constexpr int kRowsPerBoard = 5;

}  // namespace

UIEditTableView* TopListBoard::build(engine::Layer* list, engine::ui::TableViewDataSource* source,
                                     engine::ui::TableViewDelegate* delegate, float& rowHeight) {
    engine::Scale9Sprite* board = engine::Scale9Sprite::createWithSpriteFrameName("mainboard.png");
    const engine::Size size(board->getContentSize().width, board->getContentSize().height + kExtraHeight);
    board->setPreferredSize(size);
    board->setPosition(size.width / 2, size.height / 2);
    list->addChild(board);
    // Goes out through the reference before the reload asks for cell sizes. A frame 490 high gives
    // a board of 500 and rows of 100, while the table stays 490 high.
    rowHeight = size.height / kRowsPerBoard;

    UIEditTableView* table = UIEditTableView::create(source, engine::Size(size.width, size.height - kExtraHeight));
    table->setDirection(engine::ui::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    table->setDelegate(delegate);
    table->setPosition(0.0f, 0.0f);
    board->addChild(table);

    list->setContentSize(size);
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    table->reloadData();
    return table;
}
