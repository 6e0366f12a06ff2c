/*
 * Supplies the screens with display texts for money, elapsed time and names, an MD5 digest in hex,
 * game names and icons, hand captions and ready-made buttons. Money amounts end up in groupDigits,
 * so they share one dotted style. Ids are looked up in small constant tables through findText,
 * where a miss is null and the caller picks the fallback: an empty name, a default icon or no
 * sprite. createButtonWithText starts from the button made by createButtonWithNoText and adds the
 * title.
 */
#include "Utils/Utility.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "Utils/LanguageHelper.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "games/GameTable.h"
#include "mb.pb.h"
#include "ui/ParticleManager.h"

namespace {

constexpr float kBaseWidth = 960.0f;
constexpr float kBaseHeight = 640.0f;
constexpr unsigned long long kShortFormThreshold = 1000000000ULL;
constexpr unsigned int kMd5Length = 16;
constexpr float kButtonTitleSize = 22.0f;

// |amount| without overflow for the smallest 64-bit amount.
unsigned long long magnitude(long long amount) {
    // Unsigned subtraction wraps by definition, so -2^63 gives 2^63; negating the signed value
    // would overflow.
    return amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
}

std::string groupDigits(unsigned long long value) {
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is before index 1 (six left) and index 4 (three left), giving 1.234.567; the test
        // on i keeps a dot off the front of 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct TextById {
    int id;
    const char* text;
};

// Null when the table has no entry for `id`.
template <size_t N>
const char* findText(const TextById (&table)[N], int id) {
    for (const TextById& entry : table) {
        if (entry.id == id) return entry.text;
    }
    return nullptr;
}

constexpr TextById kOldGameNames[] = {
    {1, "Bài Cào"},  {2, "TLMN"},  {3, "Cào Rùa"}, {4, "Xì Dách"},  {5, "Phỏm"},         {7, "Tiến Lên(NAT)"},
    {8, "Mậu binh"}, {9, "Poker"}, {11, "Xì tố"},  {12, "Bầu cua"}, {19, "TLMN Đếm Lá"}, {20, "TLMN(NAT) Đếm Lá"},
};

// 101 is no game id, yet it has the Mậu Binh icon.
constexpr TextById kIconsOfOtherIds[] = {{101, "ic_game_maubinh.png"}};
// The icon of any other id.
constexpr const char* kDefaultGameIcon = "ic_game_catte.png";

constexpr int kSparkleZOrder = 100;

constexpr TextById kRowCaptions[] = {
    {MAU_THAU, "text_mau_thau.png"},
    {ZACH_DOI, "text_doi.png"},
    {THU_2DOI, "text_thu.png"},
    {SAM_CO_3CAY, "text_xam_chi.png"},
    {SANH, "text_sanh.png"},
    {THUNG, "text_thung.png"},
    {CU_LU, "text_cu_lu.png"},
    {TU_QUY, "text_tu_quy.png"},
    {THUNG_PHA_SANH, "text_thung_pha_sanh.png"},
    {_5_DOI_THONG, "text_5_doi.png"},
    {MB_BINH_LUNG, "text_binh_lung.png"},
};

constexpr TextById kSpecialCaptions[] = {
    {RONG_CUONG, "text_rong_cuon.png"},    {SANH_RONG, "text_sanh_rong.png"},         {DONG_HOA, "text_dong_hoa.png"},
    {_12_DONG_MAU, "dongmau_12la.png"},    {_3_THUNG, "text_3_cai_thung.png"},        {_3_SANH, "text_3_cai_sanh.png"},
    {LUC_PHE_BON, "text_luc_phe_bon.png"}, {_5_DOI_1_XAM, "text_5_doi_va_1_xam.png"}, {_4_XAM, "text_4_cai_xam.png"},
    {MB_SAP_HAM, "text_sap_3_chi.png"},    {MB_BINH_LUNG, "text_binh_lung.png"},
};

// Null when there is no frame; a sparkling caption carries the sparkle centred on it.
engine::Sprite* captionSprite(const char* frame, bool sparkles) {
    // Lets the callers pass a failed table lookup straight in; they return null for an unknown
    // type, so their own callers must check.
    if (frame == nullptr) return nullptr;
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame);
    if (sparkles) {
        engine::ParticleSystem* sparkle = ParticleManager::getInstance()->createSpacePort();
        // The sparkle is a child of the caption, so its position is measured from the caption's
        // own corner and half the size is the centre.
        const engine::Size size = caption->getContentSize();
        sparkle->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        caption->addChild(sparkle, kSparkleZOrder);
    }
    return caption;
}

}  // namespace

// Static, so it outlives destroyInstance; it reads 0 until setHeightRatio is called.
float Utility::heightRatio_ = 0.0f;

Utility* Utility::s_instance = nullptr;

Utility* Utility::sharedUtility() {
    if (s_instance == nullptr) s_instance = new Utility();
    return s_instance;
}

// Pointers obtained earlier from sharedUtility dangle after this.
void Utility::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void Utility::setIP(const std::string& host) { ip_ = host; }

void Utility::setHeightRatio(float ratio) { heightRatio_ = ratio; }

float Utility::getHeightRatio() { return heightRatio_; }

void Utility::setNodeScale(engine::Node* node, float s) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Divides by the ratio of the visible size to the 960 x 640 base, each axis on its own: at
    // 1920 x 1280 an s of 1 gives a scale of 0.5 both ways.
    node->setScaleX(s / (visible.width / kBaseWidth));
    node->setScaleY(s / (visible.height / kBaseHeight));
}

void Utility::setNodeScaleY(engine::Node* node, float s) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Here the scale grows with the window and s is the divisor, so s must not be 0: a visible
    // height of 1280 with s = 1 gives 2.
    node->setScaleY((visible.height / kBaseHeight) / s);
}

std::string Utility::convertGold(long long amount, bool dropSign) {
    const std::string digits = groupDigits(magnitude(amount));
    // -1500 gives "-1.500", or "1.500" with dropSign.
    return amount < 0 && !dropSign ? "-" + digits : digits;
}

std::string Utility::convertGoldToK(long long amount) {
    // The division cuts and does not round: 1999 gives "1K" and 1234567 gives "1.234K", while 999
    // stays "999".
    if (amount > 999) return convertGold(amount / 1000, true) + "K";
    return convertGold(amount, true);
}

std::string Utility::convertGoldToKM(long long amount, bool) { return convertGold(amount, true); }

std::string Utility::convertUnitGold(long long amount) {
    const unsigned long long value = magnitude(amount);
    if (value > kShortFormThreshold) return groupDigits(value / 1000000ULL) + "M";
    return groupDigits(value);
}

std::string Utility::convertSecondsToString(long long timestampMs) {
    const long long now = engine::WallClock::nowSeconds();
    // The argument is in milliseconds and the clock in seconds, hence the division. A timestamp of
    // 0 counts as no time passed, and magnitude makes a moment in the future read like one equally
    // far in the past.
    const long long seconds = timestampMs == 0 ? 0 : static_cast<long long>(magnitude(now - timestampMs / 1000));
    const long long minutes = seconds / 60;
    const long long hours = minutes / 60;
    const long long days = hours / 24;
    char text[64];
    // Only the largest fitting unit is shown, cut down to a whole number: 7199 seconds are 119
    // minutes, which reads as 1 hour, and 47 hours read as 1 day.
    if (minutes <= 59) {
        std::snprintf(text, sizeof text, "%lld phút", minutes);
    } else if (hours <= 23) {
        std::snprintf(text, sizeof text, "%lld giờ", hours);
    } else {
        std::snprintf(text, sizeof text, "%lld ngày", days);
    }
    return text;
}

// Shortens by characters, not bytes. Each byte that starts a character is counted, and the cut
// falls right before the first one over the limit, so no UTF-8 sequence is split: "abcdef" with 4
// gives "abcd..", while "abcd" comes back unchanged. A max of 0 or less turns any text that has a
// character into "..".
std::string Utility::convertName(const std::string& text, int max) {
    const size_t limit = max > 0 ? static_cast<size_t>(max) : 0;
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at])) continue;
        if (characters == limit) return text.substr(0, at) + "..";
        ++characters;
    }
    return text;
}

void Utility::find_and_replace(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty()) {
        engine::Log::write("Utility::find_and_replace: empty search text ignored");
        return;
    }
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

std::string Utility::getRoomName(int) { return ""; }

// The caller owns the returned array of 33 characters and must free it with delete[]. A null text
// is hashed as an empty one.
char* Utility::str2md5(const char* text) {
    static constexpr char kHex[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const size_t size = text ? std::strlen(text) : 0;
    // The trailing parentheses zero the array, which provides the terminator and makes the result
    // an empty string when the digest fails.
    auto* out = new char[2 * kMd5Length + 1]();
    if (EVP_Digest(text ? text : "", size, digest, &length, EVP_md5(), nullptr) != 1 || length != kMd5Length) {
        engine::Log::write("Utility::str2md5: digest failed");
        return out;
    }
    for (unsigned int i = 0; i < length; ++i) {
        // High half of the byte first: 0x3F becomes "3f".
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    return out;
}

// The game's row holds a language key, not a name, so the result follows the language table. A
// game without a row or without a key gives an empty text.
std::string Utility::getGameName_NEW(int gameId) {
    const GameRow* game = GameTable::find(gameId);
    return game != nullptr && game->nameKey != nullptr ? LanguageHelper::getInstance()->getString(game->nameKey) : "";
}

std::string Utility::getGameName(int code) {
    const char* name = findText(kOldGameNames, code);
    return name ? name : "";
}

std::string Utility::getGamePath(int gameId) {
    // The game's own row takes precedence; the extra table and then the default icon serve only
    // ids that have no row.
    if (const GameRow* game = GameTable::find(gameId)) return game->icon;
    const char* frame = findText(kIconsOfOtherIds, gameId);
    return frame ? frame : kDefaultGameIcon;
}

engine::Sprite* Utility::createTextTypeChi_NEW(int type) {
    // The sparkle goes to two of the row types only.
    return captionSprite(findText(kRowCaptions, type), type == TU_QUY || type == THUNG_PHA_SANH);
}

engine::Sprite* Utility::createTextTypeMauBinh_NEW(int type) {
    // The sparkle test is a numeric range, so it depends on the order of the enum values: one
    // added between SANH_RONG and _4_XAM would sparkle as well.
    return captionSprite(findText(kSpecialCaptions, type), type >= SANH_RONG && type <= _4_XAM);
}

engine::ui::ControlButton* Utility::createButton(engine::Label* title, engine::Scale9Sprite* background,
                                                 engine::Scale9Sprite* highlighted, engine::Ref* target,
                                                 engine::ui::Control::Handler handler) {
    using engine::ui::Control;
    engine::ui::ControlButton* button = engine::ui::ControlButton::create(title, background);
    // Without a highlighted sprite, no separate background is set for the pressed state.
    if (highlighted) button->setBackgroundSpriteForState(highlighted, Control::State::Highlighted);
    button->setAdjustBackgroundImage(false);
    button->setZoomOnTouchDown(false);
    // The handler is tied to the finger being lifted inside the button, so sliding off before
    // letting go cancels the press.
    button->addTargetWithActionForControlEvents(target, std::move(handler), Control::EventType::TouchUpInside);
    return button;
}

engine::ui::Button* Utility::createButtonWithNoText(engine::Ref*, engine::ui::Widget::TouchCallback handler,
                                                    const engine::Size& size, const std::string& normal,
                                                    const std::string& pressed, const std::string& disabled) {
    using Type = engine::ui::Widget::TextureResType;
    engine::ui::Button* button = engine::ui::Button::create();
    // Plist means the names are sprite frames from a loaded sheet, not image files, so the sheet
    // has to be loaded before the button is made.
    button->loadTextureNormal(normal, Type::Plist);
    button->loadTexturePressed(pressed, Type::Plist);
    // Nine-slice drawing lets the frame stretch to the requested size without distorting its
    // corners.
    button->setScale9Enabled(true);
    button->setTouchEnabled(true);
    button->setContentSize(size);
    button->addTouchEventListener(std::move(handler));
    // An empty name means the button gets no frame of its own for the disabled state.
    if (!disabled.empty()) button->loadTextureDisabled(disabled, Type::Plist);
    return button;
}

engine::ui::Button* Utility::createButtonWithText(engine::Ref* target, engine::ui::Widget::TouchCallback handler,
                                                  const std::string& title, const engine::Size& size,
                                                  const std::string& normal, const std::string& pressed,
                                                  const std::string& disabled) {
    // The disabled frame comes last, after the title.
    engine::ui::Button* button = createButtonWithNoText(target, std::move(handler), size, normal, pressed, "");
    LanguageHelper* language = LanguageHelper::getInstance();
    button->setTitleText(title);
    button->setTitleFontName(language->getFontBold());
    button->setTitleFontSize(kButtonTitleSize);
    // Called once the title, font and size are set, so it works on the finished title; setting the
    // font after it could undo its changes.
    language->convertButtonKhmer(button);
    if (!disabled.empty()) button->loadTextureDisabled(disabled, engine::ui::Widget::TextureResType::Plist);
    return button;
}
