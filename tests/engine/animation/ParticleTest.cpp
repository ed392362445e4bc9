/*
 * Checks a particle emitter from outside: by what a frame shows, how many particles are alive and
 * what reaches the log. The tests build an emitter from a recipe that names just the values that
 * matter, put it on the stage and move time on with step or wait before they look. The last test
 * feeds broken property lists to the loader, which has to answer null.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Random.h"
#include "host/player/Player.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class ParticleTest : public PixelTest {
protected:
    ParticleEmitter* showEmitter(const ParticleRecipe& recipe) {
        return show(build<ParticleEmitter>(recipe, solidTexture({4, 4}, color::kWhite)), {100, 100});
    }
};

TEST_F(ParticleTest, AParticleFliesFallsAndFades) {
    showEmitter({.burst = 1,
                 .life = {2, 2},
                 .direction = {0, 0},
                 .speed = {200, 200},
                 .gravity = {0, -100},
                 .opacity = {1, 0},
                 .colors = {kRed}});
    Stage::step();
    EXPECT_EQ(Screenshot().count(kRed, {95, 95, 10, 10}), 100);
    player::wait(1);
    // After one second the particle has flown 200 to the right and fallen 100 / 2 = 50, so it
    // stands at (300, 50). Half its life is over, which leaves an opacity of 0.5 and red 128 on
    // black.
    EXPECT_TRUE(Screenshot().shows({300, 50}, {128, 0, 0}));
}

TEST_F(ParticleTest, FreeParticlesStayBehindAndAttachedOnesComeAlong) {
    for (const bool attached : {false, true}) {
        ParticleEmitter* emitter = showEmitter({.burst = 1, .colors = {kGreen}, .attached = attached});
        Stage::step();
        emitter->setPosition(300, 300);
        EXPECT_TRUE(Screenshot().shows(attached ? Vec2(300, 300) : Vec2(100, 100), kGreen));
        emitter->removeFromParent();
    }
}

TEST_F(ParticleTest, StoppingLetsTheLiveOnesFinishAndRestartingBeginsAgain) {
    Random::shared().seed(7);
    const Weak<ParticleEmitter> emitter = showEmitter({.rate = 120, .life = {0.5f, 0.5f}, .speed = {0, 50}});
    player::wait(1);
    // 120 a second that live for 0.5 seconds make 60 at a time; a quarter of a second after the
    // stop, half of them are left.
    EXPECT_NEAR(emitter->particleCount(), 60, 2);
    emitter->stopEmitting();
    player::wait(0.25);
    EXPECT_NEAR(emitter->particleCount(), 30, 2);

    emitter->restart();
    EXPECT_EQ(emitter->particleCount(), 0);
    emitter->setRemoveWhenDone(true);
    player::wait(1);
    emitter->stopEmitting();
    // The youngest particle has up to 0.5 seconds left at the stop, so the emitter must last past
    // 0.4 and be gone by 0.6. The weak pointer shows this without keeping the emitter alive.
    player::wait(0.4);
    EXPECT_TRUE(emitter);
    player::wait(0.2);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(Random::shared().next(), Random(7).next()) << "particles must not change the play";
}

TEST_F(ParticleTest, AMalformedFileGivesNullAndOneLineWithItsName) {
    const TemporaryFolder package;
    Files::setPackageRoot(package.path());
    const auto with = [](const char* key, Value value) {
        return PropertyList::toXml(Value::Map{{"texture", "dot.png"}, {key, std::move(value)}});
    };
    // Text that breaks off, a missing texture name, and single values of the wrong kind, count or
    // size.
    for (const std::string& text :
         {std::string("<plist><dict>"), PropertyList::toXml(Value::Map{}), with("life", Value::List{0, 0}),
          with("speed", 5), with("colors", Value::List{}), with("rate", 1e30), with("burst", 2000000000)}) {
        const LogCapture log;
        package.write("Broken.plist", text);
        EXPECT_FALSE(ParticleEmitter::create("Broken.plist")) << text;
        EXPECT_TRUE(log.hasOneErrorAbout("Broken.plist")) << text;
    }
}

}  // namespace
}  // namespace engine
