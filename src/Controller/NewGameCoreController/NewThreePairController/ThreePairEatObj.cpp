/*
 * Copies a TPEat message into plain fields that observers can read after the message is gone.
 * create passes the message to the inherited convert, and parse does the copying.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairEatObj.h"

#include "engine/Log.h"
#include "threepair.pb.h"

ThreePairEatObj* ThreePairEatObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairEatObj();
    model->convert(message);
    return model;
}

void ThreePairEatObj::printClassName() {
    // The name is set before the base version runs, so that the base finds this class's name.
    setClassName("ThreePairEatObj");
    MyObj::printClassName();
}

void ThreePairEatObj::parse(google::protobuf::Message* message) {
    // A null or foreign message fails the cast and leaves the ids and times at 0.
    auto* eat = dynamic_cast<TPEat*>(message);
    if (!eat) {
        engine::Log::write("ThreePairEatObj::parse: not a TPEat, left empty");
        return;
    }
    setLastUserID(eat->lastuserid());
    setLastCardID(eat->lastcardid());
    setMyPairCardID(eat->mypaircardid());
    setTimeAnimation(eat->timeanimation());
    setUserIdEat(eat->userideat());
    setTimeDelay(eat->timedelay());
}

// Logs the members directly, in the order parse fills them.
void ThreePairEatObj::print() {
    engine::Log::format("last_user_id : %d", lastUserID_);
    engine::Log::format("last_card_id : %d", lastCardID_);
    engine::Log::format("my_pair_card_id : %d", myPairCardID_);
    engine::Log::format("time_animation : %f", timeAnimation_);
    engine::Log::format("user_id_eat : %d", userIdEat_);
    engine::Log::format("time_delay : %f", timeDelay_);
}
