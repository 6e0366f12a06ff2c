/*
 * Copies a LoginResponse into a model that shares ownership of its player, daily reward and error
 * text. create makes the object and passes the message to convert, while parse does the
 * field-by-field reading. Each part is built from a private copy of its sub-message, stored
 * through its setter and then let go by parse.
 */
#include "Controller/NewLoginController/LoginResponeObj.h"

#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "engine/Log.h"
#include "login.pb.h"

namespace {

// Makes a model from a copy of the message, so an absent part reads as an empty one without
// being marked present in the answer.
template <class Model, class Message>
Model* createFrom(const Message& message) {
    Message copy = message;
    return Model::create(&copy);
}

}  // namespace

LoginResponeObj* LoginResponeObj::create(google::protobuf::Message* message) {
    auto* answer = new LoginResponeObj();
    answer->convert(message);
    return answer;
}

// Defined here because the header only forward-declares the three classes that the RefPtr members
// release.
LoginResponeObj::~LoginResponeObj() = default;

void LoginResponeObj::setError(LanguageObj* error) { error_.reset(error); }

void LoginResponeObj::setPlayerInfoObj(PlayerInfoObj* player) { playerInfoObj_.reset(player); }

void LoginResponeObj::setDailyRewardInfoObj(DailyRewardInfoObj* reward) { dailyRewardInfoObj_.reset(reward); }

void LoginResponeObj::printClassName() {
    setClassName("LoginResponeObj");
    MyObj::printClassName();
}

void LoginResponeObj::parse(google::protobuf::Message* message) {
    auto* answer = dynamic_cast<LoginResponse*>(message);
    // Lives in the same scope as source, which may refer to it until the end of parse.
    const LoginResponse empty;
    if (!answer) engine::Log::write("LoginResponeObj::parse: not a LoginResponse, read as an empty one");
    const LoginResponse& source = answer ? *answer : empty;

    setResult(source.result());
    setDeviceID(source.deviceid());
    PlayerInfoObj* player = createFrom<PlayerInfoObj>(source.playerinfo());
    setPlayerInfoObj(player);
    // The setter holds its own reference, so the one from create is dropped here; otherwise the
    // player would leak.
    player->release();
    DailyRewardInfoObj* reward = createFrom<DailyRewardInfoObj>(source.dailyreward());
    setDailyRewardInfoObj(reward);
    reward->release();
    LanguageObj* error = createFrom<LanguageObj>(source.error());
    setError(error);
    error->release();
}

void LoginResponeObj::print() {
    engine::Log::format("result : %d", result_);
    engine::Log::format("device_id : %s ", deviceID_.c_str());
    // error_ is null until parse or setError has filled it.
    engine::Log::format("error : %s", error_ ? error_->getString().c_str() : "");
}
