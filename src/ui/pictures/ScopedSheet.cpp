/*
 * Takes a hold on construction and returns it on destruction; an empty key, as a move leaves
 * behind, holds nothing.
 */
#include "ui/pictures/ScopedSheet.h"

#include "ui/pictures/ResourceManager.h"

namespace plumvale {

ScopedSheet::ScopedSheet(std::string key) : key_(std::move(key)) {
    if (!key_.empty()) ResourceManager::holdSheet(key_);
}

ScopedSheet::~ScopedSheet() {
    if (!key_.empty()) ResourceManager::releaseSheet(key_);
}

}  // namespace plumvale
