#pragma once

#include <vector>

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/guide/MergeGuideID.h"

namespace plumvale {

class MergeGuideData;

/// Which merge tutorials are finished, and when each of the others may start.
class MergeGuideManager : public Coded<FileRecord> {
public:
    MergeGuideManager() : Coded(FileConfig::kDataFileName_MergeGuide) {}
    static MergeGuideManager* create() { return loadRecord<MergeGuideManager>(); }
    static MergeGuideManager* sharedInstance();
    /// The shared record, or null where nothing has asked for it yet.
    static MergeGuideManager* loaded();
    /// Forgets the shared record without saving it.
    static void unload();

    /// A new run, or null if it is not the moment. A tutorial whose moment has passed is marked finished. The tutorial
    /// that the game's end cut short after some of its steps goes on after them, whatever the moment.
    MergeGuideData* checkGuide(MergeGuideID id);
    /// The tutorial that the game's end cut short after some of its steps, or none.
    MergeGuideID getLeftGuide() const { return leftGuide_; }
    /// Keeps how far the run of the tutorial has come, with the step under way, so that what the player did and paid
    /// for in it is never asked again: the steps done, and the taps on a producer in the next. Saved at once, in the
    /// step that did what it keeps.
    void keepProgress(MergeGuideID id, int stepsDone, int taps);
    bool isGuideFinished(MergeGuideID id) const;
    /// Saves at once.
    void didFinishGuide(MergeGuideID id);

private:
    void code(Fields& fields) override;
    bool canStart(MergeGuideID id) const;

    std::vector<int> finishedGuideIDs_;
    MergeGuideID leftGuide_ = MergeGuideID::None;
    int stepsDone_ = 0;
    int taps_ = 0;
};

}  // namespace plumvale
