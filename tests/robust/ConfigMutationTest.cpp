/*
 * Feeds the shared `DataConfig` mutated copies of the shipped configuration, one a round, and
 * reads everything back from it after each.
 */
#include <gtest/gtest.h>

#include "app/config/ConfigFiles.h"
#include "app/config/DataConfig.h"
#include "core/json/VTJson.h"
#include "fuzz/ConfigReads.h"
#include "robust/Mutator.h"
#include "support/GameTest.h"
#include "support/Levels.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

class ConfigMutations : public GameTest {};

TEST_F(ConfigMutations, NoStrangeConfigurationBreaksItsReaders) {
    DataConfig& config = *DataConfig::shareInstance();
    const std::string shipped = jsonOf(readConfigArchive("Config/BaseConfig.bin"));
    const int count = settingFromEnvironment("SOAK_CONFIG_MUTATIONS", 150);
    Mutator mutator(settingFromEnvironment("SOAK_FIRST_SEED", 1));
    for (int round = 0; round < count && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const VTJsonObject* root = VTJson::parseJson(mutator.anyway(shipped));
        // A mutation that no longer parses to a dictionary is skipped, and the readers then meet
        // what was read before it.
        if (root && root->isDictionary()) config.parseBaseConfig(root->dictionaryValue());
        EXPECT_TRUE(fuzz::readEverything(config));
        // The instance outlives the round, so the shipped values go back in before the next one.
        config.parseBaseConfig(VTJson::parseJson(shipped)->dictionaryValue());
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace plumvale
