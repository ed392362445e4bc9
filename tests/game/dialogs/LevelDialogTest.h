#pragma once

#include "core/text/Format.h"
#include "game/LevelExtras.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/boosters/Booster.h"
#include "level/boosters/BoosterUseInfo.h"
#include "level/config/LevelCfg.h"
#include "liveops/bonuses/WinStreakData.h"
#include "platform/ads/AdManager.h"
#include "support/Levels.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {

/// The level's dialogs without its scene: what they would start a level with ends up in `started_`.
class LevelDialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneRouter::add<route::LevelScene>([this](const route::LevelScene& route) -> Scene* {
            started_.emplace_back(route.boosters);
            return nullptr;
        });
    }

    /// A level with three goals. It lives as long as the test.
    Level* makeLevel(int id, LevelDifficulty difficulty = LevelDifficulty::Normal, LevelType type = LevelType::Main) {
        const std::string json =
            R"({"6": {"1": 25, "4": 8, "5": 120}, "3": )" + std::to_string(toInt(difficulty)) + "}";
        Level* level = levels_.emplace_back(make<Level>(type));
        level->initWithLevelID(id);
        level->setLevelCfg(levelFromRows({"1 2 3", "2 3 1", "3 1 2"}, json)->getLevelCfg());
        level->getLevelCfg()->setLevelType(type);
        level->reset();
        return level;
    }

    /// With the outcomes of the next videos, as a JSON list.
    void startAdverts(const std::string& videos = "[]") {
        java_->configure(R"({"adverts": {"videos": )" + videos + "}}");
        AdManager::init();
        AdManager::prepareAdVideo();
        ASSERT_TRUE(player::waitUntil([] { return AdManager::isAdVideoCached(true); }));
    }
    /// Taps the button and sits through the video.
    static void watch(std::string_view button) {
        tap(button);
        player::wait(6);
    }

    static void winInARow(int levels) {
        for (int i = 0; i < levels; ++i) user()->getWinStreakData()->levelCompleted();
    }
    static void setCoins(int coins) {
        user()->costCoins(user()->getCoinCount(), TACoinConsume::None, false);
        user()->addCoins(coins, TACoinBonus::None, true);
    }
    static int stockOf(BoosterType type) { return user()->getBoosterWithType(type)->getCount(); }
    static bool sees(std::string_view what) { return player::find(what) != nullptr; }

    /// A stand-in for a panel of the events, which `sees` finds by its name.
    static Node* namedPanel(const std::string& name) { return makeText(name, {}); }

    std::vector<Retained<BoosterUseInfo>> started_;

private:
    std::vector<Retained<Level>> levels_;
};

}  // namespace plumvale
