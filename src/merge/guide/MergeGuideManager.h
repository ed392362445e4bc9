#pragma once

#include <map>
#include <vector>

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/guide/MergeGuideID.h"
#include "merge/guide/MergeGuideProgress.h"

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

    /// A new run, or null if it is not the moment. A tutorial whose moment has passed is marked finished. A tutorial
    /// that the game's end cut short after some of its steps goes on after them, whatever the moment.
    MergeGuideData* checkGuide(MergeGuideID id);
    /// The tutorials that the game's end cut short after some of their steps, in the order of their numbers. Each
    /// keeps its own progress, whatever another does meanwhile.
    std::vector<MergeGuideID> getLeftGuides() const;
    /// Keeps how far the run of the tutorial has come, with the step under way, so that what the player did and paid
    /// for in it is never asked again: the steps done, and the taps on a producer in the next. With neither, the run is
    /// forgotten. Saved at once, in the step that did what it keeps; what other tutorials left stays as it was.
    void keepProgress(MergeGuideID id, int stepsDone, int taps);
    bool isGuideFinished(MergeGuideID id) const;
    /// Saves at once.
    void didFinishGuide(MergeGuideID id);

private:
    void code(Fields& fields) override;
    /// Takes in the one run that older versions kept, under keys of the record's own.
    void readOlderLeftRun(Fields& fields);
    void keepConfiguredRuns(const VTCoder& coder);
    bool canStart(MergeGuideID id) const;

    std::vector<int> finishedGuideIDs_;
    /// What each tutorial left unfinished had done, by its number.
    std::map<int, Retained<MergeGuideProgress>> leftRuns_;
};

}  // namespace plumvale
