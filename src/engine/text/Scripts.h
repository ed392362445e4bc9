#pragma once

namespace engine {

/// Whether a letter is written in Han: the ideographs of Chinese and the kanji of Japanese in every block, their
/// radicals, and the iteration and zero marks (々, 〇). The packer, the layout and the layout check all ask here, so
/// that a rule about ideographs reads the same letters wherever it is applied.
bool isHan(char32_t letter);

/// Thai letters, vowels, tone marks, digits and signs.
bool isThai(char32_t letter);

/// Hangul syllables and the jamo that they are written with.
bool isHangul(char32_t letter);

/// The letters, vowel signs and viramas of Hindi's script.
bool isDevanagari(char32_t letter);

}  // namespace engine
