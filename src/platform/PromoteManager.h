#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace vantor2d {
class VTDictionary;
}

namespace plumvale {

/// One of the maker's other games.
class PromoteItem : public Object {
public:
    explicit PromoteItem(const VTDictionary* entry);

    const std::string& getAppID() const { return appID_; }
    const std::string& getUrlScheme() const { return urlScheme_; }
    const std::string& getMarketID() const { return marketID_; }
    const std::string& getImage() const { return image_; }

private:
    std::string appID_;
    std::string urlScheme_;
    std::string marketID_;
    std::string image_;
};

/// The list behind "More games", in the order of its file and without this game. A bad file gives an empty list.
class PromoteManager : public Object {
public:
    explicit PromoteManager(const std::string& file);
    static PromoteManager* sharedInstance();

    const std::vector<Retained<PromoteItem>>& getItems() const { return items_; }

private:
    std::vector<Retained<PromoteItem>> items_;
};

}  // namespace plumvale
