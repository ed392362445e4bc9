/*
 * Formats log lines and hands them to the installed sink, or writes errors to standard error when
 * there is none. The sink, its flush and the watcher share one recursive mutex. Sink and watcher
 * are called with it held, so lines reach them one at a time.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Indexed by `ContentKind`, so the order must match the enum.
constexpr const char* kContentKindNames[] = {"picture", "animation", "particles", "sound", "font", "text"};

struct Outputs {
    // Recursive because `missingContent` holds it while `error` locks it again, and a sink or
    // watcher may log too.
    std::recursive_mutex mutex;
    Log::Sink sink;
    Log::Flush flush;
    Log::MissingContentWatcher missingContentWatcher;
};

Outputs& outputs() {
    static auto* instance = new Outputs;
    return *instance;
}

void write(LogLevel level, std::string_view line) {
    std::lock_guard lock(outputs().mutex);
    if (outputs().sink) {
        outputs().sink(level, line);
    } else if (level == LogLevel::Error) {
        Log::toStandardError(line);
    }
}

}  // namespace

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass only measures: "%d" with 42 gives 2. The arguments are then started again,
    // because a pass uses them up.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(length, '\0');
    va_start(arguments, format);
    // The size includes the closing zero, which lands on the string's own terminator; without the
    // + 1 the last character would be cut.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string asOneLine(std::string_view text) {
    std::string line(text);
    // Each character is replaced singly, so a CR and LF pair becomes two spaces and the length
    // stays the same.
    const auto breaksTheLine = [](char letter) { return letter == '\n' || letter == '\r'; };
    std::ranges::replace_if(line, breaksTheLine, ' ');
    return line;
}

void Log::info(std::string_view line) {
    write(LogLevel::Info, line);
}

void Log::error(std::string_view line) {
    write(LogLevel::Error, line);
}

void Log::missingContent(ContentKind kind, std::string_view name) {
    const std::string line =
        formatText("missing %s: %s", kContentKindNames[static_cast<int>(kind)], std::string(name).c_str());
    std::lock_guard lock(outputs().mutex);
    error(line);
    if (outputs().missingContentWatcher) outputs().missingContentWatcher(line);
}

void Log::setSink(Sink sink, Flush flush) {
    // Both are replaced together, so a flush never outlives the sink it was given with.
    std::lock_guard lock(outputs().mutex);
    outputs().sink = std::move(sink);
    outputs().flush = std::move(flush);
}

bool Log::flush(double seconds) {
    Flush flush;
    {
        std::lock_guard lock(outputs().mutex);
        flush = outputs().flush;
    }
    // Without the lock, so that other threads go on logging meanwhile.
    return !flush || flush(seconds);
}

void Log::setMissingContentWatcher(MissingContentWatcher watcher) {
    std::lock_guard lock(outputs().mutex);
    outputs().missingContentWatcher = std::move(watcher);
}

void Log::toStandardError(std::string_view line) {
    // One call, so that the line and its end go out in one piece.
    const std::string shown = asOneLine(line) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

}  // namespace engine
