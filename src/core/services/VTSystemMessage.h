#pragma once

#include <string>

#include "core/Prelude.h"

namespace vantor2d {

/// The platform's own short notice, which needs no answer.
class VTSystemMessage : public Object {
public:
    explicit VTSystemMessage(std::string message = {}) : message_(std::move(message)) {}
    static VTSystemMessage* create(std::string message) { return make<VTSystemMessage>(std::move(message)); }

    const std::string& getMessage() const { return message_; }
    void show() const;

private:
    std::string message_;
};

}  // namespace vantor2d
