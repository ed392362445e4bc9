/*
 * Checks product ids against the package's product configuration, scanning it anew for each id.
 */
#include "liveops/common/SavedDomains.h"

#include "app/config/DataConfig.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {

bool isConfiguredProduct(IAPProductID id) {
    return std::ranges::any_of(DataConfig::shareInstance()->getAllIAPProductCfgArray(),
                               [id](const IAPProductCfg* cfg) { return cfg->getProductID() == id; });
}

void soldProducts(Fields& fields, Fields::Key key, std::vector<IAPProductID>& field) {
    fields.numbers(key, field);
    // Only a read filters; a write saves the list as it stands. Several dropped ids give one note.
    if (fields.isReading() && std::erase_if(field, [](IAPProductID id) { return !isConfiguredProduct(id); }) > 0)
        fields.coder()->noteDamage(key, "names a product that is not sold");
}

}  // namespace plumvale
