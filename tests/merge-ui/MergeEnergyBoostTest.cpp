#include "merge/ui/store/MergeEnergyBoost.h"

#include "merge/MergeData.h"
#include "support/UiTest.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {
namespace {

class MergeEnergyBoostTest : public UiTest {
protected:
    static MergeEnergyBoostData* boost() { return DataManager::currentMergeData()->getEnergyBoostData(); }
};

TEST_F(MergeEnergyBoostTest, EachTapMovesToTheNextLevelAndTheBoardsButtonFollows) {
    boost()->setEnergyBoost(EnergyBoost::Quadruple);
    // The merge board's, which the button stands on.
    const ScopedSheet boardSheet{"MergeLayer/MergeCommon/MergeCommon"};
    auto* button = show(MergeEnergyBoostMenuItem::create());
    MergeEnergyBoostAlert* dialog = open(MergeEnergyBoostAlert::create());
    EXPECT_EQ(button->getNormalSpriteFrameName(), "MergeCommon/button_energy_boost_2.png");

    EventCounter announced(kCustomEvent_UpdateEnergyBoost);
    struct Step {
        EnergyBoost level;
        int consume;
    };
    int taps = 0;
    for (const Step step : {Step{EnergyBoost::Off, 1}, Step{EnergyBoost::Double, 2}, Step{EnergyBoost::Quadruple, 4}}) {
        player::tap(*dialog->getSwitchMenuItem());
        ++taps;
        EXPECT_EQ(boost()->getEnergyBoost(), step.level);
        EXPECT_EQ(boost()->getEnergyConsume(), step.consume);
        EXPECT_EQ(button->getLevel(), step.level);
        EXPECT_EQ(announced.count, taps);
    }
    EXPECT_EQ(button->getIconSpriteFrameName(), "MergeCommon/icon_energy_boost_2.png");

    DataManager::saveUserData();
    relaunch();
    EXPECT_EQ(boost()->getEnergyBoost(), EnergyBoost::Quadruple);
}

TEST_F(MergeEnergyBoostTest, Looks) {
    for (const EnergyBoost level : {EnergyBoost::Off, EnergyBoost::Quadruple}) {
        boost()->setEnergyBoost(level);
        shootAtEveryShape(util::Format("merge-energy-boost-{0}", static_cast<int>(level)),
                          [this] { open(MergeEnergyBoostAlert::create()); });
    }
}

}  // namespace
}  // namespace plumvale
