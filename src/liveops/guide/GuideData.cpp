/*
 * Starts tutorial progress only for a guide ID that the configuration knows.
 */
#include "liveops/guide/GuideData.h"

#include "app/config/DataConfig.h"

namespace plumvale {

GuideData* GuideData::createWithID(int guideID) {
    GuideCfg* cfg = DataConfig::shareInstance()->getGuideCfg(guideID);
    return cfg ? make<GuideData>(cfg) : nullptr;
}

}  // namespace plumvale
