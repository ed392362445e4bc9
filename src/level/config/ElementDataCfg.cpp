/*
 * Turns one cell text of a level file into an element's attributes and back. One-digit fields
 * stand at fixed places from the right, and key=value settings follow the first bar. `initWithCfg`
 * and `getDataCfg()` share the `Digit` places and the setting keys, so a change of layout has to
 * reach both. What the cell cannot hold travels in a dictionary through `readInfo` and
 * `writeInfo`, which a kind may override.
 */
#include "level/config/ElementDataCfg.h"

#include <algorithm>

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

/// Where each one-digit field stands, counted from the right end. The last two digits are the type.
enum Digit { kValue = 2, kColor, kLockType, kLockValue, kEffect, kDirection, kBubble };
constexpr int kTypeDigits = 2;

// Moves a field to its decimal place: `placed(4, kColor)` is 4000, as `kColor` is 3.
constexpr std::int64_t placed(int field, Digit digit) {
    std::int64_t number = field;
    for (int i = 0; i < digit; ++i) number *= 10;
    return number;
}

std::string_view digitsOf(std::string_view cell) {
    // Without a bar `find` gives npos, and `substr` then keeps the whole cell.
    return cell.substr(0, cell.find('|'));
}

bool pieceCanWear(LockedType lock, ColorValue color, EffectType effect) {
    using enum LockedType;
    // A piece without a colour takes any lock but these four; a coloured one is refused only ice,
    // and that only when it is a rainbow.
    if (color == ColorValue::None) return lock != Chain && lock != CrossChain && lock != Ice && lock != Ufo;
    return lock != Ice || effect != EffectType::Rainbow;
}

}  // namespace

ElementDataCfg* ElementDataCfg::create(int row, int col, ElementType type, DirectionType direction) {
    return build<ElementDataCfg>(row, col, type, direction);
}

ElementDataCfg* ElementDataCfg::createWithCfg(int row, int col, std::string_view cell) {
    return buildWithCfg<ElementDataCfg>(row, col, cell);
}

bool ElementDataCfg::initWithCfg(int row, int col, std::string_view cell) {
    const std::vector<std::string> parts = splitText(cell, '|');
    // "1214305" reads from the right as type 5, value 3, colour 4, lock type 1, lock value 2 and
    // effect 1; direction and bubble lie beyond the left end and read as 0.
    const auto digit = [cell](Digit position) { return trimValue(digitsOf(cell), position, 1); };

    // The type has to be set first, because the next line asks `getElementType` how to show the
    // value.
    init(row, col, typeOfCell(cell), DirectionType{digit(kDirection)});
    setElementValue(barrierStagesShown(getElementType(), digit(kValue)));
    setColorValue(ColorValue{digit(kColor)});
    // A lock that does not exist or has no layers is none, and one has no more layers than it can show.
    const LockedType lock{digit(kLockType)};
    const int layers = std::min(digit(kLockValue), mostLockLayers(lock));
    setLockedType(layers > 0 ? lock : LockedType::None);
    setLockedValue(layers);
    setEffectType(EffectType{digit(kEffect)});
    setCoverBubble(digit(kBubble) > 0);

    // Part 0 is the digits. In "305|1=3|2=7" the rest sets capacity 3 and priority 7; a part
    // without "=" or with another key is passed over, and a repeated key keeps its last value.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string> setting = splitText(parts[i], '=');
        if (setting.size() < 2) continue;
        if (setting[0] == kCfgKey_Capacity) setCapacity(decimalValue(setting[1]));
        if (setting[0] == kCfgKey_Priority) setPriority(decimalValue(setting[1]));
    }
    return true;
}

ElementType ElementDataCfg::typeOfCell(std::string_view cell) {
    return ElementType{trimValue(digitsOf(cell), 0, kTypeDigits)};
}

std::string ElementDataCfg::getDataCfg() const {
    // The sum keeps the fields apart as long as each fills only its own place: type 5 with value 3
    // gives 305.
    const std::int64_t digits = toInt(getElementType()) + placed(getElementValue(), kValue) +
                                placed(toInt(getColorValue()), kColor) + placed(toInt(getLockedType()), kLockType) +
                                placed(getLockedValue(), kLockValue) + placed(toInt(getEffectType()), kEffect) +
                                placed(toInt(getDirectionType()), kDirection) + placed(isCoverBubble(), kBubble);
    // If all digits are 0 the text starts empty, and a capacity of 3 then makes "|1=3". That still
    // reads back, since `splitText` keeps the empty part before the bar.
    std::string cell = digits != 0 ? std::to_string(digits) : "";
    const auto append = [&cell](std::string key, int value) {
        if (value > 0) cell += '|' + key + '=' + std::to_string(value);
    };
    append(kCfgKey_Capacity, getCapacity());
    // A plane's priority is written to its element info.
    if (getElementType() != ElementType::Plane) append(kCfgKey_Priority, getPriority());
    return cell;
}

ElementDataCfg* ElementDataCfg::clone() const {
    auto* twin = make<ElementDataCfg>();
    twin->copyAttributes(*this);
    return twin;
}

// Older files give a chemical shelf its capacity and priority in the element info.
void ElementDataCfg::readInfo(const VTDictionary& info) {
    setCapacity(info.tryToGetIntValue(kCfgKey_Capacity));
    setPriority(info.tryToGetIntValue(kCfgKey_Priority));
}

VTDictionary* ElementDataCfg::getDataCfg(int rowOffset, int colOffset) const {
    VTDictionary* info = VTDictionary::create();
    writeInfo(*info, {rowOffset, colOffset});
    return info;
}

bool ElementDataCfg::checkCanLock(ElementType type, LockedType lock, ColorValue color, EffectType effect) {
    switch (traitsOf(type).lockRule) {
        // An obstacle's colour and effect play no part. `LockedType::None` passes here and for a
        // piece, so `setLocked` can also take a lock off.
        case LockRule::Obstacle: return lock != LockedType::Ice && lock != LockedType::Thread;
        case LockRule::Piece: return pieceCanWear(lock, color, effect);
        case LockRule::Never: break;
    }
    return false;
}

bool ElementDataCfg::setLocked(LockedType type, LockedValue value) {
    if (!checkCanLock(getElementType(), type, getColorValue(), getEffectType())) return false;
    setLockedType(type);
    setLockedValue(value);
    return true;
}

}  // namespace plumvale
