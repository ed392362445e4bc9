#pragma once

#include <string>

#include "core/Prelude.h"

namespace vantor2d {

/// What the readers of one archive found wrong in it, shared by the coders of all its records. A value of a kind that
/// its reader does not take, a null, or a number outside what its field can use damages the archive. The first damage
/// is kept, to be said by the whole path of its key and by what is wrong, never by what a save holds; where its reader
/// took the value into its field's domain, it says what the field reads as.
class VTDecodeReport : public Object {
public:
    static VTDecodeReport* create() { return make<VTDecodeReport>(); }

    /// `what` follows the key's path in the line: "\"2\" is above 99". `readsAs`, where given, is what the field holds
    /// instead: "99". A later note of the same key, by a reader with a narrower domain, says where the value ended.
    void noteDamage(std::string path, std::string what, std::string readsAs = {});

    bool isDamaged() const { return !damage_.empty(); }
    /// Empty when none was found.
    const std::string& damage() const { return damage_; }
    /// Empty unless the first damage was taken into its field's domain.
    const std::string& readsAs() const { return readsAs_; }

private:
    std::string path_;
    std::string damage_;
    std::string readsAs_;
};

}  // namespace vantor2d
