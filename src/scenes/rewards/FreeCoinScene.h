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
// the host's watched-video reports to the server while a free-coin layer is on screen (closing or
// being replaced by a newer one included), and goes on the back key.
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
    // The host's watched-video report is taken from the first layer's entry to the last one's exit.
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Drops 11117 and 11121; the rest goes to the screen base.
    void notification(int code, engine::Ref* payload) override;

    // The host's report that a video ad was watched; what it carries is not read.
    static void videoAdsCompleted(const engine::Value& value);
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

    // Layers between their entry and exit: a newer layer may enter before an older one exits.
    static int s_layersOnScreen;
};
