#pragma once

#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

namespace engine {
class DrawNode;
class Label;
}  // namespace engine

// One of the 25 pay lines: its number, the row it crosses on each reel (0 bottom, 1 middle, 2 top),
// its number label beside the reels and its drawn polyline, shown only while a line is presented.
class SlotMachineLineObj : public engine::Ref {
public:
    static constexpr int kReels = 5;
    using Rows = std::array<int, kReels>;
    static constexpr float kFlashSeconds = 0.5f;

    // One reference, held by the caller; the label is made here and belongs to whoever adds it.
    static SlotMachineLineObj* create(int number, const engine::Vec2& position, const Rows& rows);
    static engine::Label* createLabel(int number, const engine::Vec2& position);
    ~SlotMachineLineObj() override;

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual engine::Label* getMyLabel() const { return myLabel_; }
    virtual void setMyLabel(engine::Label* label);
    virtual const Rows& getIndexArray() const { return rows_; }
    virtual void setIndexArray(const Rows& rows) { rows_ = rows; }
    virtual engine::Color3B getMyLineColor() const { return colour_; }
    virtual void setMyLineColor(const engine::Color3B& colour) { colour_ = colour; }

    // The line's colour from the table, by its number.
    void setMyColor();
    // Visible for kFlashSeconds.
    void show();
    // Visible until hidden.
    void showWithNoAction();
    void hide();
    void addDrawNode(engine::DrawNode* node);
    const std::vector<engine::DrawNode*>& getDrawNodes() const { return drawNodes_; }

private:
    SlotMachineLineObj() = default;

    int index_ = 0;
    engine::RefPtr<engine::Label> myLabel_;
    Rows rows_{};
    engine::Color3B colour_;
    std::vector<engine::DrawNode*> drawNodes_;
};
