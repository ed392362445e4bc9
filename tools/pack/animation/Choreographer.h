#pragma once

#include <string>

#include "engine/system/Random.h"
#include "pack/animation/ClipDraft.h"
#include "pack/animation/Figure.h"
#include "pack/animation/Script.h"

namespace pack {

/// Turns the moves of one clip into tweens, adding to the figure the loose sprites that its effects need.
class Choreographer {
public:
    /// `color` tints the library's pictures wherever a move names no colour.
    Choreographer(Figure& figure, const MotionLibrary& library, std::string color);

    /// Throws PhraseError.
    ClipDraft direct(const std::string& name, const Script& script);

private:
    struct Picture {
        Drawing drawing;
        bool wantsTint;
    };

    std::vector<int> targetsOf(const Move& move) const;
    void revealNamedParts(const Move& move);
    bool isShown(int part) const;

    void addKeys(int part, const Timing& timing, Phrase& options);
    void addEmission(int part, const Timing& timing, Phrase& options);
    void addShatter(int part, const Timing& timing, Phrase& options);
    void addFragments(int part, const Timing& timing, float reach, float fall);
    Picture findPicture(const std::string& name, std::optional<engine::Size> size) const;
    /// A bone that only this clip shows.
    int addSprite(engine::Bone bone);

    Figure& figure_;
    const MotionLibrary& library_;
    std::string color_;
    ClipDraft clip_;
    engine::Random random_{1};
};

}  // namespace pack
