/*
 * Holds what the slot screen needs to present one pay line, and switches the line's drawing on and
 * off. create() fills in number, colour, rows and label; the draw nodes come later through
 * addDrawNode(), and show(), showWithNoAction() and hide() act on those nodes alone, not on the
 * label.
 */
#include "minigames/slotmachine/SlotMachineLineObj.h"

#include <string>

#include "Utils/LanguageHelper.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace {

constexpr float kLabelSize = 20.0f;
const engine::Color4B kLabelColour(203, 187, 255, 255);
const engine::Color4B kOutlineColour(47, 33, 105, 255);

const engine::Color3B kLineColours[] = {
    {213, 4, 4},     {172, 171, 4},  {11, 103, 4},    {4, 175, 175},  {124, 70, 6},   {8, 7, 168},    {205, 4, 202},
    {102, 169, 5},   {6, 162, 169},  {179, 4, 98},    {12, 61, 107},  {181, 137, 83}, {140, 181, 77}, {113, 5, 194},
    {208, 100, 160}, {92, 143, 189}, {187, 89, 87},   {100, 206, 94}, {69, 63, 131},  {151, 148, 66}, {73, 151, 113},
    {202, 96, 201},  {76, 154, 154}, {206, 205, 204}, {148, 84, 173}};

}  // namespace

SlotMachineLineObj* SlotMachineLineObj::create(int number, const engine::Vec2& position, const Rows& rows) {
    auto* line = new SlotMachineLineObj();
    line->setIndex(number);
    // Needs the index set just before, as the colour is looked up by it.
    line->setMyColor();
    line->setIndexArray(rows);
    line->setMyLabel(createLabel(number, position));
    return line;
}

engine::Label* SlotMachineLineObj::createLabel(int number, const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(std::to_string(number),
                                                        LanguageHelper::getInstance()->getFontNumber(), kLabelSize);
    label->setTextColor(kLabelColour);
    label->enableOutline(kOutlineColour, 2);
    label->setPosition(position);
    return label;
}

// Gives back the reference addDrawNode() took on each node.
SlotMachineLineObj::~SlotMachineLineObj() {
    for (engine::DrawNode* node : drawNodes_) node->release();
}

void SlotMachineLineObj::setMyLabel(engine::Label* label) { myLabel_.reset(label); }

void SlotMachineLineObj::setMyColor() {
    const int entry = index_ - 1;
    // Number 1 takes entry 0 and number 25 entry 24; a number outside the table leaves the colour
    // as it was.
    if (entry < 0 || entry >= static_cast<int>(std::size(kLineColours))) return;
    colour_ = kLineColours[entry];
}

void SlotMachineLineObj::show() {
    for (engine::DrawNode* node : drawNodes_) {
        // Drops the Hide still pending from an earlier call. Without this, a second show() 0.3 s
        // after the first would vanish at 0.5 s instead of 0.8 s.
        node->stopAllActions();
        node->setVisible(true);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(kFlashSeconds), engine::Hide::create()));
    }
}

void SlotMachineLineObj::showWithNoAction() {
    for (engine::DrawNode* node : drawNodes_) {
        // A Hide left over from show() would otherwise blank a line that is meant to stay.
        node->stopAllActions();
        node->setVisible(true);
    }
}

void SlotMachineLineObj::hide() {
    for (engine::DrawNode* node : drawNodes_) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

void SlotMachineLineObj::addDrawNode(engine::DrawNode* node) {
    node->retain();
    drawNodes_.push_back(node);
    engine::Log::format("size : %d ", static_cast<int>(drawNodes_.size()));
}
