#pragma once

#include <concepts>
#include <functional>

#include "core/Prelude.h"

namespace plumvale {

/// A callback that is handed its sender, for any callable that takes the sender or nothing.
/// Calling an empty one does nothing, and the callable may replace itself.
template <class Sender>
class SenderCallback {
public:
    SenderCallback() = default;
    SenderCallback(std::nullptr_t) {}

    template <class Function>
    requires(std::invocable<Function&, Sender*> && !std::same_as<Function, SenderCallback>)
        SenderCallback(Function function)
        : function_(std::move(function)) {}

    template <class Function>
    requires(std::invocable<Function&> && !std::invocable<Function&, Sender*>) SenderCallback(Function function) {
        if (std::function<void()> plain = std::move(function)) function_ = [plain](Sender*) { plain(); };
    }

    explicit operator bool() const { return function_ != nullptr; }
    void operator()(Sender* sender) const {
        if (const auto running = function_) running(sender);
    }

private:
    std::function<void(Sender*)> function_;
};

}  // namespace plumvale
