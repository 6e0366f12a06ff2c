#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class NewUIGirdViewCell;

// Lays NewUIGirdViewCell cells out in rows and columns (cell 0 at the top left, left to right, then
// downwards) and reports the cell the player tapped. A grid usually sits in a scrolling container,
// so it decides by itself what a tap is: a touch that travelled more than 20 points in either axis
// is a drag and selects nothing, and a tapped cell must lie in the part of the grid the container
// shows (ViewSize), judged by how far the parent has moved since the first touch. Neither the
// grid's listener nor the cells' swallow. The grid is positioned by its centre.
class NewUIGridView : public engine::Layer {
public:
    static constexpr float kTapTravel = 20.0f;

    static NewUIGridView* create(const engine::Size& viewSize, int totalCells, int columns, int spaceX, int spaceY,
                                 bool topToDown);
    using engine::Layer::init;
    bool init(const engine::Size& viewSize, int totalCells, int columns, int spaceX, int spaceY, bool topToDown);
    // Starts over for a new list, keeping the touch listener; removes every cell.
    void resetInfo(const engine::Size& viewSize, int totalCells, int columns, int spaceX, int spaceY, bool topToDown);

    virtual int getStartX() const { return startX_; }
    virtual void setStartX(int x) { startX_ = x; }
    virtual int getStartY() const { return startY_; }
    virtual void setStartY(int y) { startY_ = y; }
    virtual const engine::Size& getViewSize() const { return viewSize_; }
    virtual void setViewSize(const engine::Size& size) { viewSize_ = size; }
    virtual bool getTopToDown() const { return topToDown_; }
    virtual void setTopToDown(bool topToDown) { topToDown_ = topToDown; }
    virtual int getNumberCell() const { return numberCell_; }
    virtual void setNumberCell(int count) { numberCell_ = count; }
    virtual bool getHasBigCell() const { return hasBigCell_; }
    virtual void setHasBigCell(bool has) { hasBigCell_ = has; }

    // Places the next cell (index and tag = NumberCell). Refused on a grid made for zero cells.
    void addCell(NewUIGirdViewCell* cell);
    // StartX := x and every cell moves right by it (the value, not the change).
    void updateStartX(float x);
    void setTouchEventEnable(bool enable);

    void onTouchBeganCell(int tag);
    void onTouchEndCell(int tag);
    void unHighlightIndexCell();
    // Whether the cell lies in the part of the grid that the container shows.
    bool isOverRangeTouch(engine::Node* cell);
    void highlightIndexCell(const engine::Vec2& point);
    void updateOriginPos();
    void reArrange();
    void reSize();

    int getRows() const { return rows_; }
    int getColumns() const { return columns_; }
    int getPressedIndex() const { return pressedIndex_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    std::function<void(engine::Node*)> callbackTouchCell;

    std::string getTypeName() const override { return "NewUIGridView"; }

protected:
    NewUIGridView() = default;

private:
    void applyLayoutInfo(const engine::Size& viewSize, int totalCells, int columns, int spaceX, int spaceY,
                         bool topToDown);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    // The parent's position in this grid's space.
    engine::Vec2 parentPositionHere() const;
    NewUIGirdViewCell* cellWithTag(int tag) const;

    int rows_ = 0;
    int columns_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int spaceX_ = 0;
    int spaceY_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    engine::Size viewSize_;
    bool topToDown_ = false;
    int numberCell_ = 0;
    bool hasBigCell_ = false;
    int pressedIndex_ = -1;
    bool moved_ = false;
    bool originCaptured_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 origin_;
    engine::Vec2 now_;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
