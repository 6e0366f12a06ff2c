/*
 * Puts singletons, statics and engine caches back by calling each owner's own reset or destroy
 * function, or by assigning a default-made object over a shared one. The class holds no state
 * itself: reset is the one public way in, and its private steps rely on the order in which it
 * calls them. State that a step misses carries over into the next test, so a new singleton or
 * static used by the client needs a line in the matching step.
 */
#include "support/ProcessState.h"

#include <random>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "MessageLog/MessageLog.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/Configure.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/ReconnectManager.h"
#include "Utils/SharedUse.h"
#include "Utils/Utility.h"
#include "ads/AdsHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WallClock.h"
#include "firebase/Analytics.h"
#include "firebase/Messaging.h"
#include "host/HostLink.h"
#include "host/MessageChannel.h"
#include "host/ProtectedStore.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minigames/taixiu/XiNgau.h"
#include "scenes/ScreenChange.h"
#include "scenes/SessionOwner.h"
#include "social/FacebookPlugin.h"
#include "ui/Emoticon.h"
#include "ui/UIPanelPushMessage.h"
#include "ui/UISpriteUrl.h"

// Pointers to controllers or helpers taken before this call must not be used after it, since those
// objects are replaced on their next use. The log-out has to stay ahead of dropSingletons: it
// reaches the login controller and the network through their accessors, and run later it would
// bring back objects that had just been dropped.
void ProcessState::reset() {
    detachStores();
    leaveScreens();
    unplugHost();
    logOut();
    dropSingletons();
    emptyEngine();
}

// The test's folder is already gone: what the screens and controllers save from here on would make
// it again and leave it behind.
void ProcessState::detachStores() {
    engine::Settings::getInstance()->setFilePath("");
    host::ProtectedStore::shared().setPath("");
}

void ProcessState::leaveScreens() {
    // The director itself outlives the reset, so its running state is put back by hand. Without
    // startAnimation and resume, a test that stopped or paused it would leave the next test with a
    // director that does not run.
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->startAnimation();
    director->resume();
}

// The product's own log-out: the socket closes and every message listener is detached.
void ProcessState::logOut() {
    // getInstance makes the controller if the test never used it, which is harmless here because
    // dropSingletons destroys it straight afterwards.
    NewLoginController::getInstance()->reset();
    NetworkController* network = NetworkController::sharedNetworkController();
    network->resetToStart();
    GlobalService::resetToStart();
}

// The controllers go before the delivery they are registered with.
void ProcessState::dropSingletons() {
    SessionOwner::destroyInstance();
    NewGameCoreController::setInstance(nullptr);
    NewMiniPokerController::destroyInstance();
    NewSlotMachineController::destroyInstance();
    NewChatController::destroyInstance();
    NewEventController::destroyInstance();
    NewGameController::destroyInstance();
    NewLoginController::destroyInstance();
    NewPaymentController::destroyInstance();
    NewPlayerController::destroyInstance();
    NewTaiXiuController::destroyInstance();
    GlobalMessageHanlder::destroyInstance();
    MessageLog::destroyInstance();
    ReconnectManager::destroyInstance();
    Configure::destroyInstance();
    Clock::destroyInstance();
    AnimatedCursor::destroyInstance();
    TaiXiuDialog::destroyInstance();
    Emoticon::destroyInstance();
    Utility::destroyInstance();
    UIPanelPushMessage::destroyInstance();
    PhoneHelper::destroyInstance();
    LanguageHelper::destroyInstance();
    // Comes after the destructors above, so whatever they still write into these statics is
    // cleared as well.
    forgetStatics();
}

// Values kept in statics rather than in a singleton: receipts held for the run, the screens'
// shared-use counts, the pending screen change, the dice stagger and the layout ratio.
void ProcessState::forgetStatics() {
    PendingReceipts::forgetUnsaved();
    SharedUse::forgetAll();
    ScreenChange::forget();
    XiNgau::resetStagger();
    Utility::setHeightRatio(0.0f);
}

// The engine's own singletons are kept and only their contents are cleared, so references to them
// stay good across tests.
void ProcessState::emptyEngine() {
    // Again: what the singletons' destructors scheduled or autoreleased goes too.
    engine::Director::getInstance()->end();
    // A listener left behind would be called during the next test, possibly with captured objects
    // that no longer exist.
    engine::EventDispatcher::getInstance()->removeAllEventListeners();
    AnimatedCoin::clearAll();
    TaiXiuBoard::forgetLoadedResource();
    // Textures are emptied last of these caches, after the sprite frames and URL sprites that may
    // still refer to them.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    UISpriteUrl::clearCache();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic(true);
    audio->stopAllEffects();
    audio->setBackgroundMusicVolume(1.0f);
    audio->setEffectsVolume(1.0f);
    // Follows the stop and volume calls, so anything they add to the record goes too.
    audio->clearRecord();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot("");
    files->setSearchPaths({});
    // Back to the working directory, away from the finished test's folder.
    files->setWritablePath("./");
    engine::Log::resetOnce();
    engine::WallClock::useRealTime();
    // Every reset takes a new seed from the system, so random results differ from run to run. A
    // test that needs repeatable numbers has to seed the generator itself, after the reset.
    engine::Random::seed(std::random_device{}());
}

// The shared objects are overwritten in place: their addresses stay the same, so references to
// them remain valid, while the state a test set in them is replaced by that of a new object.
void ProcessState::unplugHost() {
    NativeEntryPoints::uninstall();
    host::HostLink::setBridge(nullptr);
    host::MessageChannel::shared() = host::MessageChannel();
    social::FacebookPlugin::shared() = social::FacebookPlugin();
    firebase::Analytics::shared() = firebase::Analytics();
    firebase::Messaging::shared().reset();
    ads::AdsHelper::shared() = ads::AdsHelper();
}
