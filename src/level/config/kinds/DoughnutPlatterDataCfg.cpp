/*
 * Reads and writes a platter's colours as an array of decimal texts, where the position in the
 * array is the doughnut's index.
 */
#include "level/config/kinds/DoughnutPlatterDataCfg.h"

#include "core/values/VTDictionary.h"

namespace plumvale {

void DoughnutPlatterDataCfg::readInfo(const VTDictionary& info) {
    // Drops the slots that are there already, or the colours read would be added behind them.
    colorValues_.clear();
    for (const std::string& text : textsIn(info.tryToGetArrayValue(kDoughnutPlatterInfoKey_DoughnutColorValues))) {
        colorValues_.push_back(ColorValue{decimalValue(text)});
    }
}

void DoughnutPlatterDataCfg::writeInfo(VTDictionary& info, TilePoint) const {
    if (colorValues_.empty()) return;
    VTArray* colors = VTArray::create();
    for (ColorValue color : colorValues_) colors->addValue(std::to_string(toInt(color)));
    info.setObjectForKey(colors, kDoughnutPlatterInfoKey_DoughnutColorValues);
}

}  // namespace plumvale
