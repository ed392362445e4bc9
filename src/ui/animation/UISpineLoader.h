#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "ui/animation/UISpineAnimation.h"

namespace plumvale {

/// Reads each skeleton once and hands out nodes over it. A screen unloads the ids that only it has used.
class UISpineLoader {
public:
    static UISpineLoader* sharedInstance();
    static bool isSpineJsonFile(UISpineFileID id);

    bool isLoaded(UISpineFileID id) const { return files_.contains(id); }
    void load(UISpineFileID id);
    /// Has its file read on another thread, for a `load` a few frames later.
    void readAhead(UISpineFileID id) const;
    void loadJson(UISpineFileID id);
    void loadBinary(UISpineFileID id);
    /// Nodes that are still alive play on.
    void unload(UISpineFileID id);
    /// Lets go of the pooled nodes, and of every file that no node plays.
    void unloadUnused();

    /// A pooled node or a new one; null when the files cannot be read.
    UISpineAnimation* getAnimation(UISpineFileID id);
    /// Takes a finished node off the stage. A few of each id are kept to be handed out again.
    void removeAndCacheAnimation(UISpineAnimation* node);

private:
    void keep(UISpineData* data);

    std::map<UISpineFileID, Retained<UISpineData>> files_;
    std::map<UISpineFileID, std::deque<Retained<UISpineAnimation>>> pools_;
};

/// Unloads a skeleton when its owner goes: `ScopedSpine box_{UISpineFileID::BoxReward};`.
class ScopedSpine {
public:
    explicit ScopedSpine(UISpineFileID id) : id_(id) {}
    ScopedSpine(const ScopedSpine&) = delete;
    ScopedSpine& operator=(const ScopedSpine&) = delete;
    ~ScopedSpine() { UISpineLoader::sharedInstance()->unload(id_); }

private:
    UISpineFileID id_;
};

/// The clip that a skeleton of the kit plays at rest, looping.
inline constexpr std::string_view kAwardAnimation_Idle = "Idle";

// Ready for `place`, which passes on the null of a missing file.
/// A node that repeats a clip.
UISpineAnimation* loopSpine(UISpineFileID id, std::string_view clip = kAwardAnimation_Idle);
/// A node that plays a clip and then removes itself.
UISpineAnimation* playSpineOnce(UISpineFileID id, std::string_view clip);

}  // namespace plumvale
