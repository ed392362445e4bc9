/*
 * Ties an element type to the functions that parse its cell and build its record, and to its info
 * key, all in one table. Cell text goes through `createElementCfg` to a configuration, and
 * `createElementData` turns that into the record in play; both find their row with `kindOf`, as
 * does `elementInfoKey`. A type without a row gets the plain classes and no key.
 */
#include "level/elements/ElementKinds.h"

#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/elements/CountingElements.h"
#include "level/elements/PathElements.h"
#include "level/elements/TargetingElements.h"

namespace plumvale {
namespace {

// Gives the parsers one signature with the base class as return type, so that pointers to them fit
// in one table column.
template <class Cfg>
ElementDataCfg* readCell(int row, int col, std::string_view cell) {
    return Cfg::createWithCfg(row, col, cell);
}

template <class Cfg, class Data>
ElementData* buildRecord(const ElementDataCfg& cfg) {
    // Where `Cfg` is `ElementDataCfg` itself, as for a cracker box, this cast cannot fail and the
    // code below is never reached.
    if (const auto* own = dynamic_cast<const Cfg*>(&cfg)) return Data::createWithCfg(own);
    // A plain configuration of this type, as in a generator's queue: the kind's defaults fill in the rest.
    return Data::createWithCfg(Cfg::createWithCfg(cfg.getRow(), cfg.getCol(), cfg.getDataCfg()));
}

struct Kind {
    ElementType type;
    const char* infoKey;
    ElementDataCfg* (*readCell)(int row, int col, std::string_view cell);
    ElementData* (*buildRecord)(const ElementDataCfg& cfg);
};

// The default arguments serve types that need a row just for their info key, such as `Bowknot`.
template <class Cfg = ElementDataCfg, class Data = ElementData>
constexpr Kind kind(ElementType type, const char* infoKey) {
    return {type, infoKey, readCell<Cfg>, buildRecord<Cfg, Data>};
}

// Stays out of `kKinds`, so its type is never compared with anything.
constexpr Kind kPlainKind = kind(ElementType::Item, nullptr);
constexpr Kind kKinds[] = {
    kind<MysteryBoxDataCfg, MysteryBoxData>(ElementType::MysteryBox, kElementInfoKey_MysteryBox),
    kind<PlaneDataCfg, PlaneData>(ElementType::Plane, kElementInfoKey_Plane),
    kind<DrinkSpawnDataCfg, DrinkSpawnData>(ElementType::DrinkSpawner, kElementInfoKey_DrinkSpawn),
    kind<PinataDataCfg, PinataData>(ElementType::Pinata, kElementInfoKey_Pinata),
    kind<SodaDataCfg, SodaData>(ElementType::Soda, kElementInfoKey_Soda),
    kind<WatchDataCfg, WatchData>(ElementType::Watch, kElementInfoKey_Watch),
    kind<HoseDataCfg, HoseData>(ElementType::Hose, kElementInfoKey_Hose),
    kind<PaintDataCfg, PaintData>(ElementType::Paint, kElementInfoKey_Paint),
    kind<DiceDataCfg, DiceData>(ElementType::Dice, kElementInfoKey_Dice),
    kind<PopperDataCfg, PopperData>(ElementType::Popper, kElementInfoKey_Popper),
    kind<DoughnutPlatterDataCfg, DoughnutPlatterData>(ElementType::DoughnutPlatter, kElementInfoKey_DoughnutPlatter),
    kind<ElementDataCfg, CrackerBoxData>(ElementType::CrackerBox, nullptr),
    kind(ElementType::Bowknot, kElementInfoKey_Bowknot),
    kind(ElementType::Spool, kElementInfoKey_Spool),
    kind(ElementType::ChemicalShelf, kElementInfoKey_ChemicalShelf),
};

const Kind& kindOf(ElementType type) {
    const Kind* found = std::ranges::find(kKinds, type, &Kind::type);
    return found == std::end(kKinds) ? kPlainKind : *found;
}

}  // namespace

ElementDataCfg* createElementCfg(int row, int col, std::string_view cell) {
    return kindOf(ElementDataCfg::typeOfCell(cell)).readCell(row, col, cell);
}

const char* elementInfoKey(ElementType type) {
    return kindOf(type).infoKey;
}

ElementData* createElementData(const ElementDataCfg& cfg) {
    // The row follows the configuration's type, not its class: a plain `ElementDataCfg` of type
    // `Dice` still becomes a `DiceData`.
    return kindOf(cfg.getElementType()).buildRecord(cfg);
}

}  // namespace plumvale
