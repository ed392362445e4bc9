/*
 * Checks that a saved version has the form of one, and drops and reports one that does not.
 */
#include "app/records/VersionField.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/values/VTString.h"

namespace plumvale {

bool isVersionText(std::string_view text) {
    const std::vector<std::string> pieces = VTString::componentsSeparatedByStringV(text, ".");
    return !pieces.empty() && std::ranges::all_of(pieces, [](const std::string& piece) {
        // Only a piece's first character must be a digit: "0-beta" passes, "v2" does not. The cast
        // matters because isdigit is undefined for negative char values.
        return !piece.empty() && std::isdigit(static_cast<unsigned char>(piece.front()));
    });
}

void holdToAVersion(Fields& fields, Fields::Key key, std::string& version) {
    if (!fields.isReading() || version.empty() || isVersionText(version)) return;
    version.clear();
    fields.coder()->noteDamage(key, "is not a version", "none");
}

}  // namespace plumvale
