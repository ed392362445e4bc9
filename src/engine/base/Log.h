#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

/// The text as one line of a log: a line break of its own would part it, and a CR would have a terminal write its end
/// over its start. Each becomes a space.
std::string asOneLine(std::string_view text);

enum class LogLevel { Info, Error };
enum class ContentKind { Picture, Animation, Particles, Sound, Font, Text };

/// The platform log. Safe from any thread. Without a sink, errors go to standard error and the rest is dropped.
class Log {
public:
    static void info(std::string_view line);
    static void error(std::string_view line);
    /// Reports something that the game tried to show or play and the package lacks. The driver fails the run on it,
    /// so a look-up that is allowed to answer "absent" must not report.
    static void missingContent(ContentKind kind, std::string_view name);

    using Sink = std::function<void(LogLevel level, std::string_view line)>;
    /// Waits until the sink has put out all that it was given, for that many seconds at most. False when it has not.
    using Flush = std::function<bool(double seconds)>;
    using MissingContentWatcher = std::function<void(std::string_view line)>;
    static void setSink(Sink sink, Flush flush = {});
    /// For a process that ends without its destructors: what was logged reaches the platform's log, for that long at
    /// most, which the sink's disk should never need. False when it may not have.
    static constexpr double kLastLinesSeconds = 0.5;
    static bool flush(double seconds = kLastLinesSeconds);
    static void setMissingContentWatcher(MissingContentWatcher watcher);
    /// Writes the line to standard error, as one line (`asOneLine`), as errors go there without a sink.
    static void toStandardError(std::string_view line);
};

}  // namespace engine
