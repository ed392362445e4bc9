/*
 * Turns a JSON file into the list of games to promote, one item for each entry, leaving out the
 * entry whose app ID is this game's own.
 */
#include "platform/PromoteManager.h"

#include "core/BuildSettings.h"
#include "core/json/VTJson.h"
#include "core/values/VTDictionary.h"

namespace plumvale {

PromoteItem::PromoteItem(const VTDictionary* entry)
    : appID_(VTDictionary::tryToGetText(entry, "AppID")),
      urlScheme_(VTDictionary::tryToGetText(entry, "UrlScheme")),
      marketID_(VTDictionary::tryToGetText(entry, "MarketID")),
      image_(VTDictionary::tryToGetText(entry, "image")) {}

PromoteManager::PromoteManager(const std::string& file) {
    const VTJsonObject* root = VTJson::parseFile(file);
    const VTArray* entries = root ? root->arrayValue() : nullptr;
    if (!entries) return;
    for (const VTDictionary* entry : entries->each<VTDictionary>()) {
        auto* item = make<PromoteItem>(entry);
        if (item->getAppID() != kAppID) items_.push_back(item);
    }
}

PromoteManager* PromoteManager::sharedInstance() {
    // Built at the first call and kept from then on, so the file is read once and later changes to
    // it go unseen.
    static auto* const instance = new PromoteManager("Promotion-GooglePlay.json");
    return instance;
}

}  // namespace plumvale
