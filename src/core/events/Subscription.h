#pragma once

#include <functional>
#include <utility>

#include "core/Prelude.h"

namespace vantor2d {

/// A listener that stays registered for as long as this object lives. Keep it as a member; assigning ends the old one.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(unsubscribe_, other.unsubscribe_);
        return *this;
    }
    ~Subscription() { end(); }

    bool isActive() const { return unsubscribe_ != nullptr; }
    void end() {
        if (const auto unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
    }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace vantor2d
