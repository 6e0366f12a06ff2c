/*
 * Tests how texts and notices are built from server messages, from translation keys and from the
 * client's own strings. The text tests store a language index and then compare what getString
 * shows with the entries kept inside; the notice tests check copying, log order and ownership.
 * Objects made by create hold one reference for the test, which ends with release, except where a
 * notice takes it over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Utils/LanguageHelper.h"
#include "data.pb.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Texts = std::vector<std::string>;

// Writes the setting directly, without reloading any translation table; tests that look up keys
// have to load one as well.
void storeIndex(int index) { engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, index); }

// The entries stand in index order, so index 2 shows "Hello".
Language threeLanguages() {
    Language message;
    message.add_lang("Xin chào");
    message.add_lang("សួស្តី");
    message.add_lang("Hello");
    return message;
}

}  // namespace

TEST(LanguageObjTest, ShowsTheEntryOfTheLanguageCurrentWhenShown) {
    Language message = threeLanguages();
    LanguageObj* text = LanguageObj::create(&message);
    EXPECT_EQ(text->getLanguageText(), (Texts{"Xin chào", "សួស្តី", "Hello"}));
    const char* expected[] = {"Xin chào", "សួស្តី", "Hello"};
    for (int index : {0, 1, 2}) {
        // The same object is asked after each change, which proves that the index is read at
        // getString and not stored at creation.
        storeIndex(index);
        EXPECT_EQ(text->getString(), expected[index]);
    }
    text->release();
}

// With index 2 stored, a text of one entry falls back to entry 0, and a text without entries gives
// an empty string instead of reading past the end. A global text fills all three places, so it
// reads the same in every language.
TEST(LanguageObjTest, ShortOrEmptyTextsStillShowSomething) {
    storeIndex(2);
    Language one;
    one.add_lang("Chỉ tiếng Việt");
    LanguageObj* single = LanguageObj::create(&one);
    EXPECT_EQ(single->getString(), "Chỉ tiếng Việt");  // fewer entries than the index: the first one

    Language none;
    LanguageObj* empty = LanguageObj::create(&none);
    EXPECT_EQ(empty->getString(), "");

    LanguageObj* global = LanguageObj::createWithTextGlobal("abc");
    EXPECT_EQ(global->getLanguageText(), (Texts{"abc", "abc", "abc"}));
    for (LanguageObj* text : {single, empty, global}) text->release();
}

// A key is looked up when the object is made, in the loaded table of language 2, so places 0 and 1
// stay empty; a server text brings all its languages with it.
TEST(LanguageObjTest, TextsFromKeysFillOnlyTheCurrentLanguage) {
    LanguageTables::useShipped(2);
    LanguageObj* text = LanguageObj::create("Mức cược");
    EXPECT_EQ(text->getLanguageText(), (Texts{"", "", "Bet"}));
    EXPECT_EQ(text->getString(), "Bet");

    LanguageObj* switched = LanguageObj::createWithParamString("Bạn đã chuyển qua ngôn ngữ %s", "5");
    EXPECT_EQ(switched->getLanguageText(), (Texts{"", "", "You switched the language to 5"}));

    // This key has no translation, so the lookup returns the key inside a marker, with its %s
    // still there to be filled.
    LanguageObj* missing = LanguageObj::createWithParamString("Còn %s lượt", "5");
    EXPECT_EQ(missing->getString(), "_stringID *Còn 5 lượt* undefined_");  // the argument lands in the placeholder
    for (LanguageObj* t : {text, switched, missing}) t->release();
}

// The argument must be put in by plain replacement. From "%n%s gift %s %d" the first %s becomes 5
// and everything else stays as written; a printf-style call would take %n as a place to write to
// and look for arguments that were not passed.
TEST(LanguageObjTest, ATranslationIsNeverUsedAsAFormat) {
    TempFolder folder;
    folder.write("languages/localizedStrings_en.plist", R"(<plist version="1.0"><dict><key>en</key><dict>
        <key>Tặng %s</key><string>%n%s gift %s %d</string>
        </dict></dict></plist>)");
    // The resource root and the index have to be set before loadLanguageMap, which would otherwise
    // read another folder or language.
    engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    storeIndex(2);
    LanguageHelper::getInstance()->loadLanguageMap();

    LanguageObj* text = LanguageObj::createWithParamString("Tặng %s", "5");
    EXPECT_EQ(text->getString(), "%n5 gift %s %d");
    text->release();
}

TEST(InfoMessageObjTest, CopiesTypeErrorCodesAndTextOfANotice) {
    EngineScope scope;  // the boxed codes go through the autorelease pool
    storeIndex(2);
    InfoMessage message;
    *message.mutable_info() = threeLanguages();
    message.add_errorcode(3);
    message.add_errorcode(7);

    InfoMessageObj* notice = InfoMessageObj::create(&message);
    EXPECT_EQ(notice->getServerMsgType(), 0);  // no type: a notice dialog
    engine::RefVector<engine::BoxedInt> codes = notice->getListErrorCode();
    // An assertion that stops the test, because at(0) and at(1) below need both codes to exist.
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes.at(0)->getValue(), 3);
    EXPECT_EQ(codes.at(1)->getValue(), 7);
    ASSERT_NE(notice->getInfo(), nullptr);
    EXPECT_EQ(notice->getInfo()->getString(), "Hello");
    notice->release();

    InfoMessage banner;
    banner.set_type(2);
    // A notice without text still gets a text object, so getInfo can be used without a null check
    // and shows "".
    InfoMessageObj* withoutText = InfoMessageObj::create(&banner);
    EXPECT_EQ(withoutText->getServerMsgType(), 2);
    EXPECT_EQ(withoutText->getInfo()->getString(), "");
    // Protobuf's mutable_info would create the field on access, so this fails if create reads the
    // text that way.
    EXPECT_FALSE(banner.has_info());  // reading the absent text left the message as it was
    withoutText->release();
}

TEST(InfoMessageObjTest, LogsItselfAfterItIsFilled) {
    EngineScope scope;
    InfoMessage message;
    message.set_type(1);
    message.add_errorcode(9);
    // Has to exist before create, since the lines are written while the object is being made.
    LogCapture log;
    InfoMessageObj* notice = InfoMessageObj::create(&message);
    notice->release();

    std::vector<std::string> lines = log.lines();
    // Gives a line's position, or the number of lines when it is absent. Each comparison is strict
    // and the last is against that number, so a missing line breaks the chain: the test passes
    // when all three are present in this order.
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    const long header = at("----------Object : InfoMessageObj --------------------------------");
    ASSERT_LT(header, static_cast<long>(lines.size()));
    EXPECT_LT(header, at("errorCode_Size : 1 "));
    EXPECT_LT(at("errorCode_Size : 1 "), at("server_msg_type : 1 "));
    EXPECT_LT(at("server_msg_type : 1 "), static_cast<long>(lines.size()));
}

// The notice takes over the caller's reference instead of adding one, so the count stays 1 and the
// test must not release `text` itself. After setInfo the pointer is no longer valid; the second
// text is handed over in the same way and goes with the notice.
TEST(InfoMessageObjTest, AClientNoticeOwnsItsText) {
    LanguageObj* text = LanguageObj::createWithTextGlobal("Đã lưu");
    InfoMessageObj* toast = InfoMessageObj::create(1, text);
    EXPECT_EQ(toast->getServerMsgType(), 1);
    EXPECT_EQ(toast->getInfo(), text);
    EXPECT_TRUE(toast->getListErrorCode().empty());
    EXPECT_EQ(text->getReferenceCount(), 1u);                  // the caller's reference went to the notice
    toast->setInfo(LanguageObj::createWithTextGlobal("Mới"));  // releases the first text
    EXPECT_EQ(toast->getInfo()->getString(), "Mới");
    toast->release();
}
