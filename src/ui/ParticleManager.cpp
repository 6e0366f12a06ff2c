/*
 * Builds particle effects by name: each create method passes one definition file and a flag to
 * load(), which makes the system and sets whether it removes itself when finished. Most results go
 * out as loaded, while a few get their opacity, emission rate or speed changed first, overriding
 * what the file gave. The singleton holds no data of its own, so the calls are independent and can
 * come in any order. Effects loaded with kStays remain in the scene until their user takes them
 * out.
 */
#include "ui/ParticleManager.h"

#include "engine/ParticleSystem.h"

using engine::ParticleSystem;

ParticleManager* ParticleManager::_pIsntance = nullptr;

namespace {

// Names for load()'s flag, so that a call shows whether the effect cleans up after itself.
constexpr bool kRemovesItself = true;
constexpr bool kStays = false;

}  // namespace

// Made on the first call and kept from then on; nothing here deletes it.
ParticleManager* ParticleManager::getInstance() {
    if (_pIsntance == nullptr) _pIsntance = new ParticleManager();
    return _pIsntance;
}

// The one place where a system is created, so a setting meant for all effects belongs here. The
// flag is set before the caller gets the system, hence before it can finish.
ParticleSystem* ParticleManager::load(const char* file, bool removesItself) {
    ParticleSystem* system = ParticleSystem::create(file);
    system->setAutoRemoveOnFinish(removesItself);
    return system;
}

ParticleSystem* ParticleManager::createSpacePort() { return load("Particle/SpacePort.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createSunExplosion() { return load("Particle/SunExplosion.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createFireWork() {
    ParticleSystem* system = load("Particle/Particle_Firework.plist", kRemovesItself);
    // Opacity runs from 0 to 255, so 50 shows the firework at about a fifth of full strength.
    system->setOpacity(50);
    return system;
}

ParticleSystem* ParticleManager::createCoinEffect() { return load("Particle/coinEffect.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createPokerBigWinRed() { return load("Particle/Poker_BigWin4.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createPokerBigWinBlue() {
    return load("Particle/Poker_BigWin4Blue.plist", kRemovesItself);
}

ParticleSystem* ParticleManager::createSlotMachineBonusEffec_v1() {
    return load("Particle/slotmachine_bonus_v1.plist", kRemovesItself);
}

ParticleSystem* ParticleManager::createSlotMachineBonusEffec_v2() {
    return load("Particle/slotmachine_bonus_v2.plist", kRemovesItself);
}

ParticleSystem* ParticleManager::createGlowingFireWin() {
    return load("Particle/GlowingFire_win.plist", kRemovesItself);
}

ParticleSystem* ParticleManager::createPlayerWin() { return load("Particle/Player_Win.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createPokerBigWin4b() { return load("Particle/Poker_BigWin4b.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createPhomBigWin() { return load("Particle/Phom_BigWin.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createPhomBigWinStar() {
    return load("Particle/Phom_BigWin_Star.plist", kRemovesItself);
}

ParticleSystem* ParticleManager::createPhomHaPhom() { return load("Particle/Phom_HaPhom.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createLW_WinCoinEff() { return load("Particle/WinCoinEffect.plist", kRemovesItself); }

// Same definition file as createLW_WinCoinEff(), but this one stays after it finishes, so the
// caller must remove it.
ParticleSystem* ParticleManager::createLW_VipEff() { return load("Particle/WinCoinEffect.plist", kStays); }

ParticleSystem* ParticleManager::createLW_TheCaoEff() { return load("Particle/TheCaoEffect.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createFireEffect() { return load("Particle/test_fire.plist", kRemovesItself); }

ParticleSystem* ParticleManager::createLoginEffect() { return load("Particle/login_bokeh3.plist", kStays); }

// Both systems remove themselves when they finish, but the plain node that holds them does not:
// the caller has to remove it.
engine::Node* ParticleManager::createBigWinEffect() {
    engine::Node* effect = engine::Node::create();
    ParticleSystem* big = load("Particle/phomwinbig.plist", kRemovesItself);
    big->resetSystem();
    big->setSpeed(350);
    big->setPosition(0, 0);
    // Order 1 against 0 below: the big system is drawn over the sparks, although it is added
    // first.
    effect->addChild(big, 1);
    ParticleSystem* sparks = load("Particle/phomwin_effect.plist", kRemovesItself);
    sparks->resetSystem();
    sparks->setPosition(0, 0);
    effect->addChild(sparks, 0);
    return effect;
}

ParticleSystem* ParticleManager::createSlotMachineCoinEffect() {
    ParticleSystem* system = load("Particle/coin.plist", kRemovesItself);
    // Replaces the file's emission rate with 800 particles a second; the coin fall below uses 300.
    system->setEmissionRate(800);
    return system;
}

ParticleSystem* ParticleManager::createSlotMachineCoinFallEffect() {
    ParticleSystem* system = load("Particle/slot_coin_fall.plist", kRemovesItself);
    system->setEmissionRate(300);
    return system;
}

ParticleSystem* ParticleManager::createSlotMachineRotateLightEffect() {
    return load("Particle/slot_rotate_light.plist", kStays);
}
