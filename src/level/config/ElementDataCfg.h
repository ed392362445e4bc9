#pragma once

#include <string>
#include <string_view>

#include "level/elements/ElementAttributes.h"

namespace plumvale {

// The key of each kind's entry in a level file's element info.
inline constexpr char kElementInfoKey_MysteryBox[] = "1";
inline constexpr char kElementInfoKey_Bowknot[] = "2";
inline constexpr char kElementInfoKey_Plane[] = "3";
inline constexpr char kElementInfoKey_DrinkSpawn[] = "4";
inline constexpr char kElementInfoKey_Pinata[] = "5";
inline constexpr char kElementInfoKey_Soda[] = "6";
inline constexpr char kElementInfoKey_Watch[] = "7";
inline constexpr char kElementInfoKey_Spool[] = "8";
inline constexpr char kElementInfoKey_Hose[] = "9";
inline constexpr char kElementInfoKey_Paint[] = "10";
inline constexpr char kElementInfoKey_Dice[] = "11";
inline constexpr char kElementInfoKey_Popper[] = "12";
inline constexpr char kElementInfoKey_DoughnutPlatter[] = "13";
inline constexpr char kElementInfoKey_ChemicalShelf[] = "14";
inline constexpr char kElementInfoKey_BigFishBox[] = "15";
inline constexpr char kElementInfoKey_SmallFishBox[] = "16";

/// One cell of a level file's element rows. Kinds that need more than its digits derive from it (see `kinds/`) and
/// take the rest from the level's element info.
class ElementDataCfg : public ElementAttributes {
public:
    static constexpr char kCfgKey_Capacity[] = "1";
    static constexpr char kCfgKey_Priority[] = "2";

    static ElementDataCfg* create(int row, int col, ElementType type, DirectionType direction = DirectionType::None);
    /// Always of this class; `createElementCfg` (elements/ElementKinds.h) picks the class of the kind.
    static ElementDataCfg* createWithCfg(int row, int col, std::string_view cell);
    virtual bool initWithCfg(int row, int col, std::string_view cell);
    static ElementType typeOfCell(std::string_view cell);
    /// The cell text.
    std::string getDataCfg() const;
    /// A plain configuration with the same attributes: no links and no data of a kind.
    virtual ElementDataCfg* clone() const;

    /// Reads the kind's dictionary from the element info. Null changes nothing.
    void initDataCfg(const VTDictionary* info) {
        if (info) readInfo(*info);
    }
    /// The kind's dictionary, with its cells relative to the given row and column. Empty for a plain configuration.
    VTDictionary* getDataCfg(int rowOffset, int colOffset) const;

    static bool checkCanLock(ElementType type, LockedType lock, ColorValue color, EffectType effect);
    /// False, and no change, when the element cannot wear that lock.
    bool setLocked(LockedType type, LockedValue value);

protected:
    virtual void readInfo(const VTDictionary& info);
    virtual void writeInfo(VTDictionary&, TilePoint) const {}
};

}  // namespace plumvale
