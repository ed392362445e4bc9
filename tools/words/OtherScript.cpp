/*
 * Converts Chinese between its scripts through one OpenCC handle, opened in the constructor and
 * closed in the destructor. The public conversion tries the whole text first, for its context, and
 * falls back to single letters when the length changes. Both go through one private method, which
 * holds the lock around the handle.
 */
#include "words/OtherScript.h"

#include <opencc.h>

#include <stdexcept>
#include <type_traits>

#include "engine/base/Utf8.h"

namespace words {

// OpenCC's handle is a plain pointer, so the header needs none of OpenCC.
static_assert(std::is_same_v<opencc_t, void*>);

OtherScript::OtherScript(Direction direction)
    : converter_(opencc_open(direction == Direction::ToSimplified ? OPENCC_DEFAULT_CONFIG_TRAD_TO_SIMP
                                                                  : OPENCC_DEFAULT_CONFIG_SIMP_TO_TRAD)) {
    // OpenCC reports a failed open as -1, not null. Throwing here skips the destructor, so that
    // value is not passed to `opencc_close`.
    if (converter_ == reinterpret_cast<opencc_t>(-1)) {
        throw std::runtime_error(std::string("OpenCC cannot convert Chinese between its scripts: ") + opencc_error());
    }
}

OtherScript::~OtherScript() {
    opencc_close(converter_);
}

// Takes no lock itself: `convertedAsWritten` locks the mutex on each call, and it is not
// recursive.
std::u32string OtherScript::converted(std::u32string_view text) const {
    const std::u32string whole = convertedAsWritten(text);
    if (whole.size() == text.size()) return whole;
    // A phrase read otherwise in the other script takes another length: then each letter alone.
    std::u32string letters;
    for (const char32_t letter : text) {
        const std::u32string one = convertedAsWritten(std::u32string_view(&letter, 1));
        // A letter that does not become exactly one letter stays as it was, which keeps the length
        // equal to the text's.
        letters += one.size() == 1 ? one.front() : letter;
    }
    return letters;
}

std::u32string OtherScript::convertedAsWritten(std::u32string_view text) const {
    const std::string bytes = engine::toUtf8(text);
    const std::scoped_lock lock(mutex_);
    char* output = opencc_convert_utf8(converter_, bytes.c_str(), bytes.size());
    // A failed conversion gives the text back unchanged, so `converted` sees an equal length and
    // returns it.
    if (!output) return std::u32string(text);
    std::u32string result = engine::toUtf32(output);
    opencc_convert_utf8_free(output);
    return result;
}

}  // namespace words
