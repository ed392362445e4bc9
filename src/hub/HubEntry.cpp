#include "hub/HubEntry.h"

namespace plumvale {
namespace {

std::vector<HubEntry::Factory>& factories() {
    static std::vector<HubEntry::Factory> registered;
    return registered;
}

}  // namespace

void HubEntry::add(Factory factory) {
    factories().push_back(std::move(factory));
}

std::vector<std::unique_ptr<HubEntry>> HubEntry::createFor(MainLayerBoard& hub) {
    std::vector<std::unique_ptr<HubEntry>> entries;
    for (const Factory& factory : factories()) {
        if (auto entry = factory(hub)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace plumvale
