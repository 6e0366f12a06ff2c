/*
 * Puts the free-coin dialog on a layer of its own and acts as the delegate for its benefits panel.
 * While at least one such layer is on screen, a static handler passes the host's watched-video
 * reports to the game controller. The back key closes the dialog first and removes the layer after
 * a short delay. Friend lists arriving from the social side replace the stored ids, while the
 * other social results are only logged or ignored.
 */
#include "scenes/rewards/FreeCoinScene.h"

#include <cjson/cJSON.h>

#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/PhoneHelper.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "host/MessageChannel.h"
#include "scenes/rewards/DialogFreeCoin.h"

namespace {
const char* okOrError(bool ok) { return ok ? "ok" : "error"; }

// Null when the member is missing or not a string. The text belongs to the parsed tree and is
// valid only until that tree is deleted.
const char* jsonText(const cJSON* object, const char* name) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? item->valuestring : nullptr;
}
}  // namespace

FreeCoinScene* FreeCoinScene::create() {
    auto* layer = new FreeCoinScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// If the layer cannot be built the scene is still returned, just without it.
engine::Scene* FreeCoinScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (FreeCoinScene* layer = create()) scene->addChild(layer);
    return scene;
}

// The screen is reported on construction, so the report goes out before init() has succeeded.
FreeCoinScene::FreeCoinScene() { PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_FreeCoinScene()); }

bool FreeCoinScene::init() {
    if (!SceneBase::init()) return false;
    dialog_ = DialogFreeCoin::create();
    // Failing here makes create() release the layer, so a layer it returns has its dialog and
    // eventBack() can use the pointer unchecked.
    if (dialog_ == nullptr) return false;
    dialog_->setPosition(engine::Vec2(visibleSize.width / 2.0f, visibleSize.height / 2.0f));
    // The dialog stores a plain pointer to this layer, so it must not call its delegate once the
    // layer is gone.
    dialog_->setBenefitsDelegate(this);
    addChild(dialog_, kZOrderDialog);
    return true;
}

int FreeCoinScene::s_layersOnScreen = 0;

void FreeCoinScene::onEnter() {
    SceneBase::onEnter();
    // Only the step from 0 to 1 registers the handler. If a new layer enters before the old one
    // exits, the count goes 1, 2, 1 and the registration is left alone; the last exit brings it to
    // 0 and removes it.
    if (s_layersOnScreen++ > 0) return;
    host::MessageChannel::shared().addSelector(kVideoAdsGroup, kVideoAdsSelector, &FreeCoinScene::videoAdsCompleted);
}

void FreeCoinScene::onExit() {
    // With no layer left, a report reaches nothing: the channel drops it and logs it.
    if (--s_layersOnScreen == 0) host::MessageChannel::shared().removeGroup(kVideoAdsGroup);
    SceneBase::onExit();
}

// Being static, it needs no particular layer, so the registration outlives the layer that made it
// while another is still on screen.
void FreeCoinScene::videoAdsCompleted(const engine::Value& /*value*/) {
    NewGameController::getInstance()->requestVideoAdsCompleted();
}

void FreeCoinScene::notification(int code, engine::Ref* payload) {
    // These two codes stop here, so the screen base does not handle them a second time for this
    // layer.
    if (code == kNewNotify_DialogUpdateMoney || code == kNewNotify_ServerMessage) return;
    SceneBase::notification(code, payload);
}

void FreeCoinScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::EventKeyboard::KeyCode::Back) eventBack();
}

// The flag is never reset: a second back press during the delay would otherwise dismiss the dialog
// again and queue a second removal.
void FreeCoinScene::eventBack() {
    if (closing_) return;
    closing_ = true;
    dialog_->dismiss();
    // The wait lets the dialog's closing be seen before the layer that holds it is removed. The
    // action runs on this layer, which is the object the callback captures.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds),
                                       engine::CallFunc::create([this]() { callbackAction(); })));
}

void FreeCoinScene::callbackAction() {
    // Textures go first, because removal from the parent may drop the last reference to this
    // layer; nothing may touch its members after that.
    removeTexture();
    removeFromParentAndCleanup(true);
}

void FreeCoinScene::onVideoAdsAction() { engine::Log::write("FreeCoinScene::onVideoAdsAction"); }

// Unlike the video, share and rating actions, which only log, this one hands over to the
// platform's invite.
void FreeCoinScene::onInviteFbAction() {
    engine::Log::write("FreeCoinScene::onInviteFbAction");
    PhoneHelper::sharedInstace()->inviteFacebook();
}

void FreeCoinScene::onShareFbAction() { engine::Log::write("FreeCoinScene::onShareFbAction"); }

void FreeCoinScene::onRatingStoreAction() { engine::Log::write("FreeCoinScene::onRatingStoreAction"); }

void FreeCoinScene::onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) {
    // The ids are replaced, not appended to, so they reflect the latest answer; onAPI() fills the
    // same list in the same way.
    friendIds_.clear();
    for (const social::InvitableFriend& invitable : friends) {
        engine::Log::format(
            "Invitable friend: %s - userID : %s - isAppInstalled : %d - isInstalled : %d - isPictureSilhouette : %d",
            invitable.name.c_str(), invitable.userId.c_str(), invitable.isAppInstalled ? 1 : 0,
            invitable.isInstalled ? 1 : 0, invitable.isPictureSilhouette ? 1 : 0);
        friendIds_.push_back(invitable.userId);
    }
}

// Expects an object with a "data" array. Text that does not parse, or has another shape, leaves
// the id list empty, since the list is cleared before parsing.
void FreeCoinScene::onAPI(const std::string& tag, const std::string& json) {
    engine::Log::format("##FB onAPI: tag -> %s, json -> %s", tag.c_str(), json.c_str());
    friendIds_.clear();
    cJSON* answer = cJSON_Parse(json.c_str());
    const cJSON* data = cJSON_IsObject(answer) ? cJSON_GetObjectItemCaseSensitive(answer, "data") : nullptr;
    if (cJSON_IsArray(data)) {
        const cJSON* element = nullptr;
        cJSON_ArrayForEach(element, data) {
            const char* id = jsonText(element, "id");
            const char* name = jsonText(element, "name");
            // An entry needs both strings to count: from
            // {"data":[{"id":"1","name":"A"},{"id":"2"}]} only "1" is kept.
            if (id == nullptr || name == nullptr) continue;
            engine::Log::format("id : %s - name : %s", id, name);
            // The id is copied into a string of its own, so it remains valid after the tree is
            // deleted below.
            friendIds_.emplace_back(id);
        }
    }
    // Reached on each path through the method; cJSON accepts the null that a failed parse leaves.
    cJSON_Delete(answer);
}

// The outcome is only logged; the stored friend ids stay as they were, whether or not the
// invitation succeeded.
void FreeCoinScene::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {
    engine::Log::format("on invite friends with invite ids %s= '%s'", okOrError(ok), message.c_str());
}

void FreeCoinScene::onInviteFriendsResult(bool ok, const std::string& message) {
    engine::Log::format("on invite friends %s= '%s'", okOrError(ok), message.c_str());
}

void FreeCoinScene::onSharedSuccess(const std::string& /*message*/) {
    engine::Log::write("FreeCoinScene::onSharedSuccess");
}

void FreeCoinScene::onSharedFailed(const std::string& /*message*/) {
    engine::Log::write("FreeCoinScene::onSharedFailed");
}

void FreeCoinScene::onSharedCancel() {}
