// The proof that an Android app could host the library: a real Java machine loads it, and both sides call each other.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Jni.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "startup/Launch.h"
#include "support/EveryJavaCall.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

// Starts a Java machine inside the test process, lets Java load the game library, then launches
// the game. A process can create only one such machine, so these tests have to run one to a
// process.
class JvmTest : public testing::Test {
protected:
    void SetUp() override {
        // The entry point is looked up at run time; decltype only borrows the function's type, so
        // nothing has to link against the machine's library.
        const auto create =
            reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(dlopen(JVM_LIBRARY, RTLD_NOW), "JNI_CreateJavaVM"));
        // JavaVMOption takes a pointer to non-const char, hence arrays and not string literals.
        char classPath[] = "-Djava.class.path=" PHONE_JAR;
        char checked[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checked}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* machine = nullptr;
        ASSERT_EQ(create(&machine, reinterpret_cast<void**>(&env_), &arguments), JNI_OK);

        phone_ = env_->FindClass("phone/Phone");
        env_->CallStaticVoidMethod(phone_, method("load", "(Ljava/lang/String;)V"), jni::newString(env_, GAME_LIBRARY));
        // A pending Java exception must be dealt with here, as few JNI calls are allowed while one
        // is waiting.
        ASSERT_FALSE(javaThrew());

        Files::setPackageRoot(Files::folderOf(GAME_LIBRARY) + "package");
        ASSERT_TRUE(launchGame());
        // Far enough for the splash to have loaded the game.
        for (int step = 0; step < 3; ++step) Stage::step();
    }

    jmethodID method(const char* name, const char* signature) {
        return env_->GetStaticMethodID(phone_, name, signature);
    }

    // The answer is taken first, because ExceptionDescribe prints the exception and clears it.
    bool javaThrew() {
        const bool threw = env_->ExceptionCheck();
        env_->ExceptionDescribe();
        return threw;
    }

    // After an exception the result is not a usable string, so a fixed word takes its place and
    // makes the comparison fail.
    std::string textOf(jobject result) {
        return javaThrew() ? "exception" : jni::toString(env_, static_cast<jstring>(result));
    }

    std::string callFromAnotherThread(const char* native, const std::vector<std::string>& texts) {
        return textOf(env_->CallStaticObjectMethod(
            phone_, method("callFromAnotherThread", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;"),
            jni::newString(env_, native), jni::newStrings(env_, texts)));
    }

    DataFolder dataFolder_;
    JNIEnv* env_ = nullptr;
    jclass phone_ = nullptr;
};

TEST_F(JvmTest, EveryStaticCallReachesItsJavaMethod) {
    makeEveryJavaCall();
    EXPECT_EQ(textOf(env_->CallStaticObjectMethod(phone_, method("unheard", "()Ljava/lang/String;"))), "");
}

TEST_F(JvmTest, JavaCallsEveryExportedNative) {
    const int called = env_->CallStaticIntMethod(phone_, method("callEveryNative", "()I"));
    ASSERT_FALSE(javaThrew());
    // The exit takes effect on the engine's next step, so hasEnded is asked only after it.
    Stage::step();
    EXPECT_TRUE(Stage::hasEnded()) << "one of them asks the game to exit";
    // Compares with the number of exported Java_ symbols, so a new native that Java does not call
    // breaks the test. The newline is the one grep prints after its count.
    EXPECT_EQ(std::to_string(called) + "\n", runShell("nm -D --defined-only " GAME_LIBRARY " | grep -c ' Java_'").out);
}

TEST_F(JvmTest, AnotherThreadGetsAnswersAtOnceAndLeavesChangesToTheEngineThread) {
    EXPECT_EQ(callFromAnotherThread("jniGetLocalizedString", {"De", kVTLanguageTextFile}), "Deutsch");

    const std::string product =
        IAPManager::sharedInstance()->getProductCfg(IAPProductID::Coins1)->getProductIdentifier();
    callFromAnotherThread("jniPurchaseCompleted", {product, "order-1"});
    const VTDictionary* pending = DataManager::sharedAppPurchase()->getPendingTransactions();
    // The purchase waits for the engine thread: the dictionary stays empty until Stage::step, then
    // holds the order.
    EXPECT_TRUE(pending->empty());
    Stage::step();
    EXPECT_TRUE(pending->contains("order-1"));
}

}  // namespace
}  // namespace plumvale
