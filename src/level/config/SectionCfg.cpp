#include "level/config/SectionCfg.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

/// Reads "{x,y}"; anything else is the origin.
Vec2 readPosition(std::string_view text) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return {};
    const std::vector<std::string> numbers = splitText(text.substr(open + 1, close - open - 1), ',');
    if (numbers.size() != 2) return {};
    return {VTString::floatValue(numbers[0]), VTString::floatValue(numbers[1])};
}

}  // namespace

SectionCfg* SectionCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<SectionCfg>(cfg);
}

bool SectionCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    sectionID_ = cfg->tryToGetIntValue("SectionID");
    startLevelID_ = cfg->tryToGetIntValue("StartLevelID");
    endLevelID_ = cfg->tryToGetIntValue("EndLevelID");
    mapSize_ = cfg->tryToGetIntValue("MapSize");
    prePosition_ = readPosition(cfg->tryToGetText("PrePosition"));
    nextPosition_ = readPosition(cfg->tryToGetText("NextPosition"));
    return true;
}

}  // namespace plumvale
