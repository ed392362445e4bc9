#pragma once

#include <optional>
#include <string>

#include "engine/animation/Rig.h"

namespace engine {

/// What reading a rig's file gave: the rig, or why there is none.
struct RigReading {
    bool found = false;
    std::optional<Rig> rig;
    std::string fault;
};

/// Reads a rig's file, by its package name or its full path, and decodes it. Safe from any thread.
RigReading readRigFile(const std::string& file);

/// Rigs read and decoded on a thread of their own for an `AnimationData::load` a few frames later, since the largest
/// take a frame past its time. On the virtual clock the next step waits for them, so that a run repeats.
class RigReader {
public:
    /// Starts reading the file, unless it is under way already.
    static void readAhead(const std::string& file);
    /// What was read ahead for the file, once, after a wait if it is still under way; nothing if it was never asked.
    static std::optional<RigReading> take(const std::string& file);
};

}  // namespace engine
