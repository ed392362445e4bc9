#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Crowd.h"
#include "engine/animation/Rig.h"
#include "engine/base/Object.h"

namespace engine {

class SpriteFrame;

/// A loaded animation file with its pictures, shared by all the nodes that play it. Every node keeps its data alive, so
/// it is always safe to let go of.
class AnimationData : public Object {
public:
    /// Reads a skeleton (".json", ".skel") or an armature (".ExportJson") and the sheet that it names, every time it is
    /// called. Null when one of them is missing, which is reported, or malformed, which is logged.
    static AnimationData* load(const std::string& file);

    const std::string& file() const { return file_; }
    const Rig& rig() const { return rig_; }
    /// The package name of the sheet.
    std::string sheetFile() const;
    /// Null for the empty name.
    SpriteFrame* frame(std::string_view name) const;
    /// Indices of the bones, back to front.
    const std::vector<int>& drawingOrder() const { return drawingOrder_; }

    /// The nodes that play this file as one of many alike effects.
    Crowd& crowd() { return crowd_; }

    /// Takes the sheet's picture out of the texture cache. It is freed with this data.
    void dropCachedTexture() const;

    bool init(const std::string& file);

private:
    bool readRig();
    bool readSheet();

    std::string file_;
    Rig rig_;
    std::map<std::string, Retained<SpriteFrame>, std::less<>> frames_;
    std::vector<int> drawingOrder_;
    Crowd crowd_;
};

}  // namespace engine
