/*
 * Checks how RichText breaks runs of different fonts and sizes into lines and what size it takes.
 * A test pushes elements, calls formatText and then reads the lines, their pieces and the sizes.
 * The expected numbers rest on the engine's simple text measure, where a character is half its
 * font size wide and a line is 1.25 times its font size high. Texts come in two modes: with a
 * fixed width they wrap, and otherwise they take the size of their layout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TextMeasure.h"
#include "engine/ui/RichText.h"
#include "support/EngineScope.h"

using namespace engine;
using engine::ui::RichElementText;
using engine::ui::RichText;

namespace {

std::vector<std::string> lineTexts(const RichText* text) {
    std::vector<std::string> lines;
    for (const RichText::Line& line : text->getLines()) {
        lines.push_back(line.text());
    }
    return lines;
}

// Adapting to the content is switched off first, so that the size set next holds and its width
// becomes the limit for wrapping.
RichText* fixedWidth(float width) {
    RichText* text = RichText::create();
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(width, 100));
    return text;
}

TEST(RichTextTest, WrapsRunsOfDifferentSizesAtTheWidth) {
    EngineScope scope;
    RichText* chat = fixedWidth(100);
    chat->pushBackElement(RichElementText::create(1, Color3B(229, 161, 4), 255, "bob: ", "fonts/Roboto-Bold.ttf", 20));
    chat->pushBackElement(
        RichElementText::create(2, Color3B::WHITE, 255, "hi there all", "fonts/Roboto-Italic.ttf", 10));
    // Fills the lines read below. After the 50 of "bob: ", the words "hi there" add 40 and make
    // 90. Adding " all" would need 20 more, which passes 100, so "all" starts a new line and the
    // space at the break is dropped.
    chat->formatText();
    // "bob: " is 50 wide at size 20; at size 10 each code point is 5 wide.
    EXPECT_EQ(lineTexts(chat), (std::vector<std::string>{"bob: hi there", "all"}));
    const RichText::Line& first = chat->getLines().front();
    ASSERT_EQ(first.pieces.size(), 2u);
    // The second piece starts where the first run ends, with the space after the colon counted in
    // the 50.
    EXPECT_EQ(first.pieces[1].x, 50.0f);
    EXPECT_EQ(first.pieces[1].color, Color3B::WHITE);
    EXPECT_EQ(first.pieces[1].fontName, "fonts/Roboto-Italic.ttf");
    EXPECT_EQ(first.height, 25.0f) << "the tallest run sets the line height";
    EXPECT_EQ(chat->getLines()[1].height, 12.5f);
    // The width is that of the longest line, 50 + 40 = 90, and the height is the sum of the lines,
    // 25 + 12.5.
    EXPECT_EQ(chat->getTextSize(), Size(90, 37.5f));
    EXPECT_EQ(chat->getContentSize(), Size(100, 100)) << "a fixed-width text keeps its own size";
}

TEST(RichTextTest, OneRunWrapsAsTheEngineTextMeasureDoes) {
    EngineScope scope;
    // At 60 wide and size 10 a line holds 12 characters. The samples cover plain words, a word of
    // 18 letters that cannot fit, an empty line, and letters that take several bytes but count as
    // one character.
    const std::vector<std::string> texts = {"the quick brown fox jumps", "a verylongwordindeed b", "one\n\ntwo three",
                                            "Tài Xỉu phiên mới"};
    for (const std::string& sample : texts) {
        RichText* text = fixedWidth(60);
        text->pushBackElement(RichElementText::create(0, Color3B::WHITE, 255, sample, "Arial", 10));
        text->formatText();
        // The expected lines come from TextMeasure itself, so a change to the wrapping rules in
        // one place has to be made in the other as well.
        EXPECT_EQ(lineTexts(text), TextMeasure::wrap(sample, 10, 60)) << sample;
    }
}

TEST(RichTextTest, AnAdaptingTextTakesItsLaidOutSize) {
    EngineScope scope;
    RichText* text = RichText::create();
    text->pushBackElement(RichElementText::create(0, Color3B::WHITE, 255, "abcd", "Arial", 20));
    text->formatText();
    // Four characters of 10 make 40, and one line at size 20 is 25 high.
    EXPECT_EQ(text->getContentSize(), Size(40, 25));
    text->removeElement(0L);
    text->formatText();
    // With its only element removed and the text formatted again, nothing may remain of the old
    // layout, neither its lines nor its size.
    EXPECT_EQ(text->getContentSize(), Size(0, 0));
    EXPECT_TRUE(text->getLines().empty());
}

}  // namespace
