#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

class VTData;

/// The RC4 stream cipher over one whole buffer, in place. It deters casual editing of saves and is no real secrecy.
class VTEncryptRC4 {
public:
    /// Does nothing for null data or an empty key.
    static void encrypt(VTData* data, std::string_view key);
    static void decrypt(VTData* data, std::string_view key) { encrypt(data, key); }
};

}  // namespace vantor2d
