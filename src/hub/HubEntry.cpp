/*
 * Keeps the list of registered factories, builds each hub's entries from it, and swaps an entry's
 * button for that of the run now due. A factory added after `createFor` has run reaches only later
 * calls of it.
 */
#include "hub/HubEntry.h"

#include "hub/MainLayerBoard.h"
#include "hub/buttons/MainMenuItem.h"

namespace plumvale {
namespace {

// Built on first use, so a registration made during static initialisation already finds the list
// there.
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

MainMenuItem* HubEntry::renewMenuItem(MainMenuItem* shown) {
    const bool isShown = shown && shown->isVisible();
    if (isShown && !shown->showsFinished()) return shown;
    MainMenuItem* fresh = createMenuItem();
    // A run that is over too would only take the place of its like.
    if (!fresh || (isShown && fresh->getRemainSeconds() < 1)) return shown;
    hub_.replaceMenuItem(shown, fresh, getSlot());
    return fresh;
}

}  // namespace plumvale
