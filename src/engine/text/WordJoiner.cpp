/*
 * Removes word joiners by their UTF-8 bytes, searching on from each cut so that several in a row
 * all go.
 */
#include "engine/text/WordJoiner.h"

#include "engine/base/Utf8.h"

namespace engine {

std::string withoutWordJoiners(std::string_view text) {
    static const std::string kJoiner = toUtf8(std::u32string(1, kWordJoiner));
    std::string plain(text);
    for (std::size_t at = plain.find(kJoiner); at != std::string::npos; at = plain.find(kJoiner, at)) {
        plain.erase(at, kJoiner.size());
    }
    return plain;
}

}  // namespace engine
