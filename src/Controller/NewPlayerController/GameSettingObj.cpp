/*
 * Holds the server's feature switches and the fan-page address, starting from all-off defaults.
 * There are two ways in: create() leaves the defaults, and create(message) passes a GameSettingMsg
 * to convert. parse replaces the whole set in one pass, so a later message is not merged with an
 * earlier one.
 */
#include "Controller/NewPlayerController/GameSettingObj.h"

#include "engine/Log.h"
#include "player.pb.h"

GameSettingObj* GameSettingObj::create() { return new GameSettingObj(); }

GameSettingObj* GameSettingObj::create(google::protobuf::Message* message) {
    auto* setting = new GameSettingObj();
    setting->convert(message);
    return setting;
}

void GameSettingObj::printClassName() {
    setClassName("GameSettingObj");
    MyObj::printClassName();
}

void GameSettingObj::parse(google::protobuf::Message* message) {
    const auto* setting = dynamic_cast<const GameSettingMsg*>(message);
    // Null or a foreign type changes nothing: a new object stays all off, a filled one keeps its
    // switches.
    if (!setting) {
        engine::Log::write("GameSettingObj::parse: not a GameSettingMsg, switches left off");
        return;
    }
    setEnableEvent(setting->enableevent());
    setEnableActive(setting->enableactive());
    setFanpageUrl(setting->fanpageurl());
    setEnableFriend(setting->enablefriend());
    setEnableTop(setting->enabletop());
    setEnableProfile(setting->enableprofile());
    setEnableNewShop(setting->newshop());
}

void GameSettingObj::print() {
    engine::Log::format("enable event : %d", enableEvent_ ? 1 : 0);
    engine::Log::format("enable active : %d", enableActive_ ? 1 : 0);
    engine::Log::format("fanpage_url : %s", fanpageUrl_.c_str());
    engine::Log::format("enable_friend : %d", enableFriend_ ? 1 : 0);
    engine::Log::format("enable_top : %d", enableTop_ ? 1 : 0);
    engine::Log::format("enable_profile : %d", enableProfile_ ? 1 : 0);
    engine::Log::format("enable_new_shop : %d", enableNewShop_ ? 1 : 0);
}
