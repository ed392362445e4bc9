/*
 * Looks up each call from the game in a table keyed by class path, method and signature, and runs
 * the handler found there. Calls without a handler are either noted in the journal, when their
 * whole class is registered for that, or logged as an error. Reports back to the game are posted
 * with a guard that lets them lapse once this object is gone.
 */
#include "host/java/Context.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

using namespace engine;

namespace host {
namespace {

// An empty value leaves only the space that note() puts before each argument.
void print(std::ostream&, std::monostate) {}

// Takes what the overloads for empty values, strings and lists leave over, such as numbers and
// truth values.
void print(std::ostream& out, const auto& value) {
    out << value;
}

// A line break inside an argument would split one call over two journal lines, so it becomes a
// space.
void print(std::ostream& out, const std::string& text) {
    for (char letter : text) out << (letter == '\n' ? ' ' : letter);
}

template <class T>
void print(std::ostream& out, const std::vector<T>& values) {
    // The address comparison finds the first element, which gets no comma: a list of 3 and 5
    // prints as [3,5].
    out << '[';
    for (const T& value : values) print(out << (&value == values.data() ? "" : ","), value);
    out << ']';
}

}  // namespace

Context::Context(Attendance attendance)
    : cards(*this, attendance), journal_(journalPath(), engine::OwnFile::Use::Rewrite) {
    if (!journal_.isOpen()) journalFailed();
}

std::string Context::journalPath() {
    return Files::writableFolder() + "host.log";
}

std::optional<JavaValue> Context::answer(const JavaCall& call) {
    // A handler of its own goes before the noting of its class, so single methods of a noted class
    // can still be answered.
    if (const auto method = methods_.find(keyOf(call)); method != methods_.end()) return method->second(call);
    if (std::ranges::find(notedClasses_, call.classPath) == notedClasses_.end()) {
        Log::error("The host has no Java method " + keyOf(call));
        return std::nullopt;
    }
    // The caller's own default serves as the result, so any result type is covered.
    note(call.method, call.arguments);
    return call.defaultResult;
}

void Context::later(std::function<void()> report) const {
    EngineThread::post(whileAlive(std::move(report)));
}

std::function<void()> Context::whileAlive(std::function<void()> report) const {
    // Holds the token weakly and tests it when the report runs, not when it is made. A strong
    // pointer would keep the token alive and defeat the test.
    return [life = std::weak_ptr(life_), report = std::move(report)] {
        if (!life.expired()) report();
    };
}

std::function<void(bool)> Context::whileAlive(std::function<void(bool)> report) const {
    return [life = std::weak_ptr(life_), report = std::move(report)](bool answer) {
        if (!life.expired()) report(answer);
    };
}

void Context::note(const std::string& method, const std::vector<JavaValue>& arguments) {
    std::ostringstream line;
    // Truth values read as true and false, not as 1 and 0.
    line << std::boolalpha << method;
    for (const JavaValue& argument : arguments) {
        std::visit([&line](const auto& value) { print(line << ' ', value); }, argument);
    }
    line << '\n';
    // A journal that cannot be written costs only the journal.
    if (!journalLost_ && !journal_.write(line.str())) journalFailed();
}

void Context::journalFailed() {
    journalLost_ = true;
    Log::error("Cannot write host.log: the host's calls of this run go unrecorded from here on");
}

}  // namespace host
