#pragma once

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// The factory of the client's ready-made particle effects, each loaded from its definition file
// under "Particle/". Every effect is new, not yet added anywhere: the caller positions and adds it.
class ParticleManager {
public:
    static ParticleManager* getInstance();

    engine::ParticleSystem* createSpacePort();
    engine::ParticleSystem* createSunExplosion();
    engine::ParticleSystem* createFireWork();
    engine::ParticleSystem* createCoinEffect();
    engine::ParticleSystem* createPokerBigWinRed();
    engine::ParticleSystem* createPokerBigWinBlue();
    engine::ParticleSystem* createSlotMachineBonusEffec_v1();
    engine::ParticleSystem* createSlotMachineBonusEffec_v2();
    engine::ParticleSystem* createGlowingFireWin();
    engine::ParticleSystem* createPlayerWin();
    engine::ParticleSystem* createPokerBigWin4b();
    engine::ParticleSystem* createPhomBigWin();
    engine::ParticleSystem* createPhomBigWinStar();
    engine::ParticleSystem* createPhomHaPhom();
    engine::ParticleSystem* createLW_WinCoinEff();
    engine::ParticleSystem* createLW_VipEff();
    engine::ParticleSystem* createLW_TheCaoEff();
    engine::ParticleSystem* createFireEffect();
    engine::ParticleSystem* createLoginEffect();
    // An empty node holding two systems at its centre.
    engine::Node* createBigWinEffect();
    engine::ParticleSystem* createSlotMachineCoinEffect();
    engine::ParticleSystem* createSlotMachineCoinFallEffect();
    engine::ParticleSystem* createSlotMachineRotateLightEffect();

private:
    ParticleManager() = default;
    static engine::ParticleSystem* load(const char* file, bool removesItself);

    static ParticleManager* _pIsntance;
};
