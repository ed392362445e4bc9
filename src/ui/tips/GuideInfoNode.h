#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class LabelAnimated;

inline constexpr const char* kGuideNodeSheet = "GameLayer/GuideNode";

/// The speech bubble of every tutorial. It highlights words, and can type its text in.
class GuideInfoNode : public Node {
public:
    static GuideInfoNode* createWithContent(const std::string& key, bool typeIn);
    GuideInfoNode();

    /// A key of the tutorial's two string tables.
    void updateContent(const std::string& key, bool typeIn);
    /// The first occurrence of `highlight` is coloured.
    void updateContent(const std::string& text, const std::string& highlight, bool typeIn);
    /// What stands between two '#' is coloured.
    void updateInfo(const std::string& markedText, bool typeIn);
    /// Shows the whole text at once.
    void stopUpdatingContent();

    /// The least scale at which its text still reads where it stands: a bubble shrunk for room stops there.
    float leastReadableScale() const;

    /// Whether it is still typing.
    bool isUpdatingContent() const { return updatingContent_; }
    void setUpdatingContent(bool updating) { updatingContent_ = updating; }
    void markUpdatingContent() { updatingContent_ = true; }
    void clearUpdatingContent() { updatingContent_ = false; }

private:
    void reveal(bool typeIn);
    void didUpdatedContent() { clearUpdatingContent(); }

    ScopedSheet sheet_{kGuideNodeSheet};
    LabelAnimated* label_ = nullptr;
    bool updatingContent_ = false;
};

}  // namespace plumvale
