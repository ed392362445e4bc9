#pragma once

#include "support/TemporaryFolder.h"

namespace engine {

/// A temporary app package with nothing but fonts and the dictionary that breaks Thai lines: enough for labels and
/// edit boxes, without building the real one.
class FontPackage : public TemporaryFolder {
public:
    static constexpr const char* kPlain = "Fonts/Fallback.ttf";
    static constexpr const char* kChinese = "Fonts/Chinese.otf";
    static constexpr const char* kThai = "Fonts/Thai.ttf";
    static constexpr const char* kHindi = "Fonts/Hindi.ttf";

    FontPackage();
};

}  // namespace engine
