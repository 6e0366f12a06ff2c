#pragma once

#include <string>
#include <vector>

#include "scenes/SceneBase.h"
#include "scenes/rewards/BenefitsDelegate.h"

namespace engine {
class Scene;
}  // namespace engine

class DialogFreeCoin;

// The free-coin layer the lobby lays over itself: it holds the "FREE GOLD" dialog, passes each of
// the host's watched-video reports to the server while it is on screen, and goes on the back key.
// The money updates and server messages it drops are shown by the screen beneath, which takes back
// its host registrations when the layer goes.
class FreeCoinScene : public SceneBase, public BenefitsDelegate {
public:
    static constexpr const char* kVideoAdsGroup = "videoAdsCompleted";
    static constexpr const char* kVideoAdsSelector = "videoAdsCompleted";
    static constexpr int kZOrderDialog = 1004;
    static constexpr float kCloseSeconds = 0.3f;

    // Autoreleased; null when init fails.
    static FreeCoinScene* create();
    // A new scene holding a new layer.
    static engine::Scene* scene();

    bool init() override;
    // Takes the host's watched-video report while on screen.
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Drops 11117 and 11121; the rest goes to the screen base.
    void notification(int code, engine::Ref* payload) override;

    // The host's report that a video ad was watched; what it carries is not read.
    void videoAdsCompleted(engine::Node* node, const engine::Value& value);
    // The dialog's closing, then the layer goes 0.3 s later; once.
    void eventBack();
    void callbackAction();

    void onVideoAdsAction() override;
    void onInviteFbAction() override;
    void onShareFbAction() override;
    void onRatingStoreAction() override;

    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;

    DialogFreeCoin* getDialog() const { return dialog_; }
    const std::vector<std::string>& getFriendIds() const { return friendIds_; }

    std::string getTypeName() const override { return "FreeCoinScene"; }

private:
    FreeCoinScene();

    DialogFreeCoin* dialog_ = nullptr;
    std::vector<std::string> friendIds_;
    bool closing_ = false;
};
