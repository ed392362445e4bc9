#pragma once

#include <string>
#include <string_view>

namespace engine {

class AnimationData;

/// Animation files that stay loaded until they are dropped. Loads are not counted, and a drop harms no node.
class AnimationCache {
public:
    /// As `AnimationData::load`, but a file is read only once.
    static AnimationData* load(const std::string& file);
    /// Forgets the file and its texture.
    static void drop(const std::string& file);
    static void clear();

    /// These two answer null for what is not loaded, and report nothing.
    static AnimationData* findFile(std::string_view file);
    /// An animation's name is its file's, without folder and extension.
    static AnimationData* findNamed(std::string_view name);
};

}  // namespace engine
