/*
 * Checks what moves and sounds: small animation, particle and sound rows are built into a package,
 * then played by the engine and judged by the pixels on the stage, the poses or the log. Most
 * stage tests follow one path: source() writes rows, build() packs them and points the engine at
 * the result, show() puts a node in the middle of the stage, and shows() samples a pixel measured
 * from that same middle. Others stop at the build's report or error, at raw samples, or at a
 * filmstrip.
 */
#include <cstdlib>

#include "engine/animation/Armature.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "pack/PackTest.h"
#include "pack/animation/Measures.h"
#include "pack/animation/MotionLibrary.h"
#include "pack/run/Filmstrip.h"
#include "pack/sound/Voice.h"
#include "pack/text/Texts.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"

namespace pack {
namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// With the real library of motions, on a black stage of 1080 pixels square.
class MotionTest : public PackTest {
protected:
    // The step comes after the change of scene and before a test's first show(), which adds to the
    // running scene.
    MotionTest() {
        share("motions");
        View::setFrameSize({1080, 1080});
        View::setContentScale(2.25f);
        Stage::replaceScene(Scene::create());
        Stage::step();
    }
    // The stage outlives a test, so it is emptied here to keep this test's nodes out of the next
    // one's screenshots.
    ~MotionTest() override { Stage::clear(); }

    template <class T>
    static T* show(T* node) {
        // The centre is also the origin of shows(), so a part's place in its row can be compared
        // with the pixels directly.
        node->setPosition(View::center());
        Stage::runningScene()->addChild(node);
        return node;
    }

    /// In design units from the middle of the stage.
    static testing::AssertionResult shows(Vec2 units, Color color) {
        return Screenshot().shows(View::center() + units * kPointsPerUnit, color);
    }
};

TEST_F(MotionTest, ASkeletonsRowPlaysAsWrittenInBothForms) {
    source("art/a.json", R"({"sheets": {"A": {"lid.png 40": "rect #00ff00"}}})");
    // One row becomes two skins, two lids and three idle clips. Skin c=1 is Red with #ff0000, c=2
    // is Blue with #0000ff; lid1 sits at 0,90 and lid2 at 0,140, both hidden until a clip shows
    // them. The jar's pivot of 0,-50 is the middle of its lower edge.
    source("animations/a.json", R"({"Toys/Jar/*.skel": {
        "skins": "{c|Red,Blue} c=1..2",
        "parts": {"jar 100 pivot=0,-50": "rect {c|#ff0000,#0000ff}", "lid{n} n=1..2 on=jar at=0,{40+n*50} hidden": "lid.png"},
        "clips": {"Idle_{n} n=0..2": "lid1..{n}: show",
                  "Tip": "jar: rotate 0.5; move 0.25 then by=0,300; lid2: show @0.5"}}})");
    build();
    // The ending .skel in the row yields both a .json and a .skel file, which must play alike.
    for (const char* file : {"Toys/Jar/Jar.json", "Toys/Jar/Jar.skel"}) {
        Skeleton* jar = show(Skeleton::create(AnimationData::load(file)));
        jar->setAnimation("Idle_1", true);
        // The jar is 100 units wide about the middle, so 45 is inside its right edge at 50 and 55
        // is past it. Idle_1 shows lid1 at 90 but not lid2 at 140.
        EXPECT_TRUE(shows({45, 45}, kRed));
        EXPECT_TRUE(shows({55, 45}, color::kBlack));
        EXPECT_TRUE(shows({0, 90}, kGreen));
        EXPECT_TRUE(shows({0, 140}, color::kBlack));

        jar->setSkin("Blue");
        jar->setAnimation("Tip", false);
        // Half a second of turning, then a quarter of moving, makes 0.75. Lid2 appears at 0.5, so
        // no green may show at 0.48, not even lid1 left over from Idle_1.
        EXPECT_FLOAT_EQ(jar->getDuration("Tip"), 0.75f);
        jar->setTrackTime(0.48f);
        EXPECT_EQ(Screenshot().count(kGreen), 0);
        jar->setTrackTime(0.75f);
        // About the foot at 0,-50 the jar's middle turns from 50 above to 50 beside it, then rises
        // 300 to 50,250; its corner is near 100,200. Lid2, 190 above the foot, ends at 190,250.
        EXPECT_TRUE(shows({95, 205}, kBlue)) << "a quarter turn about its foot, then up";
        EXPECT_TRUE(shows({190, 250}, kGreen));
        // Clears the stage for the other form, which would otherwise be drawn over this one.
        jar->removeFromParent();
    }
}

TEST_F(MotionTest, AnArmatureShattersIntoItsOwnPictureAndLeavesNothing) {
    source("animations/a.json", R"({"Toys/Box_{n}.ExportJson n=1..2": {
        "parts": {"box {n*81}": "rect #ff0000"}, "clips": "shatter 0.5"}})");
    build();
    Armature* box = show(Armature::create(AnimationData::load("Toys/Box_2.ExportJson")));
    // Box_2 is 2*81 = 162 units wide. At 1080 pixels for 1620 units that is 108 pixels, or 48
    // points at a content scale of 2.25.
    EXPECT_NEAR(box->width(), 48, 0.01);
    // A clip written without a name takes the name of its file.
    box->play("Box_2");
    box->freezeAt(0.25f);
    // Halfway, the pieces must have spread beyond the 48 points of the whole box and still show
    // its red; at the end the bounds must be empty.
    EXPECT_GT(box->getPoseBounds().size.width, 60);
    EXPECT_GT(Screenshot().count(kRed), 2000);
    box->freezeAt(0.5f);
    EXPECT_EQ(box->getPoseBounds().size, Size());
}

TEST_F(MotionTest, EveryMotionOfTheLibraryEndsWithoutLeftoversOrComesRoundWithoutAJump) {
    const Sources sources(request_.contentFolder);
    const Texts texts(sources);
    const Studio studio(sources, texts);
    // Every name gets a comma in front, and substr(1) drops the first, which leaves a list for
    // {m}. The row then gives one part a clip for each motion, so a motion added to the library is
    // tested without a change here.
    std::string names;
    for (const auto& [name, script] : MotionLibrary({sources, {}, texts, studio}).motions) names += "," + name;
    source("animations/a.json",
           R"({"All.skel": {"parts": {"thing 100": "rect"}, "clips": {"{m} m=)" + names.substr(1) + R"(": "{m}"}}})");
    build();

    const Rig& rig = AnimationData::load("All.skel")->rig();
    // Without this the loop below would pass on an empty or badly read library.
    ASSERT_GT(rig.clips.size(), 50u);
    std::vector<BonePose> first, last;
    for (const Clip& clip : rig.clips) {
        rig.poseAt(&clip, 0, first);
        rig.poseAt(&clip, clip.duration, last);
        for (std::size_t sprite = 2; sprite < last.size(); ++sprite) {
            // A sprite with no opacity or no scale on either axis cannot be seen, so it may end
            // anywhere. One still visible has to be back where it began, or a looped clip would
            // jump.
            if (last[sprite][Channel::Opacity] * last[sprite][Channel::ScaleX] * last[sprite][Channel::ScaleY] == 0)
                continue;
            for (const Channel channel : {Channel::X, Channel::Y, Channel::ScaleX, Channel::Opacity}) {
                EXPECT_NEAR(last[sprite][channel], first[sprite][channel], 0.01) << clip.name;
            }
        }
    }
}

TEST_F(MotionTest, AParticleRowOverridesItsPreset) {
    source("particles/a.json", R"({"Particle/Puff.plist":
        "burst picture='rect' count=3 color=#0000ff size=60 from=200 spread=0 angle=0 speed=0 gravity=0 scale=1"})");
    build();
    ParticleEmitter* emitter = show(ParticleEmitter::create("Particle/Puff.plist"));
    // One step lets the burst give all three particles. With no speed, spread or gravity they stay
    // 200 units to the right, where the pixel is read.
    Stage::step();
    EXPECT_EQ(emitter->particleCount(), 3);
    EXPECT_FALSE(emitter->isEmitting());
    EXPECT_TRUE(shows({200, 0}, kBlue));
}

TEST_F(MotionTest, TheMixerPlaysWhatTheSynthesiserWrites) {
    source("sounds/a.json", R"({"voices": {"hum": "tones=1:1:0"},
        "sounds": {"beep.ogg": "hum A4*9", "tune.mp3 loop=1": [["hum step=0.25", "C4 E4+G4 | . C5"]]}})");
    build();
    // SDL reads this variable when its audio starts, so it must be set before the device opens.
    // The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::openDevice());
    // Captures from here on, so the list checked below holds what is logged while the two files
    // are loaded and played.
    const LogCapture log;
    EXPECT_TRUE(Audio::isEffectPlaying(Audio::playEffect("beep.ogg", true)));
    Audio::playMusic("tune.mp3");
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(log.errors, std::vector<std::string>());
    Audio::shutDown();
}

TEST(VoiceTest, ANoteIsInTuneAndStartsAndEndsWithoutAClick) {
    Phrase options = Phrase::parse("tones=1:1:0 release=0.1");
    const std::vector<float> samples = Voice(options).play(440, 0.9, 1);
    int cycles = 0;
    // Counts each fall from above zero to zero or below, once a cycle. A sample of exactly zero is
    // not counted twice: in 0.1, 0, -0.1 only the first pair matches.
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] > 0 && samples[i] <= 0;
    EXPECT_EQ(cycles, 440);
    // A sound that starts or stops away from zero jumps there, and the jump is heard as a click.
    EXPECT_NEAR(samples.front(), 0, 1e-3);
    EXPECT_NEAR(samples.back(), 0, 1e-3);
}

TEST_F(MotionTest, AChangedMotionRedoesOnlyTheFilesThatUseIt) {
    source("animations/a.json", R"({"A.skel": "wink", "B.skel": "ring"})");
    // Only A.skel uses wink, so changing its script must redo one job and leave B.skel, which uses
    // ring, as it was.
    source("motions/own.json", R"({"motions": {"wink": "glint 0.3"}})");
    build();
    source("motions/own.json", R"({"motions": {"wink": "glint 0.3 spin=10"}})");
    EXPECT_EQ(build().jobsRun, 1u);
}

TEST_F(MotionTest, ABadRowStopsTheBuildWithItsFileAndReason) {
    // Each text is a single line with one mistake, and the reason is a part of the message that it
    // must cause. The keys row, for example, goes from 0.6 back to 0.2.
    const struct {
        std::string file, text, reason;
    } cases[] = {
        {"animations/z.json", R"({"A.skel": "teleport"})", "unknown motion \"teleport\""},
        {"animations/z.json", R"({"A.skel": "lid: pop"})", "no part \"lid\""},
        {"animations/z.json", R"({"A.skel": "ring colour=red"})", "\"colour\""},
        {"animations/z.json", R"({"A.skel": "keys x=0@0.6,1@0.2"})", "must rise"},
        {"animations/z.json", R"({"A.skel": "shards picture=nonsense"})", "nonsense"},
        {"animations/z.json", R"({"A.gif": "pop"})", "ends in .skel"},
        {"animations/z.json", R"({"A.skel": {"parts": {"p": "absent.png"}}})", "no frame"},
        {"animations/z.json", R"({"A.skel": {"parts": {"p 9 pivto=0,1": "rect"}}})", "repeated"},
        {"animations/z.json", R"({"A.skel": {"skins": "S{n} n=1..2", "parts": {"p 9 at={n}": "rect"}}})", "skins may"},
        {"animations/z.json", R"({"A.skel": {"motions": {"m": "m"}, "clips": "m"}})", "made of itself"},
        {"particles/z.json", R"({"P.plist": "trial"})", "preset"},
        {"particles/z.json", R"({"P.plist": "trail life=0"})", "out of range"},
        {"sounds/z.json", R"({"sounds": {"s.ogg": "tones=1:1:0 H4"}})", "not a note"},
        {"sounds/z.json", R"({"sounds": {"s.ogg": "C4"}})", "silent"},
        {"sounds/z.json", R"({"sounds": {"s.wav": "tones=1:1:0 C4"}})", "ends in .ogg"},
    };
    for (const auto& [file, text, reason] : cases) {
        source(file, text);
        const std::string error = buildError();
        EXPECT_TRUE(error.starts_with(file + ":1: ")) << text << "\n" << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // A bad source left behind could stop the next case's build in its place.
        removeSource(file);
    }
}

TEST_F(MotionTest, AFilmShowsAStripForEachChosenClip) {
    source("animations/a.json", R"({"Chosen.skel": {"clips": {"a": "ring", "b": "stars"}}, "Other.skel": "ring"})");
    source("particles/a.json", R"({"Chosen.plist": "trail"})");
    const std::string file = folder_.path("film.png");
    // The two clips of Chosen.skel and the particles of Chosen.plist make three strips; Other.skel
    // does not match the name. The content folder is read directly, so no build comes first.
    EXPECT_EQ(writeFilmstrips(request_.contentFolder, "Chosen", file), 3u);
    EXPECT_TRUE(Image::load(file));
}

}  // namespace
}  // namespace pack
