#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Collects the engine's log for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::setSink(nullptr); }

    /// Whether there has been exactly one error, and it mentions the text.
    bool hasOneErrorAbout(std::string_view text) const {
        return errors.size() == 1 && errors.front().find(text) != std::string::npos;
    }

    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

}  // namespace engine
