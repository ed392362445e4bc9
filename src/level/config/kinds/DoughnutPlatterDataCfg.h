/*
 * Holds one colour per doughnut slot, starting with four unset ones, and passes the list to and
 * from the level file through readInfo and writeInfo.
 */
#pragma once

#include "level/config/kinds/ElementKindCfg.h"

namespace plumvale {

/// A doughnut platter: the colour of each doughnut.
class DoughnutPlatterDataCfg : public ElementKindCfg<DoughnutPlatterDataCfg, ElementType::DoughnutPlatter> {
public:
    static constexpr char kDoughnutPlatterInfoKey_DoughnutColorValues[] = "1";
    static constexpr int kDoughnutCount = 4;

    const std::vector<ColorValue>& getColorValues() const { return colorValues_; }
    // Takes a list of whatever length, so the number of slots may differ from kDoughnutCount
    // afterwards.
    void setColorValues(std::vector<ColorValue> colors) { colorValues_ = std::move(colors); }
    void setColorValueByIndex(ColorValue color, int index) { setColorAt(colorValues_, index, color); }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    std::vector<ColorValue> colorValues_ = std::vector<ColorValue>(kDoughnutCount, ColorValue::Unset);
};

}  // namespace plumvale
