#pragma once

#include <cstdint>

#include "pack/frame/Plan.h"

namespace pack {

/// The Vorbis encoder draws each stream's serial number at random, so the same sound would never give the same bytes
/// twice. Gives every page of the stream in `bytes` that serial number instead and mends the page's checksum.
/// Throws PhraseError if `bytes` is not a run of whole pages.
void renumberOggStream(Bytes& bytes, std::uint32_t serial);

}  // namespace pack
