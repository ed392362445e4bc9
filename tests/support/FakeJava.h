#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/system/JavaBridge.h"

namespace engine {

/// Plays the Java side for as long as it lives, and records what is called on it.
class FakeJava {
public:
    FakeJava() {
        JavaBridge::setBackend([this](const JavaCall& call) {
            calls.push_back(call);
            const auto answer = answers.find(call.method);
            return answer == answers.end() ? call.defaultResult : answer->second;
        });
    }
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;
    ~FakeJava() { JavaBridge::setBackend(nullptr); }

    /// Each call so far, as "Ads/AdManager.hasVideo()Z".
    std::vector<std::string> signatures() const {
        std::vector<std::string> lines;
        for (const JavaCall& call : calls) lines.push_back(call.classPath + "." + call.method + call.signature());
        return lines;
    }

    /// By method name. `std::nullopt` makes a method missing; one that is not listed answers false, 0 or empty.
    std::map<std::string, std::optional<JavaValue>> answers;
    std::vector<JavaCall> calls;
};

}  // namespace engine
