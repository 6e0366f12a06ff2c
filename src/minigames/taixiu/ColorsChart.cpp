/*
 * Plots dice values over the rounds on the base chart's grid, with one layer per die so that a
 * whole line can be switched by its layer's visibility. drawChartLogic makes the layers, then
 * fills them through plotDie, which walks the controller's list once per die. customLayout adds
 * the scale from 1 to 6 and the legends. The die index 0 to 2 ties layer, colour and legend
 * together.
 */
#include "minigames/taixiu/ColorsChart.h"

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

ColorsChart* ColorsChart::create(const engine::Size& size) {
    auto* chart = new ColorsChart();
    if (!chart->init(size)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

void ColorsChart::drawChartLogic() {
    for (engine::ui::Layout*& layer : dieLayers) {
        layer = engine::ui::Layout::create();
        // Matches the grid, since points and lines are computed in grid coordinates.
        layer->setContentSize(gridLayer->getContentSize());
        gridLayer->addChild(layer, 3);
    }
    for (int die = 0; die < 3; ++die) plotDie(die);
}

// Every node is drawn on the grid first, then moved into the die's layer.
void ColorsChart::plotDie(int die) {
    engine::Vec2 previous;
    // Whole units per face: a grid 210 high gives 35, so a 4 sits at y 140.
    const int step = static_cast<int>(gridLayer->getContentSize().height) / 6;
    int round = 0;
    for (TaiXiuChartObj* chart : NewTaiXiuController::getInstance()->getListChartObj()) {
        const std::vector<int32_t> dice = chart->getDiceValue();
        // A round that lacks this die plots 0, on the grid's bottom edge.
        const int value = die < static_cast<int>(dice.size()) ? dice[die] : 0;
        // The die comes from the wire: placed in floating point, where no value overflows.
        const engine::Vec2 point(static_cast<float>(cell * (round + 1)),
                                 static_cast<float>(step) * static_cast<float>(value));
        engine::Sprite* circle = die == 0   ? drawRedCircle(0, 0)
                                 : die == 1 ? drawYellowCircle(0, 0)
                                            : drawBlueCircle(0, 0);
        // The extra reference keeps the circle alive between leaving the grid and joining the
        // layer.
        circle->retain();
        circle->removeFromParent();
        dieLayers[die]->addChild(circle, 100);
        circle->release();
        circle->setPosition(point);
        // The zero vector stands for no earlier point, so the first round draws no line. A value
        // of 0 also has y 0: for 4, 0, 5 a line runs from 4 to 0, but none from 0 to 5.
        if (previous.x != 0 && previous.y != 0) {
            engine::DrawNode* line = die == 0   ? drawRedLine(previous, point)
                                     : die == 1 ? drawYellowLine(previous, point)
                                                : drawBlueLine(previous, point);
            line->retain();
            line->removeFromParent();
            dieLayers[die]->addChild(line);
            line->release();
        }
        previous = point;
        ++round;
    }
}

void ColorsChart::customLayout() {
    const int quarter = cell / 4;
    gridLayer->setPosition(gridLayer->getPosition() + engine::Vec2(0, static_cast<float>(quarter)));
    for (int value = 1; value <= 6; ++value) {
        // With a cell of 20, quarter is 5 and the label for 1 stands at (15, 35).
        addNumberLabel(std::to_string(value), 20,
                       engine::Vec2(static_cast<float>(3 * quarter), static_cast<float>(3 * quarter + cell * value)));
    }
    engine::ui::Text* yellow = legend("Vàng", engine::Color3B(255, 255, 0), 1);
    const float y = yellow->getContentSize().height / 2;
    yellow->setPosition(engine::Vec2(getContentSize().width / 2, y));
    legend("Đỏ", engine::Color3B(255, 0, 0), 0)->setPosition(engine::Vec2(getContentSize().width / 4, y));
    legend("Xanh", engine::Color3B(0, 0, 255), 2)->setPosition(engine::Vec2(getContentSize().width * 3 / 4, y));
}

engine::ui::Text* ColorsChart::legend(const std::string& name, const engine::Color3B& colour, int die) {
    engine::ui::Text* text = engine::ui::Text::create(name, "Arial", 22);
    text->setColor(colour);
    text->setTouchEnabled(true);
    text->addTouchEventListener([this, die](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // The layer is looked up at tap time, so drawChartLogic must have filled dieLayers by
        // then.
        if (type == engine::ui::Widget::TouchEventType::Ended) dieLayers[die]->setVisible(!dieLayers[die]->isVisible());
    });
    addChild(text, 2);
    return text;
}
