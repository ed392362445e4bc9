/*
 * Shuffles a 256-byte state by the key, then XORs the buffer with bytes drawn from it, so a second
 * run with the same key restores the data.
 */
#include "core/archive/VTEncryptRC4.h"

#include <array>
#include <numeric>
#include <span>

#include "core/values/VTData.h"

namespace vantor2d {

void VTEncryptRC4::encrypt(VTData* data, std::string_view key) {
    if (!data || key.empty()) return;

    // The indices are bytes, so they wrap at 256 by themselves.
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t step = 0; step < state.size(); ++step) {
        // A shorter key repeats: with 3 bytes, step 4 takes key[1].
        j += state[step] + static_cast<std::uint8_t>(key[step % key.size()]);
        std::swap(state[step], state[j]);
    }

    std::uint8_t i = 0;
    j = 0;
    for (unsigned char& byte : std::span(data->buffer(), data->size())) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

}  // namespace vantor2d
