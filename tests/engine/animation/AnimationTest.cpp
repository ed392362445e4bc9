/*
 * Plays a small rig through skeletons and armatures on a stage and checks what is drawn, which
 * listeners are called and what is logged. The fixture writes the rig, its atlas and its picture
 * into a temporary package, and the tests load them through AnimationCache or AnimationData. Time
 * moves when a test steps the stage, and the expected step counts follow from the clip lengths at
 * 60 steps a second: Walk takes 18 steps, Turn 30 and Stand 12. Pixel checks rely on the colours
 * of the rig's frames.
 */
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/animation/RigFile.h"
#include "engine/animation/RigReader.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/EngineThread.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

/// A red square of 20 points with a green one 40 points along its arm.
constexpr const char* kRobot = R"({"name": "Robot", "sheet": "Robot.atlas", "size": [100, 60],
  "bones": [{"name": "body", "frame": "red"}, {"name": "hand", "parent": 0, "x": 40, "frame": "green"}],
  "skins": [{"name": "Cold", "slots": [{"bone": 0, "frame": "white", "tint": [0, 0, 255, 255]}]}],
  "clips": [{"name": "Walk", "duration": 0.3, "curves": [{"bone": 0, "x": [0, 0, 0.3, 90]}]},
            {"name": "Turn", "duration": 0.5, "curves": [{"bone": 0, "rotation": [0, 0, 0.5, 90]}]},
            {"name": "Stand", "duration": 0.2},
            {"name": "Still"}]})";

using Names = std::vector<std::string>;

class AnimationTest : public PixelTest {
protected:
    AnimationTest() {
        Files::setPackageRoot(package_.path());
        package_.write("Toys/Robot.json", kRobot);
        // Each frame lies two pixels inside a band 24 pixels wide of its own colour, so that
        // sampling at its edge does not pick up a neighbour.
        const Value::Map frames = {{"red", "2 2 20 20"}, {"green", "26 2 20 20"}, {"white", "50 2 20 20"}};
        package_.write("Toys/Robot.atlas", PropertyList::toXml(Value::Map{{"frames", frames}}));
        Image picture({72, 24});
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.at(x, y) = std::array{kRed, kGreen, color::kWhite}[x / 24];
        }
        EXPECT_TRUE(picture.savePng(package_.path("Toys/Robot.png")));
        // The watcher holds a pointer to this fixture, so the destructor has to take it away
        // again.
        Log::setMissingContentWatcher([this](std::string_view line) { missing_.emplace_back(line); });
    }
    ~AnimationTest() override {
        Log::setMissingContentWatcher(nullptr);
        // The next test writes its own rig under the same path, and a cached one would be served
        // in its place.
        AnimationCache::clear();
    }

    // The body is centred on 100,100 and the hand 40 points to its right. The name of each clip
    // that completes, or of each loop that comes round, goes into heard_.
    Skeleton* showSkeleton() {
        Skeleton* skeleton = show(Skeleton::create(AnimationCache::load("Toys/Robot.json")), {100, 100});
        skeleton->setCompletionListener([this](const std::string& name) { heard_.push_back(name); });
        return skeleton;
    }

    static void step(int count) {
        for (int i = 0; i < count; ++i) Stage::step();
    }

    TemporaryFolder package_;
    Names heard_;
    Names missing_;
};

// The skeleton keeps its rig after the cache has dropped it, and can draw again after its texture
// was evicted. Forty steps outlast the 30 of Turn, so the last pose is held, with the hand swung
// from 140,100 to 100,60.
TEST_F(AnimationTest, ASkeletonDrawsItsBonesThroughSkinsCascadesAndEviction) {
    Skeleton* robot = showSkeleton();
    robot->setAnimation("Turn", false);
    AnimationCache::drop("Toys/Robot.json");
    step(40);
    // Checked before the first screenshot, because drawing brings the texture back.
    EXPECT_FALSE(TextureCache::find("Toys/Robot.png"));
    EXPECT_TRUE(Screenshot().shows({100, 100}, kRed));
    EXPECT_TRUE(Screenshot().shows({100, 60}, kGreen)) << "a quarter turn clockwise, held";
    // Both bones take their frames from one sheet, so they go out in a single draw call.
    EXPECT_EQ(drawStatistics().drawCalls, 1);

    // The skin lists the body alone: its white frame tinted blue, at opacity 128 from the scene,
    // gives 0,0,128. The hand's yellow frame is halved in the same way.
    robot->setSkin("Cold");
    robot->setBoneFrame("hand", SpriteFrame::create(solidTexture({10, 10}, kYellow)));
    scene_->setCascadeOpacity(true);
    scene_->setOpacity(128);
    EXPECT_TRUE(Screenshot().shows({100, 100}, {0, 0, 128}));
    EXPECT_TRUE(Screenshot().shows({100, 60}, {128, 128, 0}));
}

TEST_F(AnimationTest, QueuedClipsFollowOnTheVeryStepAndSetDropsThem) {
    Skeleton* robot = showSkeleton();
    robot->addAnimation("Walk", false);
    robot->addAnimation("Still", false);
    robot->addAnimation("Stand", true);
    step(17);
    EXPECT_EQ(heard_, Names{});
    step(1);
    EXPECT_EQ(heard_, Names{"Walk"});
    // Still has no length and takes one step, Stand then comes round after 12, and the last 6 stop
    // halfway through its second round.
    step(1 + 12 + 6);
    EXPECT_EQ(heard_, (Names{"Walk", "Still", "Stand"}));

    robot->addAnimation("Turn", false);
    step(3);
    EXPECT_EQ(robot->getCurrentAnimation(), "Stand") << "a loop first comes round";
    step(3);
    EXPECT_EQ(robot->getCurrentAnimation(), "Turn");

    heard_.clear();
    robot->addAnimation("Stand", true);
    // Setting a clip clears the queue. If the looping Stand had stayed in it, the robot would
    // still be playing after 100 steps.
    robot->setAnimation("Walk", false);
    step(100);
    EXPECT_EQ(heard_, Names{"Walk"});
    EXPECT_FALSE(robot->isPlaying());
}

TEST_F(AnimationTest, TimeScaleTrackTimeAndCrossFadesMoveThePose) {
    Skeleton* robot = showSkeleton();
    // The left edge of the pose is that of the body, which is 20 points wide, so its centre lies
    // 10 further right.
    const auto bodyX = [&] { return robot->getPoseBounds().left() + 10; };
    robot->setAnimation("Walk", true);
    robot->setTimeScale(2);
    // Walk covers 90 points in 0.3 seconds. Three steps at double speed make 0.1 seconds, hence
    // 30.
    step(3);
    EXPECT_NEAR(bodyX(), 30, 0.01);
    EXPECT_FLOAT_EQ(robot->getDuration("Walk"), 0.3f);
    // Past the end of a looping clip the time wraps: 0.5 is 0.2 into the second round, hence 60.
    robot->setTrackTime(0.5f);
    EXPECT_NEAR(bodyX(), 60, 0.01);

    robot->setTimeScale(1);
    robot->setCrossFade("Walk", "Stand", 0.1f);
    robot->setAnimation("Stand", false);
    // The old clip keeps moving while it fades: Walk goes on from 0.2 to 0.25 seconds, which is
    // 75, and halfway through the fade it counts for half. Seven steps in all outlast the six of
    // the fade, which leaves Stand at 0.
    step(3);
    EXPECT_NEAR(bodyX(), 75 / 2.0, 0.01);
    step(4);
    EXPECT_EQ(bodyX(), 0);
}

TEST_F(AnimationTest, ANameThatTheFileLacksIsReportedAndChangesNothing) {
    Skeleton* robot = showSkeleton();
    robot->setAnimation("Walk", true);
    // An empty name is passed over in silence, and so is a question for the length of an unknown
    // clip.
    robot->setAnimation("", false);
    robot->setSkin("");
    EXPECT_EQ(robot->getDuration("Fly"), 0);
    EXPECT_EQ(missing_, Names{});

    robot->setAnimation("Fly", false);
    robot->addAnimation("Swim", false);
    robot->setSkin("Hot");
    EXPECT_FALSE(AnimationData::load("Toys/Doll.skel"));
    EXPECT_FALSE(Armature::createNamed("Kite"));
    const Names expected = {"Fly", "Swim", "Hot", "Toys/Doll.skel", "Kite"};
    ASSERT_EQ(missing_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(missing_[i].ends_with(expected[i])) << missing_[i];
    step(60);
    EXPECT_EQ(robot->getCurrentAnimation(), "Walk");
}

TEST_F(AnimationTest, ARigReadAheadServesTheNextLoadOnlyAndReportsWhatTheFileLacked) {
    RigReader::readAhead("Toys/Robot.json");
    RigReader::readAhead("Toys/Doll.json");
    package_.write("Toys/Broken.json", "[]");
    RigReader::readAhead("Toys/Broken.json");
    // The reading ahead must be finished before the file is rewritten, or it might pick up the new
    // text.
    EngineThread::waitForBackgroundWork();
    package_.write("Toys/Robot.json", R"({"name": "Rebuilt", "bones": [{}]})");

    // AnimationData is asked directly because AnimationCache could answer the second load with the
    // first result. The first load takes the rig that was read ahead, and the second goes back to
    // the file.
    const Retained<AnimationData> ahead = AnimationData::load("Toys/Robot.json");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->rig().name, "Robot");
    const Retained<AnimationData> afresh = AnimationData::load("Toys/Robot.json");
    ASSERT_TRUE(afresh);
    EXPECT_EQ(afresh->rig().name, "Rebuilt");

    EXPECT_FALSE(AnimationData::load("Toys/Doll.json"));
    ASSERT_EQ(missing_.size(), 1u);
    EXPECT_TRUE(missing_[0].ends_with("Toys/Doll.json")) << missing_[0];
    // The log is captured after the background work has ended, so the error it counts comes from
    // the load itself.
    const LogCapture log;
    EXPECT_FALSE(AnimationData::load("Toys/Broken.json"));
    EXPECT_TRUE(log.hasOneErrorAbout("Toys/Broken.json"));
}

TEST_F(AnimationTest, AListenerMayRemoveItsNodeAndAPooledNodePlaysAgain) {
    // Retained keeps the skeleton alive once it has left its parent, so that it can be added again
    // below.
    Retained<Skeleton> robot = showSkeleton();
    const std::string note = "a text that is too long to be stored inline";
    robot->setCompletionListener([this, node = robot.get(), note](const std::string&) {
        // Clearing the listener from inside its own call must not destroy the captures while they
        // are in use, since note is read afterwards. Its text lives on the heap, where a release
        // too early would show.
        node->setCompletionListener(nullptr);
        node->removeFromParent();
        heard_.push_back(note);
    });
    robot->setAnimation("Stand", true);
    step(30);
    EXPECT_EQ(heard_, Names{note});

    scene_->addChild(robot);
    robot->setAnimation("Walk", false);
    step(18);
    EXPECT_FALSE(robot->isPlaying());
}

TEST_F(AnimationTest, AnArmatureTellsItsEventsAndItsHandlerMayChainOrRemove) {
    // createNamed looks the rig up by its name, so the file has to be loaded first.
    AnimationCache::load("Toys/Robot.json");
    // A weak reference, because the handler removes the armature and the test then expects it to
    // be gone.
    const Weak<Armature> robot = show(Armature::createNamed("Robot"));
    int rounds = 0;
    robot->setMovementHandler([&](Armature* armature, MovementEvent event, const std::string& movement) {
        heard_.push_back(movement + std::to_string(static_cast<int>(event)));
        if (event == MovementEvent::Complete) armature->play("Stand", true);
        if (event == MovementEvent::LoopComplete && ++rounds == 2) armature->removeFromParent();
    });
    robot->play("Walk");
    // Walk completes after 18 steps and its handler starts Stand, which comes round twice in the
    // next 24. The events are recorded as 0 for a start, 1 for an end and 2 for a round.
    step(18 + 24);
    EXPECT_EQ(heard_, (Names{"Walk0", "Walk1", "Stand0", "Stand2", "Stand2"}));
    EXPECT_FALSE(robot);
}

// Whether a member of a crowd is drawn is settled when it first appears and stays so while others
// leave. Each robot has two bones of two triangles, which makes the four that the count is divided
// by.
TEST_F(AnimationTest, ACrowdOfAlikeBurstsDrawsAnEvenShareAndNeverOneHalfway) {
    constexpr int kTrianglesEach = 4;
    const auto drawn = [] { return drawStatistics().triangles / kTrianglesEach; };
    const auto burst = [this](bool crowds) {
        Skeleton* robot = showSkeleton();
        robot->setAnimation("Turn", false);
        if (crowds) robot->joinCrowd();
        return robot;
    };
    std::vector<Skeleton*> crowd;
    for (int i = 0; i < 20; ++i) crowd.push_back(burst(true));
    burst(false);
    // Places 0, 3, 6, 9, 12, 15 and 18 make seven.
    EXPECT_EQ(drawn(), 7 + 1) << "every third of twenty, and the one outside the crowd";
    step(1);
    EXPECT_EQ(drawn(), 7 + 1);

    // Five members are left, at places 15 to 19. They are now few enough to be shown in full, but
    // the hidden ones would start in mid-clip.
    for (int i = 0; i < 15; ++i) crowd[i]->removeFromParent();
    step(1);
    EXPECT_EQ(drawn(), 2 + 1) << "places 15 and 18 were shown, and the others stay hidden";
    burst(true);
    EXPECT_EQ(drawn(), 2 + 1 + 1) << "a crowd of six is shown in full";
    crowd[16]->setAnimation("Turn", false);
    EXPECT_EQ(drawn(), 2 + 1 + 1 + 1) << "playing again leaves the crowd";
}

TEST_F(AnimationTest, AnArmatureHasBoundsAndCanBeFrozen) {
    Armature* robot = show(Armature::create(AnimationCache::load("Toys/Robot.json")), {100, 100});
    // The box has the rig's size of 100 by 60 with its corner at the position, and the body stands
    // in its middle, at 150,130.
    EXPECT_EQ(robot->getBoundingBox(), Rect(100, 100, 100, 60));
    robot->play("Walk");
    robot->freezeAt(0);
    step(30);
    EXPECT_TRUE(Screenshot().shows({150, 130}, kRed));
    // Playing again ends the freeze. Thirty steps outlast Walk, so the body rests 90 points
    // further on, at 240.
    robot->play("Walk");
    step(30);
    EXPECT_TRUE(Screenshot().shows({240, 130}, kRed));
}

TEST_F(AnimationTest, AMalformedFileGivesNullAndOneLineWithItsName) {
    std::string fault;
    // The whole compact form is loaded first, which shows that its first half fails below because
    // it was cut.
    const std::string compact = RigFile::encode(RigFile::decode(kRobot, fault).value(), RigFile::Form::Compact);
    package_.write("Toys/Whole.skel", compact);
    ASSERT_TRUE(AnimationData::load("Toys/Whole.skel"));

    // After the broken texts come a bone that is its own parent, a word in place of a number, bone
    // indexes out of range, a time without a value, times that run backwards, a negative duration
    // and a frame that the atlas lacks. The long run of brackets tries very deep nesting.
    const std::string cases[] = {
        "",
        "[]",
        std::string(100000, '['),
        compact.substr(0, compact.size() / 2),
        R"({"bones": [{"parent": 0}]})",
        R"({"bones": [{"x": "far"}]})",
        R"({"bones": [{}], "skins": [{"slots": [{"bone": 1}]}]})",
        R"({"bones": [{}], "clips": [{"curves": [{"bone": -1, "x": [0, 0]}]}]})",
        R"({"bones": [{}], "clips": [{"curves": [{"bone": 0, "x": [0, 0, 1]}]}]})",
        R"({"bones": [{}], "clips": [{"curves": [{"bone": 0, "x": [1, 0, 0, 0]}]}]})",
        R"({"bones": [{}], "clips": [{"duration": -1}]})",
        R"({"sheet": "Robot.atlas", "bones": [{"frame": "pink"}]})",
    };
    for (const std::string& text : cases) {
        const LogCapture log;
        // The same path is used each time, so a failed load must not be remembered, or later cases
        // would log no error.
        package_.write("Toys/Broken.skel", text);
        EXPECT_FALSE(AnimationCache::load("Toys/Broken.skel")) << text.substr(0, 80);
        EXPECT_TRUE(log.hasOneErrorAbout("Toys/Broken.skel")) << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace engine
