#pragma once

#include <string>
#include <vector>

#include "pack/animation/MotionLibrary.h"
#include "pack/frame/Phrase.h"

namespace pack {

/// When something happens within its clip: a stretch of the clip, a stretch of that stretch, and so on inwards.
class Timing {
public:
    /// `start` and `length` are shares of what holds the stretch.
    struct Stretch {
        double start = 0;
        double length = 1;
        int repeats = 1;
    };

    void placeIn(const Stretch& outer) { stretches_.insert(stretches_.begin(), outer); }
    /// From 0 to 1 while it goes on, below 0 before and above 1 after.
    float progressAt(double shareOfClip) const;
    std::string text() const;

private:
    std::vector<Stretch> stretches_;
};

/// One of the three things that every motion comes down to.
struct Move {
    enum class Kind { Keys, Emit, Shatter };

    Kind kind;
    /// Names or patterns of parts; none for the whole figure.
    std::vector<std::string> targets;
    Timing timing;
    Phrase options;
};

/// A clip's text, "lid: pop 0.3; sparkles @0.1", with its named motions opened up. See docs/content.md.
struct Script {
    double duration = 0;
    std::vector<Move> moves;

    /// The motions of the row come before those of the library. Throws PhraseError.
    static Script read(const Json& source, const Variables& variables, const NamedSources& rowMotions,
                       const NamedSources& libraryMotions);
    /// Changes whenever the script's meaning does.
    std::string fingerprint() const;
};

}  // namespace pack
