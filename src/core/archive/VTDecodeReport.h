#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

/// What the readers of one archive found wrong in it, shared by the coders of all its records. A value of a kind that
/// its reader does not take, or one that it cannot hold, damages the archive; a number beyond what its field holds is
/// cut into its range, which leaves the rest whole. The first of each is kept, to be said: by key and kind, never by
/// what a save holds.
class VTDecodeReport : public Object {
public:
    static VTDecodeReport* create() { return make<VTDecodeReport>(); }

    void noteDamage(std::string what);
    /// A later cut of the same key, by a reader with a narrower range, says where the number ended.
    void noteCut(std::string_view key, long long to);

    bool isDamaged() const { return !damage_.empty(); }
    bool isWhole() const { return damage_.empty() && cutKey_.empty(); }
    /// Empty when none was found.
    const std::string& damage() const { return damage_; }
    std::string cut() const;

private:
    std::string damage_;
    std::string cutKey_;
    long long cutTo_ = 0;
};

}  // namespace vantor2d
