/*
 * Checks the life of particle systems: how long they emit, when they leave the scene, and where
 * their settings come from. Systems are made from presets, from a definition file written to a
 * temporary folder or from a path that does not exist. After a system joins the scene, the frame
 * clock drives it, and the tests read its particle count, its activity and its parent at chosen
 * moments. The checks compare counts and states and do not depend on the place of single
 * particles.
 */
#include <string>

#include "UiTestScene.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Wraps the entries in the frame of a property list. They are inserted as they are, so they have
// to be complete key and value pairs in valid XML.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}

class ParticleTest : public UiTestScene {};

TEST_F(ParticleTest, AnAutoRemovingSystemLeavesItsParentWhenItsLastParticleDies) {
    ParticleSystem* burst = ParticleSystem::createPreset(ParticlePreset::Explosion);
    burst->setDuration(0.5f);
    burst->setLife(1.0f);
    burst->setLifeVar(0.3f);
    burst->setAutoRemoveOnFinish(true);
    // Set up much like burst but without automatic removal, so the test shows that the flag alone
    // decides which of the two leaves the scene.
    ParticleSystem* glow = ParticleSystem::createPreset(ParticlePreset::Explosion);
    glow->setDuration(0.5f);
    glow->setLife(1.0f);
    scene->addChild(burst);
    scene->addChild(glow);

    frames.advance(0.25f);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0);
    // Now at 0.75 s, past the emission time of 0.5 s. Lives last 1.0 s give or take 0.3 s, so a
    // particle born after the first 0.05 s is still alive, and burst must not leave yet.
    frames.advance(0.5f);
    EXPECT_FALSE(burst->isActive()) << "emission stops after the duration";
    EXPECT_EQ(burst->getParent(), scene) << "its particles still live";
    frames.advance(0.8f);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "gone once emission and every particle have ended";
    EXPECT_TRUE(glow->isFinished());
    EXPECT_EQ(glow->getParent(), scene) << "a system that does not remove itself stays";
}

TEST_F(ParticleTest, StopLetsParticlesLiveOnAndResetStartsAgain) {
    ParticleSystem* fire = ParticleSystem::createPreset(ParticlePreset::Fire);
    EXPECT_EQ(fire->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_TRUE(fire->isBlendAdditive());
    fire->setAutoRemoveOnFinish(true);
    scene->addChild(fire);
    frames.advance(1.0f);
    const int alive = fire->getParticleCount();
    EXPECT_GT(alive, 0);
    fire->stopSystem();
    frames.step();
    EXPECT_FALSE(fire->isActive());
    // Particles may die in the frame that was stepped but none may be born, so the count can fall
    // and not rise.
    EXPECT_LE(fire->getParticleCount(), alive);
    EXPECT_GT(fire->getParticleCount(), 0);
    // Takes effect at once: the old particles are gone and the system is active again before
    // another frame runs.
    fire->resetSystem();
    EXPECT_EQ(fire->getParticleCount(), 0);
    EXPECT_TRUE(fire->isActive());
    // Waits longer than the set life, so that the first particles have had time to die. Automatic
    // removal is on, but it needs emission to end, and with an infinite duration it does not.
    frames.advance(fire->getLife() + 0.1f);
    EXPECT_EQ(fire->getParent(), scene) << "an endless system never finishes";
}

TEST_F(ParticleTest, ReadsTheSettingsOfItsDefinitionFile) {
    TempFolder folder;
    // Only the definition is written. The picture coin.png does not exist in the folder, and the
    // test asks for its name, not for its pixels.
    const std::string file = folder.write(
        "Particle/coin.plist",
        plist("<key>duration</key><real>0.5</real><key>maxParticles</key><integer>40</integer>"
              "<key>particleLifespan</key><real>2</real><key>speed</key><real>350</real>"
              "<key>gravityx</key><real>0</real><key>gravityy</key><real>-300</real>"
              "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
              "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
              "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>"
              "<key>textureFileName</key><string>coin.png</string>"));
    ParticleSystem* coins = ParticleSystem::create(file);
    EXPECT_EQ(coins->getSourceFile(), file);
    EXPECT_FLOAT_EQ(coins->getDuration(), 0.5f);
    EXPECT_EQ(coins->getTotalParticles(), 40);
    // The file has no rate, so it is derived: 40 particles / 2 s of life = 20 a second, enough to
    // keep the total number alive.
    EXPECT_FLOAT_EQ(coins->getEmissionRate(), 20.0f) << "total / life when the file gives no rate";
    EXPECT_FLOAT_EQ(coins->getSpeed(), 350.0f);
    EXPECT_EQ(coins->getGravity(), Vec2(0, -300));
    EXPECT_EQ(coins->getStartColor(), Color4F(1, 0.5f, 0, 1));
    // The pair 770 and 1 for source and destination in the file is read as additive blending.
    EXPECT_TRUE(coins->isBlendAdditive());
    EXPECT_EQ(coins->getTextureFile(), "coin.png");

    // Values set in code replace those read from the file, including the rate derived above.
    coins->setEmissionRate(800);
    coins->setPositionType(ParticleSystem::PositionType::Relative);
    coins->setTexture(TextureCache::getInstance()->addTexture("Particle/stars.png", Size(8, 8)));
    EXPECT_EQ(coins->getEmissionRate(), 800.0f);
    EXPECT_EQ(coins->getPositionType(), ParticleSystem::PositionType::Relative);
    EXPECT_EQ(coins->getTexture()->getKey(), "Particle/stars.png");
    scene->addChild(coins);
    frames.step();
    // A frame is a sixtieth of a second: 800 / 60 = 13.3, which makes 13 whole particles. That is
    // below the limit of 40, so the limit does not affect the count.
    EXPECT_EQ(coins->getParticleCount(), 13) << "800 a second for one frame";
}

TEST_F(ParticleTest, AMissingDefinitionIsLoggedOnceAndStandsInEmpty) {
    LogCapture log;
    ParticleSystem* first = ParticleSystem::create("Particle/none.plist");
    ParticleSystem* second = ParticleSystem::create("Particle/none.plist");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log.countContaining("Particle/none.plist"), 1u);
    first->setAutoRemoveOnFinish(true);
    scene->addChild(first);
    frames.advance(2.0f);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getParticleCount(), 0);
}

TEST(ParticlePresetTest, EveryPresetHasANameAndParticles) {
    // There is no UiTestScene here, so the test makes its own EngineScope before its first
    // particle system and keeps it until the end.
    EngineScope scope;
    // The presets are listed by hand, so a new one is tested only after it is added here.
    for (ParticlePreset preset :
         {ParticlePreset::Fire, ParticlePreset::Fireworks, ParticlePreset::Sun, ParticlePreset::Galaxy,
          ParticlePreset::Flower, ParticlePreset::Meteor, ParticlePreset::Spiral, ParticlePreset::Explosion,
          ParticlePreset::Smoke, ParticlePreset::Snow, ParticlePreset::Rain}) {
        ParticleSystem* system = ParticleSystem::createPreset(preset);
        EXPECT_EQ(system->getPresetName(), ParticleSystem::presetName(preset));
        EXPECT_GT(system->getTotalParticles(), 0) << system->getPresetName();
        EXPECT_GT(system->getEmissionRate(), 0.0f) << system->getPresetName();
    }
}

}  // namespace
