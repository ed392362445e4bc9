#include "support/HeldWriter.h"

#include "app/save/SaveWriter.h"
#include "engine/system/FileFaults.h"

namespace plumvale {

HeldWriter::HeldWriter() {
    SaveWriter::setPace(SaveWriter::Pace::Free);
    engine::FileFaults::killWhen([gate = gate_](const engine::FileFaults::Step&) {
        std::unique_lock lock(gate->mutex);
        if (!gate->held) {
            gate->held = true;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->open; });
        }
        return false;
    });
}

HeldWriter::~HeldWriter() {
    letGo();
    engine::FileFaults::killWhen(nullptr);
}

void HeldWriter::waitUntilHeld() {
    std::unique_lock lock(gate_->mutex);
    gate_->changed.wait(lock, [&] { return gate_->held; });
}

void HeldWriter::letGo() {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->changed.notify_all();
}

}  // namespace plumvale
