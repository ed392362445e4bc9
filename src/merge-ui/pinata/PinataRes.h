#pragma once

#include <string>

namespace plumvale {

/// The looks of the party's pinatas, by their index from 1.
class PinataRes {
public:
    static constexpr int kPinataCount = 8;

    /// The number of its pictures; 0 for an index that has none.
    static int getResID(int index);
    /// Its skin of the pinata skeleton; empty for an index without pictures.
    static std::string getSkinName(int index);
};

}  // namespace plumvale
