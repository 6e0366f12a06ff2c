#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

class TLMessage;
class TLPunishObj;

// The room controller of the four Tiến Lên games (6 to 9): the game's commands become room state,
// turn flags and notifications 11140-11150; the player's plays and skips go out; a hand's result is
// staged in time.
class NewTienLenController : public NewGameCoreController {
public:
    static constexpr float kResultSeconds = 4.0f;
    static constexpr float kContinueSeconds = 0.5f;

    // A new controller made the current room controller; the previous one is deleted.
    static NewTienLenController* create();
    // The current room controller, made when there is none; null (logged) when the current one is
    // another game's, so a caller never drives a foreign controller as this one.
    static NewTienLenController* getInstance();

    bool init() override;
    void update(float dt) override;
    void updateSeatDisplay() override;
    google::protobuf::Message* createMessage(int command, google::protobuf::Message* payload) override;
    void onTienLenMessage(TLMessage* message) override;

    void request_Skip();
    // Plays those card ids as the own hand's owner; nothing before a hand has been dealt or reloaded.
    void request_MoveCard(const engine::RefVector<engine::BoxedInt>& cards);

    virtual TLPunishObj* getTLPunishObj() const { return tlPunishObj_; }
    virtual void setTLPunishObj(TLPunishObj* punish);

protected:
    NewTienLenController();
    ~NewTienLenController() override;

private:
    static constexpr int kSeats = 4;

    void onStart(TLMessage* message);
    void onMove(TLMessage* message);
    void onSkip(TLMessage* message);
    void onForceFinish(TLMessage* message);
    void onReload(TLMessage* message);
    void onFinish(TLMessage* message);
    void onStop(TLMessage* message);
    void postHands(TLMessage* message);
    void giveTurn(int userId);

    engine::RefPtr<TLPunishObj> tlPunishObj_;
};
