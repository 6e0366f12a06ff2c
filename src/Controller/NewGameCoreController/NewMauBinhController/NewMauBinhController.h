#pragma once

#include <memory>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBReloadObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStopObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/kStatusGame_MB.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "mb.pb.h"

// The room controller of Mậu Binh (10): the game's commands become room state and notifications
// 11151-11164; the player's arrangement, its withdrawal and the question for its row kinds go out;
// the result is revealed row by row in time, and the last ten seconds of arranging tick.
class NewMauBinhController : public NewGameCoreController {
public:
    static constexpr float kTickSeconds = 1.0f;
    // The ticking starts this long before the arranging time runs out.
    static constexpr float kTickLead = 10.0f;
    static constexpr float kContinueSeconds = 0.001f;

    // A new controller made the current room controller; the previous one is deleted.
    static NewMauBinhController* create();
    // The current room controller, made when there is none; null (logged) when the current one is
    // another game's, so a caller never drives a foreign controller as this one.
    static NewMauBinhController* getInstance();

    bool init() override;
    void update(float dt) override;
    void updateSeatDisplay() override;
    // Also forgets the hand's special kind and its stop and reload models.
    void doContinue() override;
    google::protobuf::Message* createMessage(int command, google::protobuf::Message* payload) override;
    void onMauBinhMessage(MBMessage* message) override;
    // Only logged: the game-wide controller tells the screens.
    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;

    // The arrangement the player is about to submit is fouled: no special kind, and all three row
    // kinds of the latest answer (or of the deal) read MB_BINH_LUNG.
    bool isLung() const;

    // The thirteen card ids in row order; fewer than thirteen send nothing.
    void request_MoveCard(const engine::RefVector<engine::BoxedInt>& cards);
    void request_UndoCard();
    // Asks the row kinds of the thirteen card ids in row order; fewer than thirteen send nothing.
    void request_CheckCard(const engine::RefVector<engine::BoxedInt>& cards);

    virtual MBType getMBType() const { return mbType_; }
    virtual void setMBType(MBType type) { mbType_ = type; }
    // The row kinds of the local player's current arrangement; null until the deal or an answer.
    virtual MBGetTypeAllChi* getTypeAllChi() const { return typeAllChi_.get(); }
    virtual void setTypeAllChi(std::unique_ptr<MBGetTypeAllChi> types) { typeAllChi_ = std::move(types); }
    virtual MBStopObj* getMBStopObj() const { return mbStopObj_; }
    virtual void setMBStopObj(MBStopObj* stop) { mbStopObj_.reset(stop); }
    virtual MBReloadObj* getMBReloadObj() const { return mbReloadObj_; }
    virtual void setMBReloadObj(MBReloadObj* reload) { mbReloadObj_.reset(reload); }
    // Seconds until the next tick.
    virtual float getTimeSound() const { return timeSound_; }
    virtual void setTimeSound(float seconds) { timeSound_ = seconds; }
    virtual kStatusGame_MB getStatusGameMB() const { return statusGameMB_; }
    virtual void setStatusGameMB(kStatusGame_MB step) { statusGameMB_ = step; }

protected:
    NewMauBinhController();
    ~NewMauBinhController() override;

private:
    static constexpr int kSeats = 4;

    void onStart(MBMessage* message);
    void onReload(MBMessage* message);
    void onStop(MBMessage* message);
    void takeTotals(const MBStopObj& stop);
    void onView(MBMessage* message);
    void onTypeAllChi(MBMessage* message);
    // The reload model, the arranging time and the players' flags of a reconnect or a watcher.
    void takeReload(MBMessage* message);
    void startArranging(float secondsLeft);
    void markSubmitted(int userId, bool submitted);
    void tick(float dt);
    void stepReveal(float dt);
    void enterStep(kStatusGame_MB step);

    MBType mbType_ = MB_NONE;
    std::unique_ptr<MBGetTypeAllChi> typeAllChi_;
    engine::RefPtr<MBStopObj> mbStopObj_;
    engine::RefPtr<MBReloadObj> mbReloadObj_;
    float timeSound_ = 0.0f;
    kStatusGame_MB statusGameMB_ = kStatusGameMB_None;
};
