#pragma once

#include <map>
#include <utility>

#include "engine/system/JavaBridge.h"
#include "engine/system/OwnFile.h"
#include "host/java/Cards.h"
#include "host/java/Settings.h"

namespace host {

/// What the services of the Java side share: the settings, the cards, the journal and the table of methods.
class Context {
public:
    explicit Context(Attendance attendance);

    /// Offers a static method. Its signature follows from the handler's types: `[](int id, std::string text) {...}`.
    template <class Handler>
    void offer(const std::string& classPath, const std::string& method, Handler handler) {
        offerFunction(classPath, method, std::function(std::move(handler)));
    }
    /// A query that always has the same answer.
    void offerAnswer(const std::string& classPath, const std::string& method, auto answer) {
        offer(classPath, method, [answer] { return answer; });
    }
    /// A method with nothing to do here but to be noted in the journal.
    template <class... Args>
    void offerNoted(const std::string& classPath, const std::string& method) {
        offer(classPath, method, [this, method](Args... args) { note(method, {args...}); });
    }
    /// The same for every method of a class.
    void offerAllNoted(const std::string& classPath) { notedClasses_.push_back(classPath); }

    std::optional<engine::JavaValue> answer(const engine::JavaCall& call);

    /// Reports to the game on the next step, as an answer from another thread would arrive.
    void later(std::function<void()> report) const;
    /// The report, which does nothing once the Java side has ended.
    std::function<void()> whileAlive(std::function<void()> report) const;
    std::function<void(bool)> whileAlive(std::function<void(bool)> report) const;
    void note(const std::string& method, const std::vector<engine::JavaValue>& arguments);
    static std::string journalPath();

    Settings settings;
    Cards cards;

private:
    using Method = std::function<engine::JavaValue(const engine::JavaCall&)>;

    static std::string keyOf(const engine::JavaCall& call) {
        return call.classPath + "." + call.method + call.signature();
    }

    template <class Result, class... Args>
    void offerFunction(const std::string& classPath, const std::string& method,
                       std::function<Result(Args...)> handler) {
        using Answer = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        const engine::JavaCall pattern{classPath, method, {std::decay_t<Args>()...}, Answer()};
        methods_[keyOf(pattern)] = [handler](const engine::JavaCall& call) {
            return invoke(handler, call, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, std::size_t... Index>
    static engine::JavaValue invoke(const std::function<Result(Args...)>& handler, const engine::JavaCall& call,
                                    std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            handler(call.argument<std::decay_t<Args>>(Index)...);
            return {};
        } else {
            return handler(call.argument<std::decay_t<Args>>(Index)...);
        }
    }

    /// Says once that the journal has stopped.
    void journalFailed();

    std::map<std::string, Method> methods_;
    std::vector<std::string> notedClasses_;
    /// Written anew at each launch, a line at a time.
    engine::OwnFile journal_;
    bool journalLost_ = false;
    /// Reports that are still under way when the Java side ends are dropped.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>();
};

}  // namespace host
