/*
 * Ties a product id to its configuration and to the price text that the player sees. The id is the
 * lasting part: it alone is archived, and the configuration is fetched from `IAPManager` when
 * first needed and then kept. Without a configuration the getters fall back to empty text, a price
 * of zero and consumable.
 */
#include "platform/purchases/IAPProduct.h"

#include "core/archive/VTCoder.h"
#include "platform/purchases/IAPManager.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ProductID[] = "id";

/// Erases the last `zeros` unless a digit follows: then it is the start of a thousands group, as in "$1,001.99".
bool dropZeroDecimals(std::string& price, std::string_view zeros) {
    const std::size_t start = price.rfind(zeros);
    if (start == std::string::npos) return false;
    // When the zeros end the text, this index equals its size, where a `std::string` yields a null
    // character, which is no digit.
    const char next = price[start + zeros.size()];
    if ('0' <= next && next <= '9') return false;
    price.erase(start, zeros.size());
    return true;
}

void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
    if (const std::size_t start = text.find(from); start != std::string::npos) text.replace(start, from.size(), to);
}

}  // namespace

// The manager's own products are created with their configuration, so the lookup does not come
// back here in a loop. An id that is not on sale is looked up again on each call.
IAPProductCfg* IAPProduct::getProductCfg() const {
    if (!cfg_ && id_ != IAPProductID::None) cfg_ = IAPManager::sharedInstance()->getProductCfg(id_);
    return cfg_;
}

void IAPProduct::setProductID(IAPProductID id) {
    if (id == id_) return;
    id_ = id;
    cfg_ = nullptr;
}

// The configuration decides the id, so the two cannot disagree; null resets both.
void IAPProduct::setProductCfg(IAPProductCfg* cfg) {
    cfg_ = cfg;
    id_ = cfg ? cfg->getProductID() : IAPProductID::None;
}

std::string IAPProduct::getProductIdentifier() const {
    // The call fills `cfg_`, which is why the field can be used directly after it.
    return getProductCfg() ? cfg_->getProductIdentifier() : "";
}

std::string IAPProduct::getProductName() const {
    return getProductCfg() ? cfg_->getProductName() : "";
}

float IAPProduct::getPriceInUSD() const {
    return getProductCfg() ? cfg_->getPriceInUSD() : 0;
}

bool IAPProduct::isConsumable() const {
    return !getProductCfg() || cfg_->isConsumable();
}

// The configured price keeps its zeros: 5 dollars shows as "$5.00", while the same text from the
// store becomes "$5".
VTString* IAPProduct::getPrice() const {
    if (localizedPrice_) return localizedPrice_;
    return VTString::create(getProductCfg() ? cfg_->getProductPrice() : "");
}

void IAPProduct::setLocalizedPrice(std::string price) {
    constexpr std::string_view kFullwidthYen = "\uFFE5", kYen = "\u00A5", kNoBreakSpace = "\u00A0";
    // At most one ending goes. In "1.000,00 €" the ".00" is followed by a digit and stays, then
    // ",00" is dropped, which leaves "1.000 €".
    if (!dropZeroDecimals(price, ".00")) dropZeroDecimals(price, ",00");
    replaceFirst(price, kFullwidthYen, kYen);
    replaceFirst(price, kNoBreakSpace, " ");
    localizedPrice_ = VTString::create(price);
}

void IAPProduct::encodeWithCoder(VTCoder* coder) {
    coder->encodeEnumForKey(id_, kCoderKey_ProductID);
}

void IAPProduct::initWithCoder(VTCoder* coder) {
    id_ = coder->decodeEnumForKey<IAPProductID>(kCoderKey_ProductID);
    // A configuration held from before may belong to another id.
    cfg_ = nullptr;
}

}  // namespace plumvale
