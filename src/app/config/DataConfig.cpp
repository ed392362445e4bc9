/*
 * Creates the one shared configuration and answers requests for levels, map positions and guides.
 * First use reads the base archive and then the town; the board's measures and the map's sections
 * come separately through initConfig, and until the sections are set no level belongs to one.
 * Levels come from the level packs and positions from the map layout, and a main level needs both,
 * since its section names the pack. Players of level group B are offered their own variant of a
 * level or guide first.
 */
#include "app/config/DataConfig.h"

#include "app/DataManager.h"
#include "app/config/ConfigFiles.h"
#include "app/config/LevelPacks.h"
#include "app/config/MapLayout.h"
#include "app/user/UserData.h"
#include "core/services/VTDeviceHelper.h"
#include "engine/base/Log.h"
#include "level/config/SectionCfg.h"
#include "liveops/ABTestData.h"
#include "liveops/guide/GuideCfg.h"
#include "merge/guide/MergeGuideCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/values/VTResValues.h"

namespace plumvale {
namespace {

/// The board's measures in the pixels of each definition, rounded so that tiles meet without a seam.
struct BoardMeasures {
    VTDefinitionType definition;
    VTResolutionType resolution;
    float tileSize;
    float border;
};

// The rows scale up from the 480 one: 50 * 1080 / 480 is 112.5, which becomes 113, and 4 * 1080 /
// 480 is 9, which becomes 10.
constexpr BoardMeasures kBoardMeasures[] = {
    {kDefinition480P, kResolution480x854, 50, 4},
    {kDefinition720P, kResolution720x1280, 75, 6},
    {kDefinition1080P, kResolution1080x1920, 113, 10},
    {kDefinition1620P, kResolution1620x2880, 170, 15},
};

// Asked afresh each time, so a change of group shows at the next lookup; there must be a current
// user by then.
bool playsLevelGroupB() {
    return DataManager::currentUser()->getABTestData()->getABLevel() == ABTestLevel::B;
}

VTDictionary* readGuide(const char* folder, int guideID) {
    return readConfigPlist(formatText("Config/%s/Guide_%d.plist", folder, guideID));
}

GuideCfg* findGuide(DataConfig::Table<GuideCfg>& guides, const char* folder, int guideID) {
    // Indexing adds an empty entry for a new id, and the reference lets the record be stored there
    // without a second search. An entry left empty has its file tried again at the next call.
    Retained<GuideCfg>& guide = guides[guideID];
    if (guide) return guide;
    if (VTDictionary* file = readGuide(folder, guideID)) guide = GuideCfg::createWithCfg(file);
    return guide;
}

}  // namespace

DataConfig::DataConfig() : map_(std::make_unique<MapLayout>()), levelPacks_(std::make_unique<LevelPacks>()) {}

// Defined here, where MapLayout and LevelPacks are complete types, as the unique_ptr members need
// for deletion.
DataConfig::~DataConfig() = default;

DataConfig* DataConfig::shareInstance() {
    static DataConfig* instance = nullptr;
    if (!instance) {
        // Published before it loads, because a record may ask for an earlier section.
        instance = new DataConfig;
        instance->decrypt();
    }
    return instance;
}

void DataConfig::decrypt() {
    parseBaseConfig(readConfigArchive("Config/BaseConfig.bin"));
    loadTownConfig();
}

void DataConfig::initConfig() {
    const VTDefinitionType definition = VTResolutionManager::sharedInstance()->getDefinition();
    const BoardMeasures* measures = std::ranges::find(kBoardMeasures, definition, &BoardMeasures::definition);
    // A definition without a row leaves both measures as they were, 0 at the start.
    if (measures != std::end(kBoardMeasures)) {
        tileSize = VTResNumber::createFloatValue(measures->tileSize, measures->resolution);
        boardBorder = VTResNumber::createFloatValue(measures->border, measures->resolution);
    }
    parseSectionConfig(readConfigPlist("Config/SectionCfg.plist"));
}

float DataConfig::getDeviceFPS() {
    // 0 stands for not asked yet.
    if (VTNumber::isFloatEqual(deviceFPS_, 0)) deviceFPS_ = VTDeviceHelper::getDeviceFPS();
    return deviceFPS_;
}

void DataConfig::parseSectionConfig(VTDictionary* sections) {
    if (sections) map_->setSections(*sections);
}

SectionCfg* DataConfig::getSectionCfg(int sectionID) const {
    return map_->section(sectionID);
}

SectionCfg* DataConfig::getSectionCfgWithLevelID(int levelID) const {
    return map_->sectionOfLevel(levelID);
}

LevelCfg* DataConfig::getLevelCfg(int levelID) {
    if (levelID < 1) return nullptr;
    // A level that pack B lacks falls through to the main one.
    if (LevelCfg* variant = playsLevelGroupB() ? getTestLevelCfg(levelID) : nullptr) return variant;
    const SectionCfg* section = getSectionCfgWithLevelID(levelID);
    // Outside all sections there is no pack to name, and only dictionaries already loaded or a
    // development file can supply the level.
    return levelPacks_->mainLevel(levelID, section ? std::optional(section->getSectionID()) : std::nullopt);
}

LevelCfg* DataConfig::getTestLevelCfg(int levelID) {
    return levelPacks_->packBLevel(levelID);
}

LevelCfg* DataConfig::getChallengeLevelCfg(int challenge, int level) {
    return levelPacks_->challengeLevel(challenge, level);
}

LevelCfg* DataConfig::getDreamlandLevelCfg(int level) {
    return levelPacks_->dreamlandLevel(level);
}

Vec2 DataConfig::getLevelPosition(int levelID) {
    return map_->levelPosition(levelID);
}

Vec2 DataConfig::getPrePortalPosition(int sectionID) {
    return map_->previousPortal(sectionID);
}

Vec2 DataConfig::getNextPortalPosition(int sectionID) {
    return map_->nextPortal(sectionID);
}

Vec2 DataConfig::getUnlimitedLevelPosition(int id) {
    return map_->unlimitedLevelPosition(id);
}

Vec2 DataConfig::getUnlimitedTreasurePosition(int id) {
    return map_->unlimitedTreasurePosition(id);
}

void DataConfig::loadLevelPositionCfg(int sectionID) {
    map_->loadPositions(sectionID);
}

GuideCfg* DataConfig::getGuideCfg(int guideID) {
    if (GuideCfg* variant = playsLevelGroupB() ? getTestGuideCfg(guideID) : nullptr) return variant;
    return findGuide(guides_, "Guide", guideID);
}

GuideCfg* DataConfig::getTestGuideCfg(int guideID) {
    return findGuide(testGuides_, "GuideB", guideID);
}

MergeGuideCfg* DataConfig::getMergeGuideCfg(int guideID) const {
    return MergeGuideCfg::createWithCfg(readGuide("MergeGuide", guideID));
}

}  // namespace plumvale
