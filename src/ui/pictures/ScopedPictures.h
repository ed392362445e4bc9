#pragma once

#include <set>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The large pictures of one owner, which leave the texture cache with it. Nodes that still show one are not harmed.
class ScopedPictures {
public:
    ScopedPictures() = default;
    ScopedPictures(const ScopedPictures&) = delete;
    ScopedPictures& operator=(const ScopedPictures&) = delete;
    ~ScopedPictures();

    /// A fitted node of the picture, as from `NodeUtil::createBackgroundNode`.
    Node* show(const std::string& file);
    /// For a picture that something else shows, such as a dialog's background.
    void add(const std::string& file) { files_.insert(file); }
    /// Loads the picture into the texture cache now, so that what shows it later finds it there.
    void preload(const std::string& file);

private:
    std::set<std::string> files_;
};

}  // namespace plumvale
