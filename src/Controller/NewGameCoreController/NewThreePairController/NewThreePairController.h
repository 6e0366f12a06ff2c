#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairCardRecord.h"
#include "engine/RefPtr.h"
#include "threepair.pb.h"

class ThreePairForceFinishObj;
class ThreePairReloadObj;
class ThreePairStartObj;

// The room controller of Ba Đôi (17): the game's commands become room state, turn flags, the action
// being animated and notifications 11177-11192; the player's plays, draws and finished animations go
// out; a hand's result is staged in time.
class NewThreePairController : public NewGameCoreController {
public:
    static constexpr float kResultSeconds = 6.0f;
    static constexpr float kContinueSeconds = 0.5f;

    // A new controller made the current room controller; the previous one is deleted.
    static NewThreePairController* create();
    // The current room controller, made when there is none; null (logged) when the current one is
    // another game's, so a caller never drives a foreign controller as this one.
    static NewThreePairController* getInstance();

    bool init() override;
    void update(float dt) override;
    void updateSeatDisplay() override;
    google::protobuf::Message* createMessage(int command, google::protobuf::Message* payload) override;
    void onThreePairMessage(ThreePairMessage* message) override;

    void request_MoveCard(int cardId);
    void request_DrawCard();
    // Once the local player's skip, eat or pair has been shown: one TP_END_ANIMATION with that action.
    void request_AnimationDone();
    // request_AnimationDone for the action numbered so (getActionNumber when it was shown); nothing
    // once a newer action has begun (logged).
    void request_AnimationDone(int actionNumber);
    // The number of the current draw, skip, eat or pair: each begins with the next.
    int getActionNumber() const { return actionNumber_; }

    // The last deal; null before the first.
    virtual ThreePairStartObj* getStartObj() const { return startObj_; }
    virtual void setStartObj(ThreePairStartObj* start);
    // The action whose animation the server waits for; TPA_NONE once acknowledged.
    virtual TPAction getCurrentAction() const { return currentAction_; }
    virtual void setCurrentAction(TPAction action) { currentAction_ = action; }
    // Who performs the current skip, eat or pair.
    virtual int getUserIdAction() const { return userIdAction_; }
    virtual void setUserIdAction(int userId) { userIdAction_ = userId; }

protected:
    NewThreePairController();
    ~NewThreePairController() override;

private:
    static constexpr int kSeats = 6;

    void onStart(ThreePairMessage* message);
    void onMove(ThreePairMessage* message);
    void onGet(ThreePairMessage* message);
    void onSkip(ThreePairMessage* message);
    void onEat(ThreePairMessage* message);
    void onForceFinish(ThreePairMessage* message);
    void onReload(ThreePairMessage* message);
    void onView(ThreePairMessage* message);
    void onStop(ThreePairMessage* message);
    // The end's model, one reference for the caller, once its total has been taken.
    ThreePairForceFinishObj* takeHandTotal(ThreePairMessage* message);
    void onMakePair(ThreePairMessage* message);
    void onNextTurn(ThreePairMessage* message);
    // Who of the room is in the reloaded hand, and the turn of the player to move (11179).
    void restoreHand(const ThreePairReloadObj& reload);
    // A deal's pairs, or a rebuild's piles, are where the hand's cards lie from here on.
    void recordDealtPairs(const ThreePairStartObj& start);
    void recordRebuiltPiles(const ThreePairReloadObj& reload);
    void giveTurn(int userId);
    void beginAction(TPAction action);

    engine::RefPtr<ThreePairStartObj> startObj_;
    TPAction currentAction_ = TPA_NONE;
    int actionNumber_ = 0;
    int userIdAction_ = 0;
    // Judges every play, draw, pair and eat before it changes anything: a repeat changes nothing.
    ThreePairCardRecord cardRecord_;
};
