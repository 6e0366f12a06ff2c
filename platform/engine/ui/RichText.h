#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RefVector.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Text made of runs with their own font, size and colour, laid out by the engine's text measure
// (each code point advances half its run's font size, a line is 1.25 times the largest font size on
// it high). Lines break at '\n'; with a width (adaptation turned off and a content size set) they
// are filled greedily with whole words at spaces, dropping the spaces at a break, and a word longer
// than the width is cut at the width. formatText() lays the runs out; while adapting the widget
// takes the laid-out size, otherwise it keeps its own and getTextSize() tells the text's.
class RichText : public Widget {
public:
    // A laid-out piece of one run on one line.
    struct Piece {
        std::string text;
        int tag = 0;
        std::string fontName;
        float fontSize = 0.0f;
        Color3B color;
        uint8_t opacity = 255;
        float x = 0.0f;
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float height = 0.0f;
        std::string text() const;
    };

    static RichText* create();
    bool init() override;

    void pushBackElement(RichElementText* element);
    // An index past the end appends.
    void insertElement(RichElementText* element, long index);
    void removeElement(long index);
    void removeElement(RichElementText* element);
    const RefVector<RichElementText>& getElements() const { return elements_; }
    void setVerticalSpace(float space) { verticalSpace_ = space; }
    float getVerticalSpace() const { return verticalSpace_; }

    void formatText();
    const std::vector<Line>& getLines() const { return lines_; }
    // The laid-out text: the widest line by the lines' heights (with the vertical space).
    const Size& getTextSize() const { return textSize_; }

    std::string getTypeName() const override { return "RichText"; }
    std::string describe() const override;

protected:
    RichText() = default;
    Size getNaturalSize() const override { return textSize_; }

private:
    RefVector<RichElementText> elements_;
    std::vector<Line> lines_;
    Size textSize_;
    float verticalSpace_ = 0.0f;
};

}  // namespace engine::ui
