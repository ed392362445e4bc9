#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "liveops/common/Fields.h"
#include "liveops/common/Lookup.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

/// `Fields::bounded`, written where it is above zero, as `Fields::positive` writes it. A missing key leaves the field
/// as it is, and so does a saved value that would leave it at zero or below, which damages the record.
inline void boundedPositive(Fields& fields, Fields::Key key, int& field, int least, int most) {
    if (!fields.isReading()) return fields.positive(key, field);
    const int unsaved = field;
    fields.bounded(key, field, least, most);
    // What is not above zero is not written, and the next read takes it as a missing key, which leaves the field as it
    // stood: so does this one.
    if (unsaved > 0) fields.refuseBelow(key, field, 1, unsaved);
}

/// What `Fields::known` takes for a field that names one of a few: true for those.
template <class T>
auto oneOf(std::initializer_list<T> names) {
    return [names = std::vector<T>(names)](T name) { return listHolds(names, name); };
}

/// Whether the package sells a product of that id.
bool isConfiguredProduct(IAPProductID id);

/// A product, or none: what a sale or an offer keeps of the product that it shows.
inline bool isProductOrNone(IAPProductID id) {
    return id == IAPProductID::None || isConfiguredProduct(id);
}

/// What `Fields::known` takes for the product that a sale or an offer shows: none, or one of its own that the package
/// sells.
inline auto productOrNoneOf(bool (*isOwn)(IAPProductID id)) {
    return [isOwn](IAPProductID id) { return id == IAPProductID::None || (isConfiguredProduct(id) && isOwn(id)); };
}

/// A list of products, each one that the package sells; any other is left out, as damage.
void soldProducts(Fields& fields, Fields::Key key, std::vector<IAPProductID>& field);

/// Leaves out, as damage, what a list read so holds outside the products that its sale may offer.
void keepOffered(Fields& fields, Fields::Key key, std::vector<IAPProductID>& field, auto isOffered) {
    if (std::erase_if(field, std::not_fn(isOffered)) > 0)
        fields.coder()->noteDamage(key, "names a product that the sale does not offer");
}

/// The products of a sale: each one that the package sells and that the sale may offer.
void products(Fields& fields, Fields::Key key, std::vector<IAPProductID>& field, auto isOffered) {
    soldProducts(fields, key, field);
    if (fields.isReading()) keepOffered(fields, key, field, isOffered);
}

}  // namespace plumvale
