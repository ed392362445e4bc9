#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/events/Subscription.h"
#include "host/java/JavaSide.h"
#include "support/StageTest.h"
#include "support/TemporaryFolder.h"

namespace plumvale {

/// A fresh installation of the game, launched as far as its model goes: its own data folder, the virtual clock, the
/// real package, the desktop's Java side, and loaded saves and configuration. No service has been started.
/// The launch happens in `SetUp`, so a constructor can still change the screen, the package or the saves.
class GameTest : public StageTest {
protected:
    GameTest();
    ~GameTest() override;
    void SetUp() override { launch(); }

    /// Do not keep it, or any record, across `relaunch`.
    static UserData* user() { return DataManager::currentUser(); }

    /// Passes every level before `levelID` with three stars, unlocks the boosters on the way, and saves.
    /// The events and missions do not hear of these wins.
    static void reachLevel(int levelID);
    /// Sets the town's level, without its rewards, and saves.
    static void reachTownLevel(int level);
    /// Passes the levels before 20 (`reachLevel`), claims the crown rush's first step and sets the coins to 1234: a
    /// player with something to lose in each save. Saves nothing more.
    static void reachLevel20WithARushStepAndCoins();
    /// Kills the game, so that nothing more is saved, and launches it again that many seconds later.
    /// The services (remote values, adverts, prices, server time) keep their state.
    static void relaunch(double secondsLater = 0);
    /// Lets time pass at once, without stepping the stage.
    static void skip(double seconds);

    /// Puts these sections of the base configuration in place of the package's, for the rest of this test: the next
    /// test in the process starts from the package's again.
    static void configure(std::string_view json);

    static void fetchServerTime();
    /// Lays the JSON object over the host's remote values and completes a fetch: `R"({"PlayOnVideoType": 1})"`.
    void fetchRemoteConfig(const std::string& values = "{}");
    /// The lines of the host's journal (analytics, notifications, purchases) that begin with `start`.
    std::vector<std::string> journal(const std::string& start) const;

    DataFolder dataFolder_;
    std::unique_ptr<host::JavaSide> java_;

private:
    static void launch();

    /// Whether a test of the process has replaced a section of the package's configuration.
    static bool configured_;
};

/// Counts how often an event is posted while it lives.
class EventCounter {
public:
    explicit EventCounter(std::string_view name);
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    Subscription subscription_;
};

/// While it lives, a save file cannot be written, as on a full disk. Afterwards the file is as it was.
class UnwritableFile {
public:
    explicit UnwritableFile(std::string path);
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;
    ~UnwritableFile();

private:
    /// Each name that its draft may take, whose writes fail as on a failing card.
    std::vector<std::string> drafts_;
};

}  // namespace plumvale
