#pragma once

#include <string>
#include <vector>

#include "pack/animation/ClipDraft.h"
#include "pack/animation/Figure.h"
#include "pack/animation/MotionLibrary.h"

namespace pack {

/// One animation file as its row describes it. Reading the row checks all of it and is quick; `write` does the drawing.
class AnimationRow {
public:
    /// The options of a row's key; any other is a loop.
    static inline const std::vector<std::string_view> kSettings = {"pivot"};

    /// Throws PhraseError or SourceError.
    AnimationRow(const Plan& plan, const MotionLibrary& library, const Json& source, RowKey key);

    /// Changes whenever the files would.
    std::string fingerprint() const;
    Outputs write() const;
    /// The pictures of its parts, each drawn at every definition.
    const std::vector<Frame>& frames() const { return frames_.frames(); }

private:
    /// The row read with the variables of one skin.
    struct Dressed {
        std::vector<engine::Bone> bones;
        std::vector<ClipDraft> clips;
        engine::Size size;
    };

    void readPath(const std::string& pattern);
    std::vector<RowKey> skinKeys(const Variables& variables) const;
    Dressed dress(const Variables& variables);
    std::optional<Drawing> drawPart(const Json& layers, std::optional<Extent> size, const Variables& variables) const;
    void addParts(Figure& figure, const Variables& variables) const;
    std::vector<ClipDraft> directClips(Figure& figure, const std::string& color, const Variables& variables);
    void addSkin(const std::string& name, const std::vector<engine::Bone>& bones);
    Json member(std::string_view key) const;

    const Plan& plan_;
    /// Gone by the time of `write`.
    const MotionLibrary& library_;
    Json source_;
    Phrase settings_;
    /// Without an ending.
    std::string path_;
    bool isArmature_ = false;
    engine::Rig rig_;
    FrameSet frames_{""};
    std::vector<ClipDraft> clips_;
    std::string scriptFingerprints_;
};

}  // namespace pack
