/*
 * Checks how work put off during a host call waits for the outermost call to end, and how calls
 * are numbered. The first test nests two calls by hand; the second lets a stage step be the call
 * and reads its number back from the recorded file steps.
 */
#include "engine/base/HostCall.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/EngineThread.h"
#include "engine/scene/Stage.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(HostCall, WorkPutOffRunsInOrderWhenTheOutermostCallEndsAndAtOnceBetweenCalls) {
    std::string done;
    HostCall::atEnd([&] { done += "between "; });
    EXPECT_EQ(done, "between ");
    EXPECT_EQ(HostCall::number(), 0u);
    {
        const HostCall outer;
        const std::uint64_t number = HostCall::number();
        {
            const HostCall inner;
            EXPECT_EQ(HostCall::number(), number);
            HostCall::atEnd([&] {
                done += "first ";
                // Put off while the waiting work is already being run, so it lands behind
                // "second", which was in line before it.
                HostCall::atEnd([&] { done += "put off by the first "; });
            });
        }
        HostCall::atEnd([&] { done += "second "; });
        EXPECT_EQ(done, "between ");
    }
    EXPECT_EQ(done, "between first second put off by the first ");
    EXPECT_FALSE(HostCall::isUnderWay());
}

TEST(HostCall, EachStepOfTheStageIsACallThatItsFileStepsName) {
    const DataFolder data;
    // Posted work runs inside the next step and so under that step's number; a direct write
    // belongs to no call and gets 0.
    const auto callOfAWrite = [&](bool inAStep) {
        const auto write = [&] { EXPECT_TRUE(Files::write(data.path("file"), "text")); };
        if (inAStep) {
            EngineThread::post(write);
            Stage::step();
        } else {
            write();
        }
        return FileFaults::steps().back().call;
    };
    const std::uint64_t first = callOfAWrite(true);
    EXPECT_NE(first, 0u);
    EXPECT_GT(callOfAWrite(true), first);
    EXPECT_EQ(callOfAWrite(false), 0u);
}

}  // namespace
}  // namespace engine
