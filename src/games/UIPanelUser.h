#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/ui/ControlButton.h"
#include "ui/Emoticon.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BonusMoney;
class UIAvatar;
class UIChatDialog;
class UISpriteUrl;

// The finishing caption of a seat: 0 none, 1 first and 2 second place (win captions, with star
// particles), 3 third and 4 last place (lose captions), 5 instant win (centre caption, with star
// particles), 6 frozen and 7 penalty (centre captions). Other values show nothing.
using TypeRank = int;
// A VIP level; the panel shows no VIP icon of its own.
using TypeVipSystemName = int;

// One seat of a card table: a circular avatar in a ring, the name and balance under it, the owner
// and ready marks, the radial turn ring, the bet box and the result panel on one side, an invite
// icon when the seat is empty; and the seat's captions, money changes, chat bubble and emoticons.
// It is a control button over the circular frame, so the table hears its taps.
//
// The handles below are children of the panel (or of one of its parts), owned by the scene graph.
// Positions are node centres in the panel's coordinates, the origin at its lower left corner.
class UIPanelUser : public engine::ui::ControlButton {
public:
    // The side of the panel where the bet box sits.
    enum TypePos : int { kPosAbove = 0, kPosBelow = 1, kPosLeft = 2, kPosRight = 3 };

    static constexpr int kTagEmoticon = 10;
    static constexpr int kTagCaption = 12;
    static constexpr int kTagFirstAmount = 30;
    static constexpr int kTagFirstDescription = 50;
    // The tags 30..34 and 50..54 make room for five money changes at once.
    static constexpr int kMaxMoneyChanges = 5;
    static constexpr int kTagVipIcon = 111;

    explicit UIPanelUser(bool isOtherSeat);
    ~UIPanelUser() override;

    bool init() override;
    // The text countdown; nothing in the panel starts it.
    void update(float dt) override;

    // Builds every part; flag6 puts the text countdown above the panel. flag5, flag7 and bet are
    // not used.
    void initProperty(std::string name, long long gold, std::string avatarUrl, bool isOwner, bool flag5, bool flag6,
                      bool flag7, TypePos side, long bet, const char* resultText, TypeRank rank);
    // Empties the seat (empty name) or shows the player; flag7 puts the text countdown above the
    // panel. avatarUrl, flag5, flag6, bet and resultText are not used (reloadAvatar loads the image).
    void reset(std::string name, long long gold, std::string avatarUrl, bool isOwner, bool flag5, bool flag6,
               bool flag7, TypePos side, long bet, const char* resultText, TypeRank rank);

    // Places the bet box, the pass badge and the result panel on that side; another value is only
    // stored.
    void setPosPanelGoldbet(TypePos side);
    float getExtraBotSize() const;
    // The world height at which a game lays this seat's cards; 0 for side 0 (the player's own).
    int getPosCardY() const;
    engine::Vec2 getPositionGold() const;

    // The turn ring, full at the room's turn length, running down over `seconds`; a new call stops
    // the previous run. Nothing for 0 seconds or less.
    void setTimeLine(float seconds);
    void setClockVisible(bool visible);
    void hasTurnEffect();
    void setReady(bool ready);
    void setOverlayVisible(bool visible);
    void reloadAvatar(std::string url);
    void setGold(long long gold);
    void setGoldbet(long bet);
    void setResult(const char* text, const engine::Color3B& colour);
    void setPanelGoldbetVisible(bool visible);
    void setPanelResultVisible(bool visible);
    void setPanelNextTLMNVisible(bool visible);
    void showIconBaiUp();
    void resetIconBaiUp();
    void setFinishBetting(bool finished);
    void resetFinishBetting();
    void addIconVip(TypeVipSystemName vip);
    void setVisibleIconVip(bool visible);
    void setOpacityIconVip(int value);
    void addIconWarning(int kind);
    void setPositionIconWarning();
    void addIconAward(std::string url1, std::string url2);

    bool isLock() const { return lockFlag; }
    bool isSit() const { return sitFlag; }
    bool isEmpty() const { return userName.empty(); }
    bool checkVisible() const { return shown; }
    // Fades the parts in or out; what is hidden stays hidden.
    void visible(bool v);
    void Lock();
    void unLock();
    void Sit();
    void unSit();
    void Empty(bool unused);

    // Captions.
    void addTextTLMN(const char* frame, bool animate);
    void addTextPanelEffectWin(const char* frame, bool animate);
    void addTextPanelEffectLose(const char* frame, bool animate);
    void setRank(TypeRank rank);
    void setRankNew(int rank);
    void setTextEffectCao(std::string result, bool animate);
    void setTextEffectXiTo(std::string result, bool animate);
    void setTextEffectPoker(std::string result, bool animate);
    void setTextEffectXiDach(int result, bool animate);
    void setTextEffectVisible(bool v);
    void createEffectWin();
    void initParticle();
    void createGlowingFireWin();

    // Money changes rising from the seat.
    void setGoldResult_NEW(BonusMoney* record);
    // One label per record, tagged by its place in the list; null records are skipped and a list
    // longer than five shows its first five.
    void setGoldResult(const std::vector<BonusMoney*>& records);
    void addGoldResult(long long gold, float timeRemain, int index);
    void addGoldResult_NEW(long long gold, float timeRemain, int index, std::string desc);
    void removeGoldResult();
    void removeGoldResult_NEW();
    void afterGoldResultEffect(engine::Node* label);
    void setPositionGoldResult();
    void setGoldResultVisible(bool unused);

    // Chat and emoticons.
    void setContentChat(const char* text, float seconds);
    void setEmoticonChat(EmoType emoticon, float seconds);
    void callbackEmoticon(engine::Node* emoticon);

    TypePos getTypePos() const { return typePos; }
    const std::string& getUserName() const { return userName; }
    bool getIsOtherSeat() const { return isOtherSeat; }
    engine::Sprite* getWinCaptionHolder() const { return winCaptionHolder; }
    engine::Sprite* getLoseCaptionHolder() const { return loseCaptionHolder; }
    engine::Scale9Sprite* getResultPanel() const { return resultPanel; }
    UIAvatar* getAvatar() const { return avatar; }
    engine::Sprite* getLockIcon() const { return lockIcon; }
    engine::Sprite* getSitIcon() const { return sitIcon; }
    engine::Sprite* getInviteIcon() const { return inviteIcon; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Sprite* getAvatarFrame() const { return avatarFrame; }
    engine::Sprite* getReadyIcon() const { return readyIcon; }
    engine::Sprite* getHostIcon() const { return hostIcon; }
    engine::Label* getTimerLabel() const { return timerLabel; }
    engine::Scale9Sprite* getBetBox() const { return betBox; }
    engine::Label* getBetLabel() const { return betLabel; }
    engine::Label* getResultLabel() const { return resultLabel; }
    engine::Label* getGoldResultAnchor() const { return goldResultAnchor; }
    engine::ProgressTimer* getTurnTimer() const { return turnTimer; }
    engine::Sprite* getPassBadge() const { return passBadge; }
    UIChatDialog* getChatDialog() const { return chatDialog; }
    UISpriteUrl* getAwardIcon1() const { return awardIcon1; }
    UISpriteUrl* getAwardIcon2() const { return awardIcon2; }
    UISpriteUrl* getWarningIcon() const { return warningIcon; }
    engine::Sprite* getFinishBettingBadge() const { return finishBettingBadge; }
    engine::Sprite* getAvatarOverlay() const { return avatarOverlay; }
    engine::Sprite* getCardUpIcon() const { return cardUpIcon; }

    std::string getTypeName() const override { return "UIPanelUser"; }

private:
    engine::Vec2 centre() const;
    void buildAvatar(const std::string& avatarUrl);
    void buildLabels(const std::string& name, long long gold);
    void buildMarks(bool isOwner);
    void buildBoxes(long long gold, const char* resultText);
    void buildTurnTimer();
    void buildCaptionHolders(TypeRank rank);
    void buildIcons();
    void placeTimerLabel(bool above);
    void showPlayer(const std::string& name, long long gold, bool isOwner, bool timerAbove);
    // The removals that every seat state starts with.
    void clearSeatEffects();
    void hideForSeatState();
    void setAwardAndWarningVisible(bool visible);
    void setPartsOpacity(uint8_t opacity);
    void addCaptionFor(const std::string& result, const char* win, const char* lose, const char* tie, bool animate);
    engine::Label* makeMoneyLabel(long long gold, const std::string& text) const;
    // Where a money change starts, given its time remaining; its rise is returned in `rise`.
    engine::Vec2 moneyStart(float timeRemain, float& rise) const;

    TypePos typePos = kPosAbove;
    engine::Sprite* winCaptionHolder = nullptr;
    engine::Sprite* loseCaptionHolder = nullptr;
    engine::Scale9Sprite* resultPanel = nullptr;
    std::string userName;
    bool isOtherSeat;
    bool shown = false;
    UIAvatar* avatar = nullptr;
    int countdownSeconds = 0;
    bool lockFlag = false;
    bool sitFlag = false;
    float countdownAccumulator = 0.0f;
    bool countdownRunning = false;
    engine::Sprite* lockIcon = nullptr;
    engine::Sprite* sitIcon = nullptr;
    engine::Sprite* inviteIcon = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Sprite* avatarFrame = nullptr;
    engine::Sprite* readyIcon = nullptr;
    engine::Sprite* hostIcon = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Scale9Sprite* betBox = nullptr;
    engine::Label* betLabel = nullptr;
    engine::Label* resultLabel = nullptr;
    engine::Label* goldResultAnchor = nullptr;
    engine::ProgressTimer* turnTimer = nullptr;
    engine::Sprite* passBadge = nullptr;
    UIChatDialog* chatDialog = nullptr;
    UISpriteUrl* awardIcon1 = nullptr;
    UISpriteUrl* awardIcon2 = nullptr;
    UISpriteUrl* warningIcon = nullptr;
    engine::Sprite* finishBettingBadge = nullptr;
    engine::Sprite* avatarOverlay = nullptr;
    engine::Sprite* cardUpIcon = nullptr;
    float avatarBaseScale = 1.0f;
    float frameBaseScale = 1.0f;
};
