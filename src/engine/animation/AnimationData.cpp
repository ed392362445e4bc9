/*
 * Builds animation data in stages: the rig comes first, because it names the sheet and the slots
 * whose frames are then looked up, and the bones are sorted last. Frames are held by name, so
 * players can resolve any slot without the sheet cache.
 */
#include "engine/animation/AnimationData.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/RigReader.h"
#include "engine/base/Log.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/system/Files.h"

namespace engine {

AnimationData* AnimationData::load(const std::string& file) {
    return build<AnimationData>(file);
}

bool AnimationData::init(const std::string& file) {
    file_ = file;
    if (!readRig() || !readSheet()) return false;
    drawingOrder_.resize(rig_.bones.size());
    std::iota(drawingOrder_.begin(), drawingOrder_.end(), 0);
    // Bones of equal z keep their order in the file, which is why the sort is stable: z values 1,
    // 0, 1 give the order 1, 0, 2.
    std::ranges::stable_sort(drawingOrder_, {}, [this](int bone) { return rig_.bones[bone].z; });
    return true;
}

bool AnimationData::readRig() {
    // Uses the reading that `RigReader` hands over, if there is one, and reads the file on the
    // spot otherwise.
    std::optional<RigReading> ahead = RigReader::take(file_);
    RigReading reading = ahead ? std::move(*ahead) : readRigFile(file_);
    if (!reading.found) {
        Log::missingContent(ContentKind::Animation, file_);
        return false;
    }
    if (!reading.rig) {
        Log::error("Malformed animation " + file_ + ": " + reading.fault);
        return false;
    }
    rig_ = std::move(*reading.rig);
    return true;
}

bool AnimationData::readSheet() {
    if (rig_.sheet.empty()) return true;
    if (!SheetCache::load(sheetFile())) return false;

    // Slots that share a frame name share one entry. A null result is stored too, so that the
    // check below can name the frame that is lacking.
    const auto keep = [this](const Slot& slot) {
        if (!slot.frame.empty()) frames_.emplace(slot.frame, SheetCache::find(slot.frame));
    };
    for (const Bone& bone : rig_.bones) keep(bone.slot);
    for (const Skin& skin : rig_.skins) {
        for (const Skin::Entry& entry : skin.entries) keep(entry.slot);
    }
    // The frames are ours alone; left in the cache they would keep the texture alive after us.
    SheetCache::drop(sheetFile());

    const auto lacking = std::ranges::find_if(frames_, [](const auto& entry) { return !entry.second; });
    if (lacking == frames_.end()) return true;
    Log::error("Malformed animation " + file_ + ": its sheet lacks " + lacking->first);
    return false;
}

std::string AnimationData::sheetFile() const {
    return rig_.sheet.empty() ? std::string() : Files::folderOf(file_) + rig_.sheet;
}

SpriteFrame* AnimationData::frame(std::string_view name) const {
    const auto entry = frames_.find(name);
    return entry == frames_.end() ? nullptr : entry->second.get();
}

void AnimationData::dropCachedTexture() const {
    // The path comes from the first frame in the map, so an animation without frames drops
    // nothing.
    if (!frames_.empty()) TextureCache::drop(frames_.begin()->second->texture()->path());
}

}  // namespace engine
