/*
 * Sets the save writer's pace once the base class has installed its hook.
 */
#include "support/HeldWriter.h"

#include "app/save/SaveWriter.h"

namespace plumvale {

HeldWriter::HeldWriter() {
    SaveWriter::setPace(SaveWriter::Pace::Free);
}

}  // namespace plumvale
