#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pack/run/Build.h"
#include "support/TemporaryFolder.h"

namespace pack {

/// A content folder that holds only the palette, the icons and the fonts, and a package and a cache of its own.
class PackTest : public ::testing::Test {
protected:
    PackTest();

    /// The path is relative to the content folder.
    void source(const std::string& path, const std::string& text) { folder_.write("content/" + path, text); }
    /// Brings in a file or folder of the game's own content.
    void share(const std::string& path);
    void removeSource(const std::string& path);
    /// Writes text/<language>/name for every language that has no text yet, as the build wants them all.
    void translateTheRest(const std::string& name, const std::string& text);

    /// Builds the package and hands it to the engine at the 1080 definition.
    BuildReport build();
    /// The message that stops the build; empty if it succeeds.
    std::string buildError();

    engine::TemporaryFolder folder_;
    BuildRequest request_;
};

}  // namespace pack
