#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/TextMeasure.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
using Lines = std::vector<std::string>;

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setResourceRoot(folder.path());
        FileUtils::getInstance()->setSearchPaths({});
    }
    EngineScope scope;
    TempFolder folder;
};
}  // namespace

// Font size 20: each code point is 10 wide, a line 25 high.
TEST(TextMeasureTest, WrapsGreedilyAtSpacesAndCutsLongWords) {
    // A width of 0 sets no limit, so only line feeds break the text. Empty text gives no lines at
    // all, not one empty line. At width 35, "a b" takes 30 and fits, but "a b c" would take 50, so
    // the break falls after "b".
    struct Case {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"", 0, {}},
        {"hello world", 0, {"hello world"}},
        {"hello world", 110, {"hello world"}},  // exactly fits
        {"hello world", 100, {"hello", "world"}},
        {"a b c d e f", 35, {"a b", "c d", "e f"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // a word longer than the width
        {"ab abcdefgh x", 40, {"ab", "abcd", "efgh", "x"}},
        {"one   two", 40, {"one", "two"}},  // the spaces at a break go
        {"  lead", 0, {"  lead"}},
        {"line1\nline2 more", 60, {"line1", "line2", "more"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"abc", 5, {"a", "b", "c"}},  // narrower than one code point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMeasure::wrap(c.text, 20, c.width), c.lines) << c.text << " @" << c.width;
    }
}

TEST(TextMeasureTest, CountsCodePointsNotBytes) {
    // Takes 10 bytes in UTF-8, as two of the letters need more than one.
    EXPECT_EQ(TextMeasure::codePointCount("Tài Xỉu"), 7u);
    // Signs that join with a neighbouring letter on screen still count one each.
    EXPECT_EQ(TextMeasure::codePointCount("ខ្មែរ"), 5u);
    EXPECT_EQ(TextMeasure::codePointCount("\xff\xfe"
                                          "a"),
              3u);                                           // stray bytes count one each
    EXPECT_EQ(TextMeasure::codePointCount("\xe1\xba"), 2u);  // a cut-off character
    EXPECT_EQ(TextMeasure::truncateCodePoints("Tài Xỉu", 5), "Tài X");
    EXPECT_EQ(TextMeasure::truncateCodePoints("ab", 5), "ab");
    EXPECT_EQ(TextMeasure::measure("Tài Xỉu", 20, 0), Size(70, 25));
    // Three code points at 10 each fill the width of 30 exactly. Measured by bytes, a word would
    // be 50 wide and get cut.
    EXPECT_EQ(TextMeasure::wrap("Xỉu Xỉu", 20, 30), (Lines{"Xỉu", "Xỉu"}));
}

TEST_F(LabelTest, SizeFollowsTheTextOrTheDimensions) {
    // No box: as wide as the text, one line high.
    Label* name = Label::createWithTTF("Player 1", "fonts/bold.ttf", 26);
    // Eight code points at half of 26 each, and a line of 1.25 * 26 = 32.5.
    EXPECT_EQ(name->getContentSize(), Size(8 * 13, 32.5f));

    // Fixed width with automatic height: wraps at 400.
    std::string text(100, 'x');
    Label* notice = Label::createWithTTF(text, "fonts/normal.ttf", 20, Size(400, 0), TextHAlignment::Center);
    // The text has no spaces, so it is cut every 40 characters into lines of 40, 40 and 20, which
    // at 25 each make the height of 75.
    EXPECT_EQ(notice->getStringNumLines(), 3);
    EXPECT_EQ(notice->getContentSize(), Size(400, 75));
    EXPECT_EQ(notice->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(notice->getVerticalAlignment(), TextVAlignment::Top);

    // Both fixed: the box whatever the text.
    Label* boxed = Label::createWithSystemFont("short", "Arial", 20, Size(300, 100));
    EXPECT_EQ(boxed->getContentSize(), Size(300, 100));

    // A maximum line width wraps but the width follows the lines.
    Label* chat =
        Label::createWithTTF(TTFConfig("fonts/normal.ttf", 20), "hello there world", TextHAlignment::Left, 120);
    // "hello there" is 110 wide and fits in 120; with " world" added it would be 170. The label
    // then takes the 110 of its longest line, not the 120 allowed.
    EXPECT_EQ(chat->getLines(), (Lines{"hello there", "world"}));
    EXPECT_EQ(chat->getContentSize(), Size(110, 50));

    chat->setString("");
    EXPECT_EQ(chat->getContentSize(), Size::ZERO);
    chat->setString("a\nbc");
    // The longer line, "bc", sets the width and the two lines set the height.
    EXPECT_EQ(chat->getContentSize(), Size(20, 50));
}

TEST_F(LabelTest, TheFontKindInForceGivesTheSize) {
    Label* label = Label::createWithTTF("abcd", "fonts/normal.ttf", 30);
    EXPECT_EQ(label->getKind(), Label::Kind::TrueType);
    EXPECT_EQ(label->getContentSize().width, 60.0f);

    // The Khmer switch: system font "Arial" at the TrueType size, box height 1.6 x size.
    label->setSystemFontName("Arial");
    label->setString(label->getString());
    // The TrueType settings survive the switch to a system font, so the size of 30 can still be
    // read from them here.
    float size = label->getTTFConfig().fontSize;
    label->setSystemFontSize(size);
    // A width of 0 stays automatic and gives 4 * 15 = 60, while the height is fixed at 30 * 1.6 =
    // 48 in place of the line height of 37.5.
    label->setDimensions(0, size * 1.6f);
    EXPECT_EQ(label->getKind(), Label::Kind::SystemFont);
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getContentSize(), Size(60, 48));

    folder.write("Log/Roboto_reg_25.fnt", "info face=\"Roboto\" size=-25 bold=0\ncommon lineHeight=30\n");
    Label* bitmap = Label::createWithBMFont("Log/Roboto_reg_25.fnt", "ab");
    EXPECT_EQ(bitmap->getKind(), Label::Kind::BitmapFont);
    // The font file says size=-25, and the sign is dropped.
    EXPECT_EQ(bitmap->getFontSize(), 25.0f);
    // The height is 1.25 * 25 = 31.25; the lineHeight of 30 in the font file is not used.
    EXPECT_EQ(bitmap->getContentSize(), Size(25, 31.25f));
    bitmap->setBMFontSize(10);
    EXPECT_EQ(bitmap->getContentSize(), Size(10, 12.5f));
}

TEST_F(LabelTest, AMissingFontIsLoggedOnceAndTheTextStillMeasures) {
    // Created before any label, since a missing font is reported on first use and not again.
    LogCapture log;
    Label* first = Label::createWithTTF("12.345", "fonts/UTM_Helve_Bold.ttf", 24);
    Label::createWithTTF("67", "fonts/UTM_Helve_Bold.ttf", 24);
    Label* bitmap = Label::createWithBMFont("fonts/number.fnt", "123");
    EXPECT_EQ(log.countContaining("fonts/UTM_Helve_Bold.ttf"), 1u);
    EXPECT_EQ(log.countContaining("fonts/number.fnt"), 1u);
    // Six characters at 12 each, just as if the font had been found.
    EXPECT_EQ(first->getContentSize(), Size(72, 30));
    EXPECT_EQ(bitmap->getContentSize(), Size(18, 15));  // the default size, 12
    Label::createWithSystemFont("x", "Arial", 12);
    EXPECT_FALSE(log.anyContains("Arial"));  // system fonts are not files
}

TEST_F(LabelTest, EffectsAreKeptAndTheTextShowsInTheDump) {
    Label* amount = Label::createWithTTF("+1.000", "fonts/number_bold.ttf", 30);
    amount->setTextColor(Color4B(255, 255, 0, 255));
    amount->enableOutline(Color4B::BLACK, 1);
    amount->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    amount->enableGlow(Color4B::GREEN);
    EXPECT_EQ(amount->getTextColor(), Color4B(255, 255, 0, 255));
    EXPECT_EQ(amount->getOutlineSize(), 1);
    // The outline width is also written to the TrueType settings, so both getters must agree.
    EXPECT_EQ(amount->getTTFConfig().outlineSize, 1);
    EXPECT_EQ(amount->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(amount->getGlowColor(), Color4B::GREEN);
    EXPECT_EQ(amount->getContentSize(), Size(90, 37.5f));  // effects do not change the size
    amount->disableEffect(Label::Effect::Glow);
    EXPECT_FALSE(amount->isGlowEnabled());
    EXPECT_TRUE(amount->isShadowEnabled());
    // Called without an argument, this also turns off the outline, which the call for the glow had
    // left on.
    amount->disableEffect();
    EXPECT_FALSE(amount->isOutlineEnabled());

    Scene* scene = Scene::create();
    scene->addChild(Label::createWithSystemFont("Xin chờ ...\n\"ok\"", "Arial", 20));
    std::string dump = SceneDump::dump(scene);
    // The dump writes the line feed and the quotes as escapes, so a label stays on one line of
    // output.
    EXPECT_NE(dump.find("text=\"Xin chờ ...\\n\\\"ok\\\"\" fontSize=20"), std::string::npos) << dump;
}

TEST_F(LabelTest, ASecretLabelShowsItsTextButTheDumpPrintsOneAsteriskPerCodePoint) {
    Label* phone = Label::createWithSystemFont("Số 0855", "Arial", 20);
    // The flag changes the dump and nothing else checked here: the string and the measured size
    // stay those of the real text.
    phone->setSecret(true);
    EXPECT_EQ(phone->getString(), "Số 0855");
    EXPECT_EQ(phone->getContentSize(), Size(70, 25)) << "the secret measures as shown";
    const std::string dump = SceneDump::dump(phone);
    EXPECT_EQ(dump.find("Số"), std::string::npos) << dump;
    // Seven asterisks for seven code points, the space included; the text is 9 bytes long.
    EXPECT_NE(dump.find("text=\"*******\" fontSize=20"), std::string::npos) << dump;

    phone->setSecret(false);
    EXPECT_NE(SceneDump::dump(phone).find("text=\"Số 0855\""), std::string::npos);
}
