#pragma once

#include <string>
#include <string_view>

namespace vantor2d {

/// A Korean particle takes one form after a syllable that ends in a consonant and another after a vowel (레벨을,
/// 하루를), so a text that leaves the word open writes both, "을(를)". Once the word is filled in, this keeps the form
/// that it takes: by the last syllable of a word, and by the reading of a number (150, 백오십, takes 을; 2, 이,
/// takes 를). A pair after anything else stays as written.
std::string withKoreanParticlesChosen(std::string_view text);

}  // namespace vantor2d
