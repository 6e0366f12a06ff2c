#pragma once

#include <cstdint>
#include <string>

#include "Controller/NewGameCoreController/NewMauBinhController/kStatusGame_MB.h"
#include "engine/BoxedInt.h"
#include "games/NewGameBoardScene.h"
#include "games/maubinh/MaubinhArrangeDelegate.h"
#include "mb.pb.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class CardsetMaubinh;
class MBInfoObj;
class MBStopObj;
class NewMauBinhController;
class UpdateGoldInGameObj;

// The Mậu Binh table: the table base with four seats, the local player's arranging hand, the
// done and rearrange buttons, who is still arranging, and the controller's timed reveal of the
// result (front, middle and back rows, the chi of aces, the summary and the money).
class NewGameMauBinhScene : public NewGameBoardScene, public MaubinhArrangeDelegate {
public:
    static constexpr int kCards = 13;
    static constexpr int kSeats = 4;
    static constexpr int kTagDone = 301;
    static constexpr int kTagRearrange = 310;
    static constexpr int kTagPhrase = 306;
    static constexpr int kTagBanner = 311;
    static constexpr int kTagResult = 305;
    static constexpr int kTagSpecial = 307;
    static constexpr int kTagFouledDialog = 308;
    // Offsets from a seat's panel tag.
    static constexpr int kSeatHand = 303;
    static constexpr int kSeatCaption = 304;
    static constexpr int kSeatRowType = 7;

    static NewGameMauBinhScene* create();
    static engine::Scene* scene();
    ~NewGameMauBinhScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void onUnloadSound() override;
    void onYesBtnAction(int tag) override;
    void animationSubcard() override;
    void callbackCardDelay(engine::Node* card) override;
    void callbackCardMove(engine::Node* card) override;
    void callbackCardRemove(engine::Node* card) override;
    void gameStart() override;
    void gameEnd() override;
    void receiveUpdateUser() override;
    void receivePlayerJoinGame() override;
    void receiveDrawCardReconnect(engine::Ref* payload) override;
    void afterCardSwitch() override;

    void touchUpMauBinh(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventFinishButton();
    void eventBinhAgain();
    void checkCard();
    void displayWinChiAt(bool show);
    void setVisible_IconChiAt(bool show);

    void receiveBinhAgain(int seat);
    void receiveBinhFinish(int seat);
    void createStatusOtherUserPlaying();
    void createTextChiPhrase(kStatusGame_MB step);
    engine::Node* createPanelChiAceResult(int64_t chi, int64_t aceChi);
    engine::Node* createPanelResult(int64_t chi, int64_t amount, bool ace, bool withAmount);
    void createPanel_ShowAllCard(const engine::RefVector<engine::BoxedInt>& ids, int seat, UIPanelUser* panel,
                                 MBType type);
    void displayCompareCard(int seat, const engine::RefVector<engine::BoxedInt>& ids, MBType type, int64_t chi,
                            int64_t amount);
    void receiveCompareCard();
    void receiveShowCard_binh_ChiAce();
    void receiveShowCard_Sumarry();
    void receiveResult();
    void removeStateCompareCard();

    CardsetMaubinh* getCardset() const { return cardset; }
    engine::ui::ControlButton* getDoneButton() const { return btnDone; }
    engine::ui::ControlButton* getRearrangeButton() const { return btnRearrange; }
    engine::Sprite* getChiAceIcon() const { return iconChiAt; }
    int getDealtCount() const { return dealtCount; }

    std::string getTypeName() const override { return "NewGameMauBinhScene"; }

private:
    NewGameMauBinhScene();
    DealPlan dealPlan() const;
    void createMauBinhCardset();
    void createMauBinhButton();
    void createWinChiAt();
    engine::ui::ControlButton* makeButton(const char* captionKey, int tag);
    void submitArrangement();
    void showSeatState(int seat, bool done);
    // Done or arranging, as the seat player's submitted flag says.
    void showSubmission(int seat);
    void closeOwnHand(bool arranging);
    // The seat's result in the stop model, when the seat takes part in a step that needs the room
    // to be playing or the player to be in the hand (`playingOrInHand`), or the player in the hand.
    MBInfoObj* resultAtSeat(int seat, bool playingOrInHand) const;
    // The bet times the chi, held at the 64-bit limits (logged).
    int64_t amountOf(int64_t chi) const;
    void skipRefusedIds(const engine::RefVector<engine::BoxedInt>& ids);
    void showMoneyChange(int seat, const UpdateGoldInGameObj& update);
    engine::Node* resultLabels(const std::string& first, const std::string& second, bool red, float widthOfSecond);
    NewMauBinhController* mauBinh() const;

    CardsetMaubinh* cardset = nullptr;
    engine::ui::ControlButton* btnDone = nullptr;
    engine::ui::ControlButton* btnRearrange = nullptr;
    engine::Sprite* iconChiAt = nullptr;
    int dealtCount = 0;
};
