/*
 * Shows a six-seat card table and turns the controller's notifications into card movements,
 * captions, clocks and buttons. Pressing play or draw only sends a request; the card moves when
 * the answer comes back through notification, which lets the base handle it, frees the action lock
 * if the answer is the player's own, and then picks a handler. Handlers turn user ids into screen
 * seats, with seat 0 the local player, and leave the piles to the card set. Later parts of an
 * answer run as scheduled steps or caption actions, which look the controller up again and report
 * the finished animation with the action number noted at the start. Joining or reconnecting clears
 * the table and lays it out again from a reload model.
 */
#include "games/threepair/NewThreePairScene.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairEatObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairForceFinishObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMakePairObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMoveObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairNextTurnObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairReloadObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairSkipObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairStartObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/RefPtr.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ImageView.h"
#include "games/Card.h"
#include "games/catte/CardsetOfUserCatte.h"
#include "games/catte/CatteSeatCards.h"
#include "games/threepair/CardsetThreePair.h"
#include "ui/LayourEffect.h"
#include "ui/ParticleManager.h"

namespace {

// A caption stays no longer than a turn could last.
constexpr float kLongestCaptionSeconds = 60.0f;

// The server's seconds as a caption's whole seconds: NaN and negatives give none, and nothing
// beyond an int is converted.
int captionSeconds(float seconds) {
    // Written as a negated comparison because any comparison with NaN is false: a test for
    // `seconds <= 0` would let NaN through to the conversion below.
    if (!(seconds > 0.0f)) return 0;
    // The limit comes before the cast, since converting a float too large for an int is undefined.
    // Fractions are cut off: 2.9 gives 2, 0.7 gives 0 and 500 gives 60.
    return static_cast<int>(std::min(seconds, kLongestCaptionSeconds));
}

constexpr int kMaxCards = 6;
// The two holders lie under the hand and the buttons above it. The orders the piles use, 100 and
// 1000, count only among the cards on a holder, so a drop card still lies under the hand.
constexpr int kCardsetZOrder = 100;
constexpr int kHolderZOrder = 99;
constexpr int kButtonZOrder = 101;
// Used on the card holder rather than on the table: shown cards lie above the pair piles at 100
// and below the drop piles at 1000.
constexpr int kShownCardZOrder = 103;
constexpr int kRankInstantWin = 5;
constexpr float kButtonWidth = 179.0f;
constexpr float kButtonHeight = 57.0f;
constexpr float kHandY = 70.0f;
constexpr float kBannerY = 0.58f;
constexpr int kZOrderTestCard = 1100;
constexpr int kTagTestCardBase = 9999;
const char* const kSoundTap = "Sound/general/button_tap.mp3";
const char* const kSoundDeal = "Sound/general/chiabai_chiatungla.mp3";
const char* const kSoundTurn = "Sound/general/VanMoi.mp3";
const char* const kSoundPair = "Sound/general/GoodHand.mp3";
const char* const kSoundWin = "Sound/general/Win.mp3";
const char* const kSoundLose = "Sound/general/Lose.mp3";
const char* const kTableEffects[] = {
    "Sound/tienlen/ChetMayNe2.mp3",  "Sound/tienlen/ChetMayNe.mp3", "Sound/tienlen/DoDi.mp3",
    "Sound/tienlen/HaiNe.mp3",       "Sound/tienlen/MayHaBuoi.mp3", "Sound/tienlen/ThuaDiCung.mp3",
    "Sound/tienlen/tuquy.mp3",       "Sound/tienlen/DOI_HEO.mp3",   "Sound/tienlen/3_DOI_THONG.mp3",
    "Sound/tienlen/4_DOI_THONG.mp3", "Sound/tienlen/DanhBai.mp3"};

// The hidden buttons: only the test hook of the tag 999 button would ever show one.
enum HiddenTag {
    kTagPlay = 200,
    kTagNext = 201,
    kTagDeal = 204,
    kTagPairTest = 205,
    kTagThiepBai = 206,
    kTagEat = 207,
    kTagChungBai = 208,
    kTagShowAll = 209,
    kTagChungBaiBlue = 211,
    // One button wears these three tags in turn, and its present tag decides what the next press
    // does: 999, then 998, then 997, then 999 again.
    kTagTestCycle3 = 997,
    kTagTestCycle2 = 998,
    kTagTest = 999,
};

void playEffect(const char* file) { engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::RefVector<engine::BoxedInt> boxedIds(std::initializer_list<int> ids) {
    engine::RefVector<engine::BoxedInt> boxed;
    for (int id : ids) boxed.pushBack(engine::BoxedInt::create(id));
    return boxed;
}

engine::RefVector<engine::BoxedInt> boxedRange(int first, int last) {
    engine::RefVector<engine::BoxedInt> boxed;
    for (int id = first; id <= last; ++id) boxed.pushBack(engine::BoxedInt::create(id));
    return boxed;
}

// A payload kept alive for a delayed step; released when the step runs or is dropped with the table.
template <class Model>
std::shared_ptr<engine::RefPtr<Model>> keep(Model* model) {
    // The shared pointer lets a callback be copied freely while all copies share one holder of the
    // model.
    auto kept = std::make_shared<engine::RefPtr<Model>>();
    kept->reset(model);
    return kept;
}

// A null payload and one of another type both end as null here and are logged alike, so callers
// only need the one check.
template <class Model>
Model* payloadAs(engine::Ref* payload, int code) {
    auto* model = dynamic_cast<Model*>(payload);
    if (model == nullptr) engine::Log::format("NewThreePairScene: code %d arrived without its model; dropped", code);
    return model;
}

// A missing record and an empty list give the same answer, the id for no card.
int firstCard(const CardInfoObj* cards) {
    if (cards == nullptr) return Card::kNoCard;
    const engine::RefVector<engine::BoxedInt> ids = cards->getListCards();
    return ids.empty() ? Card::kNoCard : ids.front()->getValue();
}

engine::RefVector<engine::BoxedInt> oneCard(int id) {
    engine::RefVector<engine::BoxedInt> ids;
    ids.pushBack(engine::BoxedInt::create(id));
    return ids;
}

// The own hand's ids in the server's order without those no card has, which would become blank
// cards that can never be played (-1, the empty entry, stays).
std::vector<int> dealableIds(const CardInfoObj* mine) {
    std::vector<int> ids;
    if (mine == nullptr) return ids;
    for (const engine::BoxedInt* id : mine->getListCards()) {
        // Dropping an id closes the gap but keeps the order: 12, an id no card has, 30 becomes 12,
        // 30. The result can thus be shorter than the server's list, which dealPlan compares and
        // logs.
        if (id->getValue() == Card::kNoCard || Card::isCardId(id->getValue())) ids.push_back(id->getValue());
    }
    return ids;
}

}  // namespace

NewThreePairScene* NewThreePairScene::create() {
    auto* table = new NewThreePairScene();
    return engine::finishCreate(table, table->init());
}

engine::Scene* NewThreePairScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the table cannot be created the scene is still returned, without a table in it.
    if (NewThreePairScene* table = create()) scene->addChild(table);
    return scene;
}

// The table registers with the controller and loads the text images already here, before init. The
// destructor undoes both.
NewThreePairScene::NewThreePairScene() {
    maxPlayers = kSeats;
    // Plays, draws, pairs, skips and turns free it only when they are the player's own (notification).
    actionLock.setAnswerCodes({kNewNotify_ThreePair_StartGame, kNewNotify_ThreePair_Result,
                               kNewNotify_ThreePair_StopGame, kNewNotify_ThreePair_ForceFinish,
                               kNewNotify_ThreePair_Reconnect});
    addNotification();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_TLMNScene());
    LanguageHelper::getInstance()->loadTextImage_GameCatte();
}

NewThreePairScene::~NewThreePairScene() {
    // Unregistered first, so that no notification reaches a table whose children and textures are
    // being taken down.
    if (NewThreePairController* room = controller()) room->removeNotification(this);
    LanguageHelper::getInstance()->unloadTextImage_GameCatte();
    removeTexture();
    removeAllChildren();
}

void NewThreePairScene::addNotification() {
    if (NewThreePairController* room = controller()) room->addNotification(this);
}

// The order matters. The base goes first because the ready button, the seat panels and the visible
// size are used below. The holders must exist before the card set, which is handed both of them.
bool NewThreePairScene::init() {
    if (!NewGameBoardScene::init()) return false;
    cardHolder = engine::Node::create();
    addChild(cardHolder, kHolderZOrder);
    foldCardHolder = engine::Node::create();
    addChild(foldCardHolder, kHolderZOrder);
    createCardset();
    createButton();
    createCardsetOfUser();
    return true;
}

// --- Frame ---

engine::Vec2 NewThreePairScene::seatAnchor(int seat) const {
    // Seat 0 has no anchor and gets the origin, as does a seat without a panel. Seat 1 is lowered
    // by its panel's height: a panel at y 600 that is 120 high gives 480.
    UIPanelUser* panel = seat > 0 ? getPanelAtSeat(seat) : nullptr;
    if (panel == nullptr) return engine::Vec2();
    engine::Vec2 anchor = panel->getPosition();
    if (seat == 1) anchor.y -= panel->getBoundingBox().size.height;
    return anchor;
}

void NewThreePairScene::createCardset() {
    cardset = CardsetThreePair::create(kMaxCards, kTypeCardPlay_AceHigh);
    cardset->setCardHolder(cardHolder);
    cardset->setFoldCardHolder(foldCardHolder);
    addChild(cardset, kCardsetZOrder);
    // A placeholder: the card set finds points by their order, so seat 0 needs an entry for seat 1
    // to land at index 1. The own piles are placed from the screen centre and do not use it.
    cardset->addUserPos(engine::Vec2(0, 0));
    for (int seat = 1; seat < kSeats; ++seat) cardset->addUserPos(seatAnchor(seat));
}

void NewThreePairScene::createCardsetOfUser() {
    for (int seat = 1; seat < kSeats; ++seat) {
        CardsetOfUserCatte* view = CardsetOfUserCatte::create(static_cast<UserPos>(seat), seatAnchor(seat));
        if (view == nullptr) continue;
        // The view stays at the table's origin; the seat's place went in through create.
        view->setPosition(engine::Vec2(0, 0));
        addChild(view, 2);
        cardsetOfUsers.pushBack(view);
    }
}

// With `isKey` the caption is looked up in the current language, otherwise it is shown as given.
// The label is a child of the button, so callers can position the button afterwards and the
// caption follows.
engine::ui::ControlButton* NewThreePairScene::makeButton(int tag, const char* colour, bool withDisabled,
                                                         const char* caption, bool isKey) {
    engine::ui::ControlButton* button = makeBareButton(tag, colour, withDisabled);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label =
        engine::Label::createWithTTF(isKey ? getTextWithLanguageKey(caption) : caption, language->getFontBold(), 25);
    label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(label);
    language->convertLabelKhmer(label);
    return button;
}

// The colour picks the frames by name: "blue" gives button_square_blue.png,
// button_square_blue_tap.png and, if asked for, button_square_blue_disabled.png. Each button
// starts hidden and is found again by its tag.
engine::ui::ControlButton* NewThreePairScene::makeBareButton(int tag, const char* colour, bool withDisabled) {
    const std::string frame = std::string("button_square_") + colour;
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(frame + ".png"),
        engine::Scale9Sprite::createWithSpriteFrameName(frame + "_tap.png"), this, &NewThreePairScene::onTouchUpButton);
    button->setPreferredSize(engine::Size(kButtonWidth, kButtonHeight));
    if (withDisabled) {
        button->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName(frame + "_disabled.png"),
                                            engine::ui::Control::State::Disabled);
    }
    addChild(button, kButtonZOrder, tag);
    button->setVisible(false);
    return button;
}

// The fold button carries its caption as two state titles, faint when disabled, and a stopped glow.
engine::ui::ControlButton* NewThreePairScene::makeThiepBaiButton() {
    engine::ui::ControlButton* button = makeBareButton(kTagThiepBai, "green", true);
    LanguageHelper* language = LanguageHelper::getInstance();
    const std::string caption = getTextWithLanguageKey("Thiệp bài");
    engine::Label* normal = engine::Label::createWithTTF(caption, language->getFontBold(), 25);
    normal->setColor(engine::Color3B(255, 255, 255));
    normal->setOpacity(255);
    button->setTitleLabelForState(normal, engine::ui::Control::State::Normal);
    engine::Label* faded = engine::Label::createWithTTF(caption, language->getFontBold(), 25);
    faded->setColor(engine::Color3B(0, 0, 0));
    faded->setOpacity(100);
    button->setTitleLabelForState(faded, engine::ui::Control::State::Disabled);
    const engine::Size size = button->getContentSize();
    // The effect may be missing, so uses of the glow check for null. It is a child of the button
    // and is hidden with it.
    thiepBaiGlow = LayourEffect::createWithSize("UILibrary/layoutEffect2.plist", size, EFFECT_TYPE_RECT_STREAMS, 1.0f);
    if (thiepBaiGlow != nullptr) {
        thiepBaiGlow->changeParticleScale(0.5f);
        thiepBaiGlow->changeParticleCount(30);
        thiepBaiGlow->changeParticleColor(engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
        thiepBaiGlow->setPosition(size.width / 2, size.height / 2);
        thiepBaiGlow->start();
        thiepBaiGlow->stop();
        button->addChild(thiepBaiGlow);
    }
    return button;
}

void NewThreePairScene::createButton() {
    const engine::Vec2 ready = readyButton->getPosition();
    const engine::Size readySize = readyButton->getContentSize();
    const float w = kButtonWidth;
    const float h = kButtonHeight;
    const float H = visibleSize.height;

    // Play and draw share the ready button's place. That works because showAllButton shows exactly
    // one of them and hideAllButton hides both.
    playButton = makeButton(kTagPlayCard, "blue", true, "Đánh bài", true);
    playButton->setPosition(ready);
    drawButton = makeButton(kTagDrawCard, "blue", true, "Rút bài", true);
    drawButton->setPosition(ready);

    makeButton(kTagPlay, "blue", false, "Đánh", true)->setPosition(ready);
    // The two halves add up to one button width plus a margin of 10: with the ready button at x
    // 900 this one stands at 711.
    makeButton(kTagNext, "green", false, "Bỏ cuộc", true)->setPosition(ready.x - w / 2 - w / 2 - 10, ready.y);
    makeButton(kTagDeal, "green", false, "Chia bài", true)->setPosition(ready.x - w / 2 - 10, ready.y + 2 * h);
    makeButton(kTagPairTest, "blue", true, "Đánh bài", true)->setPosition(ready);
    makeThiepBaiButton()->setPosition(ready.x - readySize.width - 5, ready.y);
    makeButton(kTagEat, "green", false, "Ăn bài", true)->setPosition(w, ready.y + 2 * h);
    makeButton(kTagChungBai, "green", false, "Chưng bài", true)->setPosition(w, H - h);
    makeButton(kTagShowAll, "green", false, "Show All", true)->setPosition(w + 2 * w, H - h);
    makeButton(kTagChungBaiBlue, "blue", false, "Chưng bài", true)->setPosition(ready);
    makeButton(kTagTest, "green", false, "Test", false)->setPosition(visibleSize.width * 0.5f, H * 0.25f);
}

// True shows play and false shows draw, never both. It does not ask whose turn it is; callers do
// that first.
void NewThreePairScene::showAllButton(bool isMove) {
    engine::Log::format("showAllButton , isMove : %d", isMove ? 1 : 0);
    playButton->setVisible(isMove);
    drawButton->setVisible(!isMove);
}

void NewThreePairScene::hideAllButton() {
    playButton->setVisible(false);
    drawButton->setVisible(false);
    // These buttons have no member and are reached by tag. The buttons tagged kTagPlay and
    // kTagNext are not covered here; gameEnd and notification_Rank hide those.
    for (int tag : {kTagPairTest, kTagThiepBai, kTagChungBaiBlue}) {
        if (engine::Node* button = getChildByTag(tag)) button->setVisible(false);
    }
    if (thiepBaiGlow != nullptr) thiepBaiGlow->stop();
}

// Asked for anew at each use, so a delayed step meets the room as it is when the step runs and not
// as it was when scheduled.
NewThreePairController* NewThreePairScene::controller() const { return roomAs<NewThreePairController>(); }

void NewThreePairScene::onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playEffect(kSoundTap);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    NewThreePairController* room = controller();
    const auto show = [this](int tag, bool shown) {
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(shown);
    };
    switch (button->getTag()) {
        case kTagPlayCard: {
            engine::Log::write("onTouchUpButton ... kTagPlayCard");
            const int card = cardset->getCardIdSelect();
            // beginAction stands last on purpose: the conditions stop at the first false one, so
            // the lock is taken only when a request really goes out. Taken without a card or a
            // room, it would wait for an answer to a request nobody sent.
            if (card != Card::kNoCard && room != nullptr && beginAction()) room->request_MoveCard(card);
            break;
        }
        case kTagDrawCard:
            engine::Log::write("onTouchUpButton ... kTagDrawCard");
            // The lock comes last here too, after the room is known to exist.
            if (room != nullptr && beginAction()) room->request_DrawCard();
            break;
        case kTagPlay:
            eventPlay();
            break;
        case kTagNext:
            eventNext();
            break;
        case kTagDeal:
            layOutTestTable();
            break;
        case kTagPairTest:
            // Seat 0 plays ids 22 and 23 and seats 1 to 5 play ids 5 to 9. The own cards must be
            // in the hand to move; the others are made on the spot.
            for (int seat = 0; seat < kSeats; ++seat) {
                cardset->playCardToPairPos(seat, seat == 0 ? boxedIds({22, 23}) : boxedIds({seat + 4}));
            }
            break;
        case kTagThiepBai:
            for (int seat = 0; seat < kSeats; ++seat) cardset->playCardToDropPos(seat, seat == 0 ? 16 : seat + 10);
            break;
        case kTagEat: {
            LanguageObj* toast = LanguageObj::createWithTextGlobal("Get card to DROP POS");
            showToast(toast);
            toast->release();
            for (int seat = 0; seat < kSeats; ++seat) cardset->getCardToDropPos(seat, seat == 0 ? 18 : seat + 10);
            break;
        }
        // First press shows the blue button, the second swaps it for the pair and fold buttons,
        // and the third hides those and starts over.
        case kTagTest:
            show(kTagChungBaiBlue, true);
            button->setTag(kTagTestCycle2);
            break;
        case kTagTestCycle2:
            show(kTagChungBaiBlue, false);
            show(kTagPairTest, true);
            show(kTagThiepBai, true);
            button->setTag(kTagTestCycle3);
            break;
        case kTagTestCycle3:
            show(kTagPairTest, false);
            show(kTagThiepBai, false);
            button->setTag(kTagTest);
            break;
        default:
            break;
    }
}

// Every seat's piles and a four-card own hand, laid out at once.
void NewThreePairScene::layOutTestTable() {
    myPanel->setVisible(false);
    // Each seat gets four ids, shifted by its number: seat 0 drops 20 to 23 and seat 5 drops 25 to
    // 28. Neighbouring seats therefore share ids, which does not matter for a layout.
    for (int seat = 0; seat < kSeats; ++seat) {
        cardset->showAllDropCards(seat, boxedRange(20 + seat, 23 + seat));
        cardset->showAllPairCards(seat, boxedRange(10 + seat, 13 + seat));
    }
    int count = 0;
    for (int id = 40; id <= 43; ++id) {
        Card* card = Card::create();
        cardset->addCard(card, false);
        card->setID(id, kTypeCardPlay_AceHigh);
        card->setBack(false);
        ++count;
    }
    centreOwnHand(count);
}

// A seat of -1, from a user who is not seated, gives the origin instead of failing, so the
// caption's timer and its report to the server still run.
engine::Vec2 NewThreePairScene::captionPosition(int seat) const {
    if (seat < 0 || seat >= kSeats) return engine::Vec2();
    UIPanelUser* panel = getPanelAtSeat(seat);
    return panel != nullptr ? panel->getPosition() : engine::Vec2();
}

// The caption is also the timer: when its delay ends it reports the action as done and removes
// itself. The action number comes from the caller because the controller may be at another action
// by then. `doneLog` is kept as a bare pointer until the end, so it must be a string literal or
// live as long.
void NewThreePairScene::showCaption(int seat, int seconds, const char* frame, const char* doneLog, int actionNumber) {
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame);
    caption->setPosition(captionPosition(seat));
    addChild(caption, kZOrderCaption, kTagCaption);
    caption->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(seconds)),
                                                engine::CallFunc::create([this, caption, doneLog, actionNumber] {
                                                    engine::Log::write(doneLog);
                                                    if (NewThreePairController* room = controller()) {
                                                        room->request_AnimationDone(actionNumber);
                                                    }
                                                    // Last, because this callback runs from the
                                                    // caption's own action.
                                                    caption->removeFromParent();
                                                })));
}

// Read this when an animation starts and pass the number along; reading it at the end could name a
// later action. Without a room it is 0.
int NewThreePairScene::currentActionNumber() const {
    const NewThreePairController* room = controller();
    return room != nullptr ? room->getActionNumber() : 0;
}

// Captions share one tag and the lookup finds one at a time, hence the loop. The cleanup stops
// their delays as well, so a removed caption no longer reports its action as done.
void NewThreePairScene::removeCaptions() {
    while (engine::Node* caption = getChildByTag(kTagCaption)) caption->removeFromParentAndCleanup(true);
}

void NewThreePairScene::showSkipText(int seat, int seconds, int actionNumber) {
    showCaption(seat, seconds, "boluot.png", "request action skip to server is done ...", actionNumber);
}

void NewThreePairScene::showPairText(int seat, int seconds, int actionNumber) {
    showCaption(seat, seconds, "text_pair.png", "request action PAIR to server is done ...", actionNumber);
    // The burst carries no caption tag, so removeCaptions leaves it alone.
    if (engine::Node* burst = ParticleManager::getInstance()->createSpacePort()) {
        burst->setPosition(captionPosition(seat));
        addChild(burst, kZOrderCaption);
    }
    playEffect(kSoundPair);
}

void NewThreePairScene::removeTexture() { NewGameBoardScene::removeTexture(); }

void NewThreePairScene::onLoadSound() { NewGameBoardScene::onLoadSound(); }

void NewThreePairScene::onUnloadSound() {
    for (const char* effect : kTableEffects) engine::AudioEngine::getInstance()->unloadEffect(effect);
    NewGameBoardScene::onUnloadSound();
}

void NewThreePairScene::eventContinueButton() { NewGameBoardScene::eventContinueButton(); }

// --- The deal ---

void NewThreePairScene::animationSubcard() {
    NewGameBoardScene::animationSubcard();
    // Must be zero before the first card lands, because callbackCardMove uses the counter as the
    // index into the own ids.
    countSubCard = 0;
    dealDeck(dealPlan());
}

// Every seat gets as many cards as the own hand holds; the own cards spring into the hand's
// slots and turn edge-on as they land.
NewGameBoardScene::DealPlan NewThreePairScene::dealPlan() {
    NewThreePairController* room = controller();
    const CardInfoObj* mine = room != nullptr ? room->getMyListCards() : nullptr;
    const int handSize = mine != nullptr ? static_cast<int>(mine->getListCards().size()) : 0;
    if (static_cast<int>(dealableIds(mine).size()) < handSize) {
        engine::Log::write("NewThreePairScene: the own hand lists ids that are no card; the deal skips them");
    }
    DealPlan plan;
    // The hand size is the server's full list: five ids make 30 flying cards. If one of the five
    // is no card, five still fly to the own hand, but only four are taken and callbackCardMove
    // lets the last one go.
    plan.cards = kSeats * handSize;
    plan.seats = kSeats;
    plan.origin = engine::Vec2(0, -20 * Utility::getHeightRatio());
    plan.groupSize = 4;
    plan.delayStep = 0.1f;
    plan.flightSeconds = 0.8f;
    // All cards fly with the same id and their backs up. An own card gets its real id in
    // callbackCardMove.
    plan.cardId = 0;
    plan.cardKind = kTypeCardPlay_AceLow;
    plan.easeOwnFlightBackOut = true;
    plan.onDealt = [](Card& card, int /*seat*/, int /*round*/) { card.setBack(true); };
    // An own card aims at the middle of its slot's card: with the hand at x 100, cards 80 wide and
    // slots 40 wide, round 2 goes to 220. Other seats' cards all fly to the panel, for seat 1
    // shifted 50 to the right.
    plan.target = [this](int seat, int round, const Card& card, const UIPanelUser& panel) {
        if (seat == 0) {
            return engine::Vec2(cardset->getPositionX() + card.getContentSize().width / 2 +
                                    static_cast<float>(cardset->getSlotWidth() * round),
                                cardset->getContentSize().height);
        }
        engine::Vec2 target = panel.getPosition();
        if (seat == 1) target.x += 50;
        return target;
    };
    plan.ownLastAction = [](const Card& card) { return engine::ScaleTo::create(0.15f, 0.0f, card.getScaleY()); };
    return plan;
}

void NewThreePairScene::callbackCardDelay(engine::Node* card) { card->setVisible(true); }

void NewThreePairScene::callbackCardMove(engine::Node* node) {
    playEffect(kSoundDeal);
    auto* card = dynamic_cast<Card*>(node);
    if (card == nullptr) return;
    // The retain keeps the card alive while it has no parent. It is removed without cleanup
    // because this runs as a step of the card's own flight. The release at the end lets go of a
    // card the hand did not take.
    card->retain();
    card->removeFromParentAndCleanup(false);
    NewThreePairController* room = controller();
    const CardInfoObj* mine = room != nullptr ? room->getMyListCards() : nullptr;
    // The same filtered list as in dealPlan, read again at each landing; with ids 12 and 30 the
    // first card taken becomes 12 and the second 30.
    const std::vector<int> ids = dealableIds(mine);
    const size_t next = static_cast<size_t>(countSubCard);
    // A card the full hand refuses is not dealt: counted, it would be lost.
    if (next < ids.size() && ids[next] != Card::kNoCard && cardset->takeCard(card, true)) {
        card->setID(ids[next], kTypeCardPlay_AceHigh);
        card->setBack(false);
        ++countSubCard;
        // The deal counts as done with the last id taken, not with the last card flown.
        if (static_cast<size_t>(countSubCard) == ids.size()) isSubCardDone = true;
    }
    card->release();
}

void NewThreePairScene::callbackCardRemove(engine::Node* card) { card->removeFromParentAndCleanup(true); }

// --- Notifications ---

void NewThreePairScene::notification(int code, engine::Ref* payload) {
    // The base sees each code first, and the action lock is freed before the handler runs, so a
    // handler works with the base's state already brought up to date.
    NewGameBoardScene::notification(code, payload);
    endActionOnOwnAnswer(code, payload);
    // Only the turn codes carry a boxed number, which is already a screen seat. The other payloads
    // carry user ids that still have to be turned into seats. It is null for any other payload.
    auto* boxed = dynamic_cast<engine::BoxedInt*>(payload);
    switch (code) {
        case kNewNotify_GameBoard_UpdateUser:
            clearForgottenSeats();
            break;
        case kNewNotify_GameBoard_JoinGamePlaying:
            notification_PlayingGame(payload);
            break;
        case kNewNotify_ThreePair_StartGame:
            gameStart();
            break;
        case kNewNotify_ThreePair_FirstTurn:
            // The hand opens with a play, never a draw, so no action needs to be asked. The dealt
            // pairs are laid out a little later for every seat, whoever begins.
            if (boxed != nullptr && boxed->getValue() == 0) showAllButton(true);
            scheduleStep(StepSpan::Hand, kPairsAfterStart,
                         [this] { delay_ShowPairCardAfterStarGame(kPairsAfterStart); });
            break;
        case kNewNotify_ThreePair_Turn:
            if (boxed != nullptr) receiveTurn(boxed->getValue(), true);
            break;
        case kNewNotify_ThreePair_MoveCard:
            onPlayed(payload);
            break;
        case kNewNotify_ThreePair_Skip:
            if (auto* skip = payloadAs<ThreePairSkipObj>(payload, code)) {
                NewThreePairController* room = controller();
                const int seat = room != nullptr ? room->getSeatWithID(skip->getUserID()) : -1;
                showSkipText(seat, captionSeconds(skip->getTimeAction()), currentActionNumber());
            }
            break;
        case kNewNotify_ThreePair_GetCard:
            onDrawn(payload);
            break;
        case kNewNotify_ThreePair_GetAndMakePairCard:
            onMakePair(payload);
            break;
        case kNewNotify_ThreePair_NextTurn:
            onNextTurn(payload);
            break;
        case kNewNotify_ThreePair_ClearTurn:
            // No seat is -1, so this hides the buttons and the turn bar and starts no new turn.
            receiveTurn(-1, true);
            break;
        case kNewNotify_ThreePair_EatCard:
            onEat(payload);
            break;
        case kNewNotify_ThreePair_Result:
            onResult(payload);
            break;
        case kNewNotify_ThreePair_StopGame:
            onStopGame();
            break;
        case kNewNotify_ThreePair_ForceFinish:
            onForceFinish(payload);
            break;
        case kNewNotify_ThreePair_Reconnect:
            receiveDrawCardReconnect(payload);
            break;
        default:
            break;
    }
}

// Answers about other players must not free the lock, so each code is compared with the player's
// own seat or user id, whichever its payload carries. A payload of the wrong type simply frees
// nothing here; the handlers that run afterwards log it.
void NewThreePairScene::endActionOnOwnAnswer(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_ThreePair_Turn:
        case kNewNotify_ThreePair_FirstTurn:
            if (auto* seat = dynamic_cast<engine::BoxedInt*>(payload)) endActionIfOwnSeat(seat->getValue(), code);
            break;
        case kNewNotify_ThreePair_MoveCard:
        case kNewNotify_ThreePair_GetCard: {
            auto* move = dynamic_cast<ThreePairMoveObj*>(payload);
            if (move != nullptr && move->getCardInfoObj() != nullptr) {
                endActionIfOwn(move->getCardInfoObj()->getUserID(), code);
            }
            break;
        }
        case kNewNotify_ThreePair_GetAndMakePairCard:
            if (auto* pair = dynamic_cast<ThreePairMakePairObj*>(payload)) endActionIfOwn(pair->getUserID(), code);
            break;
        case kNewNotify_ThreePair_Skip:
            if (auto* skip = dynamic_cast<ThreePairSkipObj*>(payload)) endActionIfOwn(skip->getUserID(), code);
            break;
        case kNewNotify_ThreePair_NextTurn:
            if (auto* next = dynamic_cast<ThreePairNextTurnObj*>(payload)) endActionIfOwn(next->getUserID(), code);
            break;
        default:
            break;
    }
}

void NewThreePairScene::clearForgottenSeats() {
    NewThreePairController* room = controller();
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = room != nullptr ? room->getPlayerAtSeat(seat) : nullptr;
        // A seat whose player has left or sits the hand out loses its piles. Without a room that
        // applies to all seats.
        if (player == nullptr || !player->getIsInGame()) cardset->clearAtSeat(seat);
    }
}

void NewThreePairScene::onPlayed(engine::Ref* payload) {
    auto* move = payloadAs<ThreePairMoveObj>(payload, kNewNotify_ThreePair_MoveCard);
    NewThreePairController* room = controller();
    if (move == nullptr || room == nullptr || move->getCardInfoObj() == nullptr) return;
    // An empty card list shows nothing, as a card of -1 does.
    const int seat = room->getSeatWithID(move->getCardInfoObj()->getUserID());
    // The own play's answer ends the turn: nothing more is to be played or drawn until the next one.
    if (seat == 0) hideAllButton();
    const int card = firstCard(move->getCardInfoObj());
    // Comes after the buttons are hidden, so an own answer without a card still ends the turn.
    if (card == Card::kNoCard) return;
    cardset->playCardToDropPos(seat, card);
}

void NewThreePairScene::onDrawn(engine::Ref* payload) {
    auto* move = payloadAs<ThreePairMoveObj>(payload, kNewNotify_ThreePair_GetCard);
    NewThreePairController* room = controller();
    if (move == nullptr || room == nullptr || move->getCardInfoObj() == nullptr) return;
    // The drawn card is laid open on the player's drop pile and does not enter the hand. An
    // unseated user gives a seat the card set ignores.
    cardset->getCardToDropPos(room->getSeatWithID(move->getCardInfoObj()->getUserID()),
                              firstCard(move->getCardInfoObj()));
}

void NewThreePairScene::onNextTurn(engine::Ref* payload) {
    auto* next = payloadAs<ThreePairNextTurnObj>(payload, kNewNotify_ThreePair_NextTurn);
    NewThreePairController* room = controller();
    if (next == nullptr || room == nullptr) return;
    const int seat = room->getSeatWithID(next->getUserID());
    // receiveTurn hides every button, so it has to run before the right one is shown; the other
    // way round the player would have no button on the turn.
    receiveTurn(seat, true);
    if (seat == 0) showAllButton(next->getAction() == TPA_FIRE);
}

void NewThreePairScene::onMakePair(engine::Ref* payload) {
    auto* pair = payloadAs<ThreePairMakePairObj>(payload, kNewNotify_ThreePair_GetAndMakePairCard);
    NewThreePairController* room = controller();
    if (pair == nullptr || room == nullptr) return;
    const int seat = room->getSeatWithID(pair->getUserID());
    // The board card goes first and the hand card follows after a delay, so in the pair pile the
    // board card has the lower index and lies to its left.
    takeBoardCardIntoPair(seat, pair->getBoardCardID());
    const int handCard = pair->getMyCardID();
    scheduleStep(StepSpan::Hand, kHandCardAfterPair,
                 [this, seat, handCard] { cardset->playCardToPairPos(seat, oneCard(handCard)); });
    // Noted now for the reports sent later, when the controller may already be at another action.
    const int shownFor = currentActionNumber();
    showPairText(seat, captionSeconds(pair->getTimeAnimation()), shownFor);
    scheduleStep(StepSpan::Hand, pair->getTimeAnimation(), [this, shownFor] {
        if (NewThreePairController* current = controller()) current->request_AnimationDone(shownFor);
    });
}

// A board card drawn or played before lies on a drop pile and moves from there; one never laid is made.
void NewThreePairScene::takeBoardCardIntoPair(int seat, int cardId) {
    // At most one seat holds the card in a normal hand, and the search stops at the first pile
    // that does. For an unseated player every try fails and the fallback ignores the seat as well.
    for (int from = 0; from < kSeats; ++from) {
        if (cardset->moveDropCardToPairPile(from, cardId, seat)) return;
    }
    cardset->getCardToPairPos(seat, cardId);
}

void NewThreePairScene::onEat(engine::Ref* payload) {
    auto* eat = payloadAs<ThreePairEatObj>(payload, kNewNotify_ThreePair_EatCard);
    if (eat == nullptr) return;
    auto kept = keep(eat);
    // The eat is the action its answer began; another may begin during the delay.
    scheduleStep(StepSpan::Hand, eat->getTimeDelay(), [this, kept, shownFor = currentActionNumber()] {
        NewThreePairController* room = controller();
        const ThreePairEatObj* model = kept->get();
        // The seats are looked up when the delay ends, so a player who left in the meantime counts
        // as unseated.
        const int seatLast = room != nullptr ? room->getSeatWithID(model->getLastUserID()) : -1;
        const int seatEat = room != nullptr ? room->getSeatWithID(model->getUserIdEat()) : -1;
        // With either player unseated no card can move, but the server still waits for the end.
        if (seatLast >= 0 && seatEat >= 0) {
            cardset->moveDropCardToPairPile(seatLast, model->getLastCardID(), seatEat);
            const int handCard = model->getMyPairCardID();
            // Scheduled from within the delayed step, so its wait is added to the eat's own delay
            // and the hand card again follows the board card.
            scheduleStep(StepSpan::Hand, kHandCardAfterPair,
                         [this, seatEat, handCard] { cardset->playCardToPairPos(seatEat, oneCard(handCard)); });
        }
        showPairText(seatEat, captionSeconds(model->getTimeAnimation()), shownFor);
    });
}

void NewThreePairScene::delay_ShowPairCardAfterStarGame(float /*dt*/) {
    // The own pair is taken out of the hand, and ids the hand does not hold are passed over, so
    // this has to run after the own cards have been dealt. Other seats' pairs are made at their
    // panels and depend on no deal.
    NewThreePairController* room = controller();
    const ThreePairStartObj* start = room != nullptr ? room->getStartObj() : nullptr;
    if (start == nullptr) return;
    // Without the own record the others' pairs still fly.
    if (const CardInfoObj* mine = start->getMyCardInfoObj()) {
        const engine::RefVector<engine::BoxedInt> pairs = mine->getListPairCards();
        if (!pairs.empty()) cardset->playCardToPairPos(0, pairs);
    }
    for (const CardInfoObj* other : start->getListCardInfoObj()) {
        // No filter is needed: the card set ignores both an empty pair list and a user without a
        // seat.
        cardset->playCardToPairPos(room->getSeatWithID(other->getUserID()), other->getListPairCards());
    }
}

void NewThreePairScene::hideTurnBar() {
    // Hiding the bar is not enough. Its running action ends in callBack_TimeOut, which would fire
    // in a later turn if it were not stopped here.
    timeLine->stopAllActions();
    timeLineProgress->stopAllActions();
    timeLine->setVisible(false);
}

void NewThreePairScene::receiveTurn(int seat, bool /*isTurn*/) {
    // The previous turn's buttons and bar go first, whoever is next. A caller that wants a button
    // for the new turn must show it after this returns.
    hideAllButton();
    hideTurnBar();
    NewThreePairController* room = controller();
    // Without its room no seat's clock runs.
    refreshOtherSeatClocks(room != nullptr ? seat : -1);
    // From here on it is the player's own turn; other seats are done once their clocks are
    // refreshed.
    if (seat != 0 || room == nullptr) return;
    const float timeRemain = turnSecondsLeft(seat);
    checkFocusFoldCard();
    myPanel->hasTurnEffect();
    playEffect(kSoundTurn);
    // A room without a turn time has no share of it to show.
    if (timeRemain == 0 || room->getTimeRoom() <= 0) return;
    // The bar starts at the share still left: 15 of 20 seconds gives 75 percent, which then runs
    // down to 0 in 15 seconds. The check above also keeps this from dividing by zero.
    const float percent = timeRemain / room->getTimeRoom() * 100;
    timeLine->setVisible(true);
    timeLineProgress->setPercentage(percent);
    timeLineProgress->runAction(engine::Sequence::create(engine::ProgressFromTo::create(timeRemain, percent, 0),
                                                         engine::CallFunc::create([this] { callBack_TimeOut(); })));
}

void NewThreePairScene::receiveUpdateUser() {
    NewThreePairController* room = controller();
    // Without the player's own record the base's refresh is skipped too, and the table stays as it
    // is.
    if (room == nullptr || room->getMyPlayerInfoObj() == nullptr) return;
    NewGameBoardScene::receiveUpdateUser();
    for (int seat = 1; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = room->getPlayerAtSeat(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        // Runs after the base's refresh and sets the clock of a seat whose turn is in progress to
        // the time it has left. Seat 0 is not included.
        if (player != nullptr && panel != nullptr && player->getIsInGame() && player->getIsTurn()) {
            panel->setTimeLine(player->getTimeRemain());
        }
    }
}

// --- Start, result and end of a hand ---

void NewThreePairScene::emptyHolders() {
    // Removes the cards from the screen only. The card set's piles still refer to them until its
    // reset.
    cardHolder->removeAllChildren();
    foldCardHolder->removeAllChildren();
}

void NewThreePairScene::gameStart() {
    NewGameBoardScene::gameStart();
    emptyHolders();
}

void NewThreePairScene::gameEnd() {
    NewGameBoardScene::gameEnd();
    emptyHolders();
    // The deal's counter and flag are cleared here as well, so a finished deal is not taken for
    // one of the next hand.
    countSubCard = 0;
    isSubCardDone = false;
    myPanel->setClockVisible(false);
    myPanel->setVisible(true);
    for (int tag : {kTagNext, kTagPlay}) {
        if (engine::Node* button = getChildByTag(tag)) button->setVisible(false);
    }
    // Forgets the hand and all piles, whose cards just left the holders. The seat points survive,
    // so they need not be added again.
    cardset->reset();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->setTextEffectVisible(false);
    }
}

void NewThreePairScene::onStopGame() {
    hideAllButton();
    cardHolder->removeAllChildren();
    gameEnd();
}

void NewThreePairScene::showMoneyGain(engine::Ref* finish) {
    auto* model = dynamic_cast<ThreePairForceFinishObj*>(finish);
    UpdateGoldInGameObj* money = model != nullptr ? model->getUpdateGoldObj() : nullptr;
    // Only a gain of at least 1 is shown; zero and losses pass silently. It goes through the
    // table's own notification, as if the update had arrived by itself.
    if (money != nullptr && money->getMoney() >= 1) notification(kNewNotify_GameBoard_UpdateMoney, money);
}

void NewThreePairScene::onResult(engine::Ref* payload) {
    auto* finish = payloadAs<ThreePairForceFinishObj>(payload, kNewNotify_ThreePair_Result);
    // The buttons and the bar go at once, even when the payload is unusable, since the hand is
    // over either way.
    hideAllButton();
    hideTurnBar();
    if (finish == nullptr) return;
    auto kept = keep(finish);
    // The rest waits, with the model kept alive until then. Seats and players are read when the
    // step runs, not when the result came.
    scheduleStep(StepSpan::Hand, kRankAfterResult, [this, kept] {
        NewThreePairController* room = controller();
        if (room == nullptr) return;
        const CardInfoObj* winner = kept->get()->getWinInfoObj();
        const int winnerSeat = winner != nullptr ? room->getSeatWithID(winner->getUserID()) : -1;
        for (int seat = 0; seat < kSeats; ++seat) {
            const PlayerInfoObj* player = room->getPlayerAtSeat(seat);
            // Without a seated winner the seat is -1, which matches nobody, so everyone in the
            // hand is shown as having lost. With seats 0, 3 and 5 in the hand and a winner at 3,
            // seats 0 and 5 lose.
            if (player != nullptr && player->getIsInGame()) showRank(seat, seat == winnerSeat);
        }
        showMoneyGain(kept->get());
    });
}

void NewThreePairScene::showRank(int seat, bool isWinner) {
    if (seat < 0 || seat >= kSeats) return;
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    // Another seat only gets its text and loses its clock. The own seat also gets the sound, its
    // panel back on screen and the turn bar taken down.
    if (seat != 0) {
        panel->setTextEffectCao(isWinner ? "win" : "lose", true);
        panel->setClockVisible(false);
        return;
    }
    playEffect(isWinner ? kSoundWin : kSoundLose);
    panel->setTextEffectCao(isWinner ? "win" : "lose", true);
    panel->visible(true);
    hideTurnBar();
}

void NewThreePairScene::onForceFinish(engine::Ref* payload) {
    hideAllButton();
    hideTurnBar();
    auto* finish = payloadAs<ThreePairForceFinishObj>(payload, kNewNotify_ThreePair_ForceFinish);
    NewThreePairController* room = controller();
    if (finish == nullptr || room == nullptr) return;
    // Unlike an ordinary result nothing is delayed, so the model need not be kept. Cards, rank and
    // money appear together, and only the winner is marked.
    notification_CardShow(finish);
    const CardInfoObj* winner = finish->getWinInfoObj();
    notification_Rank(winner != nullptr ? room->getSeatWithID(winner->getUserID()) : -1);
    showMoneyGain(finish);
}

void NewThreePairScene::notification_CardShow(engine::Ref* payload) {
    auto* finish = dynamic_cast<ThreePairForceFinishObj*>(payload);
    NewThreePairController* room = controller();
    const CardInfoObj* winner = finish != nullptr ? finish->getWinInfoObj() : nullptr;
    if (winner == nullptr || room == nullptr) return;
    const int seat = room->getSeatWithID(winner->getUserID());
    const engine::RefVector<engine::BoxedInt> cards = winner->getListCards();
    if (seat < 0 || seat >= kSeats || cards.empty()) return;
    // The own cards are not laid out a second time; the win just clears the hand and piles.
    if (seat == 0) {
        cardset->reset();
        return;
    }
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    const float hr = Utility::getHeightRatio();
    // The row's width is worked out in whole numbers first: for five cards 83 * 5 / 2 is 207, and
    // the scale halves it to 103.5.
    const float rowWidth = static_cast<float>(83 * static_cast<int>(cards.size()) / 2) * 0.5f;
    const engine::Vec2 p = panel->getPosition();
    const engine::Size panelSize = panel->getContentSize();
    for (size_t i = 0; i < cards.size(); ++i) {
        Card* card = Card::create(cards.at(i)->getValue(), kTypeCardPlay_AceHigh);
        card->setBack(false);
        card->setScale(0.5f);
        const float cw = card->getContentSize().width;
        const float ch = card->getContentSize().height;
        // Half a card at half scale: cards 80 wide appear 40 wide and stand 20 apart, so each
        // covers half of the one before.
        const float step = static_cast<float>(i) * cw / 2 * 0.5f;
        engine::Vec2 place;
        // Seat 1 has its row centred on the panel's x and below it, seats 2 and 4 to the left of
        // the panel, and seats 3 and 5 to the right. The left rows start a whole row width away,
        // so they run towards the panel.
        if (seat == 1) {
            place = {p.x - rowWidth / 2 + step, p.y - panelSize.height / 2 * hr - ch / 2 * 0.5f};
        } else if (seat == 2 || seat == 4) {
            place = {p.x - panelSize.width / 2 - rowWidth + step - 10, p.y};
        } else {
            place = {p.x + panelSize.width / 2 + cw / 2 * 0.5f + step, p.y};
        }
        card->setPosition(place);
        // Placed on the card holder so that emptyHolders clears them along with the piles' cards.
        cardHolder->addChild(card, kShownCardZOrder);
    }
}

void NewThreePairScene::notification_Rank(int seat) {
    // A winner without a seat arrives as -1 and marks nobody.
    if (seat < 0 || seat >= kSeats) return;
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    if (seat != 0) {
        panel->setRank(kRankInstantWin);
        panel->setClockVisible(false);
        return;
    }
    playEffect(kSoundWin);
    panel->visible(true);
    panel->setRank(kRankInstantWin);
    cardset->reset();
    hideTurnBar();
    for (int tag : {kTagPlay, kTagNext}) {
        if (engine::Node* button = getChildByTag(tag)) button->setVisible(false);
    }
}

// --- Joining a running hand ---

void NewThreePairScene::receivePlayerJoinGame() {
    NewGameBoardScene::receivePlayerJoinGame();
    // Whoever joins has no turn yet, so no button may remain from before.
    hideAllButton();
}

void NewThreePairScene::notification_PlayingGame(engine::Ref* payload) {
    auto* reload = dynamic_cast<ThreePairReloadObj*>(payload);
    NewThreePairController* room = controller();
    // Serves both joining and reconnecting. An idle room has no hand to lay out, so the table is
    // left untouched.
    if (reload == nullptr || room == nullptr || room->getStatusGame() == NewGameCoreController::kStatusIdle) return;
    emptyHolders();
    // Everything is cleared first, since the reload lists whole piles and would otherwise double
    // the cards already there. This empties the own hand too, and only the reconnect path fills it
    // again.
    cardset->reset();
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = room->getPlayerAtSeat(seat);
        if (player == nullptr || !player->getIsInGame()) continue;
        const CardInfoObj* entry = reload->getCardInfoObj(player->getUserID());
        // A player in the hand but without an entry in the reload keeps empty piles.
        if (entry == nullptr) continue;
        cardset->showAllDropCards(seat, entry->getListMoveCards());
        cardset->showAllPairCards(seat, entry->getListPairCards());
    }
}

void NewThreePairScene::receiveDrawCardReconnect(engine::Ref* payload) {
    NewGameBoardScene::receiveDrawCardReconnect(payload);
    // Captions from before the break are taken down before the payload is checked, which also
    // drops the reports they would have sent.
    removeCaptions();
    disablePanelReconnect();
    auto* reload = payloadAs<ThreePairReloadObj>(payload, kNewNotify_ThreePair_Reconnect);
    NewThreePairController* room = controller();
    const PlayerInfoObj* me = room != nullptr ? room->getPlayerAtSeat(0) : nullptr;
    if (reload == nullptr || me == nullptr) return;
    hideAllButton();
    // Only the player whose turn it is gets a button, play or draw by the pending action; any
    // other action shows none.
    if (reload->getUserIdInTurn() == me->getUserID()) {
        if (reload->getAction() == TPA_FIRE) showAllButton(true);
        if (reload->getAction() == TPA_GET) showAllButton(false);
    }
    if (room->getStatusGame() == NewGameCoreController::kStatusPlaying) myPanel->visible(false);
    // Must come before rebuildOwnHand: it resets the card set and would wipe a hand rebuilt
    // earlier.
    notification_PlayingGame(reload);
    rebuildOwnHand(reload);
}

void NewThreePairScene::rebuildOwnHand(engine::Ref* payload) {
    // The cast and the lookups below are unchecked. The caller must have made sure of the
    // payload's type, the room and the player at seat 0.
    auto* reload = static_cast<ThreePairReloadObj*>(payload);
    NewThreePairController* room = controller();
    const CardInfoObj* mine = reload->getCardInfoObj(room->getPlayerAtSeat(0)->getUserID());
    if (mine == nullptr) return;
    int count = 0;
    for (const engine::BoxedInt* id : mine->getListCards()) {
        // Only cards the hand accepted are counted, so the hand is centred on what it really
        // shows.
        if (id->getValue() != Card::kNoCard && cardset->addFaceUpCard(id->getValue())) ++count;
    }
    centreOwnHand(count);
}

void NewThreePairScene::centreOwnHand(int count) {
    const float w = visibleSize.width;
    // The slot step is a fourteenth of the screen width, cut to a whole number, and the hand is
    // one step wider than its cards. At width 1400 the step is 100; five cards make 600 and the
    // hand starts at x 400.
    const int step = static_cast<int>(w / 14);
    const float total = static_cast<float>(step * (count + 1));
    cardset->setContentSize(engine::Size(total, cardset->getContentSize().height));
    cardset->setPosition((w - total) / 2, kHandY);
}

// --- Per seat: seat 0 is the own card set, seats 1 to 5 the opponents' views ---

CardsetOfUserCatte* NewThreePairScene::opponentAt(int seat) const {
    // Seat 1 is at index 0. Seat 0 and anything out of range give null, which the callers here
    // that use the view themselves check for.
    if (seat < 1 || seat >= kSeats || static_cast<size_t>(seat) > cardsetOfUsers.size()) return nullptr;
    return cardsetOfUsers.at(static_cast<size_t>(seat - 1));
}

void NewThreePairScene::showAllCardAtSeat(int seat, int cardId, bool isWin) {
    CatteSeatCards::showAllCard(seat, cardset, opponentAt(seat), cardId, isWin);
}

void NewThreePairScene::showGucTungAtSeat(int seat) { CatteSeatCards::showGucTung(seat, cardset, opponentAt(seat)); }

void NewThreePairScene::showHotBaiAtSeat(int seat) { setStatusAtSeat(seat, kCatteCard_HotBai); }

void NewThreePairScene::showThiepBaiAtSeat(int seat) { setStatusAtSeat(seat, kCatteCard_ThiepBai); }

void NewThreePairScene::setStatusAtSeat(int seat, CatteCardType status) {
    CatteSeatCards::setStatus(seat, cardset, opponentAt(seat), status);
}

void NewThreePairScene::showCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventDisplayCard(cardId);
    } else if (CardsetOfUserCatte* view = opponentAt(seat)) {
        view->showCard(Card::kNoCard, cardId);
    }
}

void NewThreePairScene::turnOffEffectDisplayCardAtSeat(int seat, bool off) {
    CatteSeatCards::turnOffEffectDisplayCard(seat, cardset, opponentAt(seat), off);
}

void NewThreePairScene::addListCardAtSeat(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    CatteSeatCards::addListCard(seat, cardset, opponentAt(seat), ids);
}

// Ba Đôi keeps a seat's cards until the hand's reset.
void NewThreePairScene::clearCardAtSeat(int /*seat*/) {}

// The id matters only for the own hand; an opponent's view is told to fold without being told
// which card.
void NewThreePairScene::foldCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventFoldCard(cardId);
    } else if (CardsetOfUserCatte* view = opponentAt(seat)) {
        view->foldCard();
    }
}

void NewThreePairScene::foldEatCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventFoldCard(cardId);
    } else if (CardsetOfUserCatte* view = opponentAt(seat)) {
        view->foldCardEat();
    }
}

// For seat 0 this ends in eventPlayCattleCard, which does nothing. The own card is moved by
// onPlayed when the answer arrives.
void NewThreePairScene::moveCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventPlayCattleCard(cardId);
    } else if (CardsetOfUserCatte* view = opponentAt(seat)) {
        view->moveCard(cardId, kCatteCard_None);
    }
}

void NewThreePairScene::winCardAtSeat(int seat) {
    // Seat 0 has no opponent view, so nothing happens for it here; the own hand's counterpart is
    // eventWinCard.
    if (CardsetOfUserCatte* view = opponentAt(seat)) view->winCard();
}

// --- Events ---

void NewThreePairScene::eventPlay() { cardset->requestPlay(); }

void NewThreePairScene::eventNext() {}

void NewThreePairScene::eventPlayCattleCard(int /*cardId*/) {}

void NewThreePairScene::eventFoldCard(int cardId) { cardset->foldCard(cardId); }

void NewThreePairScene::eventWinCard() { cardset->winCard(); }

void NewThreePairScene::eventDisplayCard(int cardId) { cardset->displayCard(cardId); }

// No notification of this table reaches these; they only trace.
void NewThreePairScene::receivePlayCard(engine::Ref* /*payload*/) {
    engine::Log::write("NewThreePairScene::receivePlayCard");
}

void NewThreePairScene::receiveCardShow(engine::Ref* /*payload*/) {
    engine::Log::write("NewThreePairScene::receiveCardShow");
}

void NewThreePairScene::receiveRank(engine::Ref* /*payload*/) {}

void NewThreePairScene::receiveSkip(engine::Ref* /*payload*/) { engine::Log::write("NewThreePairScene::receiveSkip"); }

void NewThreePairScene::receivePunish(engine::Ref* /*payload*/) {
    engine::Log::write("NewThreePairScene::receivePunish");
}

// --- Flights, banner and test layout ---

void NewThreePairScene::subOpponentCard(const engine::Vec2& target, int index, Card* card) {
    if (card == nullptr) return;
    // The whole-number division sends the cards off in groups of four: indexes 0 to 3 at once, 4
    // to 7 after 0.1 s, and index 9 after 0.2 s. The last step removes the card from the table.
    card->runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(index / 4) * 0.1f),
                                 engine::CallFuncN::create([this](engine::Node* node) { callbackCardDelay(node); }),
                                 engine::MoveTo::create(0.5f, target),
                                 engine::CallFuncN::create([this](engine::Node* node) { callbackCardRemove(node); })));
}

void NewThreePairScene::createLabelVongChungBai() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, kBannerY * window.height);
    bannerImage =
        engine::ui::ImageView::create("phom_MidTable_NotifyBar_BD.png", engine::ui::Widget::TextureResType::Plist);
    // The bar starts just beyond the left edge and the label beyond the right one, both fully
    // transparent, so neither is seen before the run begins.
    bannerImage->setPosition(engine::Vec2(-bannerImage->getContentSize().width, centre.y));
    bannerImage->setOpacity(0);
    addChild(bannerImage, kButtonZOrder);
    LanguageHelper* language = LanguageHelper::getInstance();
    bannerLabel = engine::Label::createWithTTF(getTextWithLanguageKey("VÒNG CHƯNG BÀI"), language->getFontBold(), 25);
    bannerLabel->setPosition(window.width + bannerLabel->getContentSize().width, centre.y);
    bannerLabel->setOpacity(0);
    addChild(bannerLabel, kButtonZOrder);
    language->convertLabelKhmer(bannerLabel);
    // The two halves overshoot each other, settle on the centre and leave the way they came.
    const engine::Vec2 exit = getPosition();
    // `side` mirrors the path: the bar, with 1, overshoots to 30 right of the centre and later
    // leaves 500 to the left, while the label does the reverse. A group lasts as long as its
    // longest part, so the run takes 0.6 + 0.3 + 3.0 + 1.0 = 4.9 seconds, after which each half
    // removes itself.
    auto run = [centre, exit](engine::Node* half, float side) {
        half->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::FadeIn::create(0.5f),
                engine::Ease::rateInOut(engine::MoveTo::create(0.5f, centre + engine::Vec2(30 * side, 0)), 2.5f),
                engine::SkewTo::create(0.6f, 45 * side, 0)),
            engine::Spawn::create(engine::SkewTo::create(0.3f, 0, 0), engine::MoveTo::create(0.3f, centre)),
            engine::DelayTime::create(3.0f),
            engine::Spawn::create(
                engine::Ease::rateInOut(engine::MoveBy::create(1.0f, exit - engine::Vec2(500 * side, 0)), 2.5f),
                engine::FadeOut::create(0.7f), engine::SkewTo::create(0.2f, -45 * side, 0)),
            engine::RemoveSelf::create()));
    };
    run(bannerImage, 1.0f);
    run(bannerLabel, -1.0f);
}

void NewThreePairScene::test_card_id(int first, int last, int y) {
    LanguageHelper* language = LanguageHelper::getInstance();
    // `last` itself is not shown: 10 and 14 give the four cards 10 to 13, at x 50, 100, 150 and
    // 200.
    for (int id = first; id < last; ++id) {
        Card* card = Card::create(id, kTypeCardPlay_AceLow);
        card->setBack(false);
        card->setPosition(static_cast<float>((id - first + 1) * 50), static_cast<float>(y + 50));
        // The base keeps the cards' tags clear of the button tags: id 3 becomes 10002.
        addChild(card, kZOrderTestCard, id + kTagTestCardBase);
        engine::Label* label = engine::Label::createWithTTF(std::to_string(id), language->getFontNormal(), 30);
        label->setColor(engine::Color3B(0, 0, 0));
        label->setPosition(-20, -40);
        card->addChild(label);
        language->convertLabelKhmer(label);
    }
}
