#pragma once

#include "level/config/CfgText.h"
#include "level/config/ElementDataCfg.h"

namespace plumvale {

/// Gives the configuration class of one element type its `create`, `init` and `createWithCfg`.
template <class Self, ElementType kType, class Base = ElementDataCfg>
class ElementKindCfg : public Base {
public:
    static Self* create(int row, int col) { return build<Self>(row, col); }
    static Self* createWithCfg(int row, int col, std::string_view cell) { return buildWithCfg<Self>(row, col, cell); }
    bool init(int row, int col) { return ElementAttributes::init(row, col, kType); }
};

}  // namespace plumvale
