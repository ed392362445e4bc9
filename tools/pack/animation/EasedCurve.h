#pragma once

#include <string_view>
#include <vector>

#include "pack/frame/Phrase.h"

namespace pack {

/// A value over a motion's progress from 0 to 1, written as keys: "0,1.2@0.6~out,1". A key is a value, then its place
/// ("@", evenly spread by default), then the easing that leads to it ("~", smooth by default).
class EasedCurve {
public:
    /// Throws PhraseError.
    explicit EasedCurve(std::string_view text);
    static EasedCurve take(Phrase& phrase, std::string_view key, std::string_view otherwise);

    /// Level before the first key and after the last.
    float operator()(float progress) const;

private:
    struct Key {
        float value;
        float place;
        float (*ease)(float);
    };

    void spreadUnplacedKeys();

    std::vector<Key> keys_;
};

}  // namespace pack
