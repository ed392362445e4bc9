#pragma once

#include <string>

#include "core/archive/VTCoding.h"
#include "core/values/VTString.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {

/// A product on sale: its configuration and the price that the store asks of this player.
class IAPProduct : public VTCoding {
public:
    explicit IAPProduct(IAPProductCfg* cfg = nullptr) { setProductCfg(cfg); }
    static IAPProduct* create(IAPProductCfg* cfg = nullptr) { return make<IAPProduct>(cfg); }

    IAPProductID getProductID() const { return id_; }
    /// Another id lets go of the configuration, which is looked up again when asked for.
    void setProductID(IAPProductID id);
    /// Looked up by id when it is not known yet. Null for an id that is not on sale.
    IAPProductCfg* getProductCfg() const;
    void setProductCfg(IAPProductCfg* cfg);

    std::string getProductIdentifier() const;
    std::string getProductName() const;
    float getPriceInUSD() const;
    bool isConsumable() const;
    /// What the store's success alert says about the goods. The game's own dialog shows them instead.
    std::string getRewardDescription() const { return {}; }

    /// The price to show: the store's if it has sent one, else the configured one. Never null.
    VTString* getPrice() const;
    VTString* getLocalizedPrice() const { return localizedPrice_; }
    /// Drops zero decimals, and replaces the characters that the price fonts lack.
    void setLocalizedPrice(std::string price);

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    IAPProductID id_ = IAPProductID::None;
    mutable Retained<IAPProductCfg> cfg_;
    Retained<VTString> localizedPrice_;
};

}  // namespace plumvale
