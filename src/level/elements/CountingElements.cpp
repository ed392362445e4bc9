/*
 * Fills the records of planes, dice, watches, cracker boxes and doughnut platters from their level
 * configurations. Each initWithCfg returns false for null and otherwise copies the kind's own
 * number or state. Dice, watches and cracker boxes leave the shared attributes to the base class,
 * while planes and platters pick the ones they need and then call init.
 */
#include "level/elements/CountingElements.h"

#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"

namespace plumvale {

PlaneData* PlaneData::createWithCfg(const PlaneDataCfg* cfg) {
    return buildWithCfg<PlaneData>(cfg);
}

bool PlaneData::initWithCfg(const PlaneDataCfg* cfg) {
    if (!cfg) return false;
    // A plane of no piece's colour could never fill and has no picture: a damaged file's plane is taken for a red one.
    setColorValue(isPieceColor(cfg->getColorValue()) ? cfg->getColorValue() : kPieceColors.front());
    setPriority(cfg->getPriority());
    // Both start equal, but collect lowers only targetCount_: with a target of 12, collecting 5
    // leaves 7 to go and 12 as the starting number.
    targetCount_ = cfgTargetCount_ = cfg->getTargetCount();
    return init(cfg->getRow(), cfg->getCol(), ElementType::Plane, cfg->getDirectionType());
}

DiceData* DiceData::create(int row, int col, int count) {
    auto* dice = build<DiceData>(row, col, ElementType::Dice);
    dice->count_ = count;
    return dice;
}

DiceData* DiceData::createWithCfg(const DiceDataCfg* cfg) {
    return buildWithCfg<DiceData>(cfg);
}

bool DiceData::initWithCfg(const DiceDataCfg* cfg) {
    // The base call has to come first, as it turns null away before cfg is read below.
    if (!ElementData::initWithCfg(cfg)) return false;
    count_ = cfg->getCount();
    return true;
}

WatchData* WatchData::create(int row, int col, int moves) {
    auto* watch = build<WatchData>(row, col, ElementType::Watch);
    watch->moves_ = moves;
    return watch;
}

WatchData* WatchData::createWithCfg(const WatchDataCfg* cfg) {
    return buildWithCfg<WatchData>(cfg);
}

bool WatchData::initWithCfg(const WatchDataCfg* cfg) {
    if (!ElementData::initWithCfg(cfg)) return false;
    moves_ = cfg->getMoves();
    return true;
}

CrackerBoxData* CrackerBoxData::createWithCfg(const ElementDataCfg* cfg) {
    return buildWithCfg<CrackerBoxData>(cfg);
}

bool CrackerBoxData::initWithCfg(const ElementDataCfg* cfg) {
    if (!ElementData::initWithCfg(cfg)) return false;
    // A cracker box has no colour, so a level file uses that digit for its lid.
    constexpr ColorValue kStartsOpen{1};
    // The base call has already copied the colour, so it can be read here: 1 means open, and every
    // other value, Unset included, means closed.
    boxStatus_ = getColorValue() == kStartsOpen ? CrackerBoxStatus::Open : CrackerBoxStatus::Closed;
    return true;
}

DoughnutPlatterData* DoughnutPlatterData::createWithCfg(const DoughnutPlatterDataCfg* cfg) {
    return buildWithCfg<DoughnutPlatterData>(cfg);
}

bool DoughnutPlatterData::initWithCfg(const DoughnutPlatterDataCfg* cfg) {
    if (!cfg) return false;
    // The configuration's single colour, effect, capacity and priority are not taken over; the
    // platter's colours come from the list.
    copyValueAndLock(*cfg);
    colorValues_ = cfg->getColorValues();
    return init(cfg->getRow(), cfg->getCol(), ElementType::DoughnutPlatter);
}

bool DoughnutPlatterData::checkAllCollected() const {
    // A platter without slots counts as collected, since all_of is true for an empty range. A slot
    // that is still Unset is not None and keeps the platter unfinished.
    return std::ranges::all_of(colorValues_, [](ColorValue color) { return color == ColorValue::None; });
}

}  // namespace plumvale
