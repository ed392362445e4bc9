#include <gtest/gtest.h>
#include <unicode/uscript.h>

#include "engine/text/Scripts.h"

namespace pack {
namespace {

/// The layout's rules about ideographs and the packer's dictionaries read the same letters as Han, which are those
/// that ICU's script data names so, in every block: an ideograph of Extension A leans its localizer as one of the
/// common block does.
TEST(HanLetters, AreThoseOfTheUnicodeScript) {
    constexpr char32_t kLastCodePoint = U'\U0010FFFF';
    int disagreements = 0;
    for (char32_t letter = 0; letter <= kLastCodePoint; ++letter) {
        UErrorCode status = U_ZERO_ERROR;
        const bool isHan = uscript_getScript(static_cast<UChar32>(letter), &status) == USCRIPT_HAN;
        if (engine::isHan(letter) != isHan && ++disagreements <= 5)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(letter);
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace pack
