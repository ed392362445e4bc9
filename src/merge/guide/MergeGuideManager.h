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

    /// A new run, or null if it is not the moment. A tutorial whose moment has passed is marked finished.
    MergeGuideData* checkGuide(MergeGuideID id);
    bool isGuideFinished(MergeGuideID id) const;
    /// Saves at once.
    void didFinishGuide(MergeGuideID id);

private:
    void code(Fields& fields) override;
    bool canStart(MergeGuideID id) const;

    std::vector<int> finishedGuideIDs_;
};

}  // namespace plumvale
