#pragma once

#include <string_view>

namespace engine {

/// What a reader keeps on one line although every dictionary of words parts it there, by rules of the language rather
/// than by words: the packer marks it in the texts, the Thai breaker keeps it whole, and the layout check judges the
/// game's lines by the same rules.
enum class Holding {
    Apart,
    /// A number and the classifier or counter after it ("สองครั้ง", "1 หน่วย", "한 칸씩"), or two numbers in words
    /// that read as one ("สิบห้า", "สองสาม").
    Count,
    /// A particle or a demonstrative and the word that it follows ("同士を", "ไอเทมนี้").
    Particle,
    /// A Latin letter and the shape that it names ("L 形", "T字").
    LetterShape,
    /// Two words that name one act ("จับคู่", to match).
    Compound,
};

/// What a line broken between `before` and `after` would part. A break at a space leaves the space at the end of
/// `before`. `word` is the word that starts `after` as a dictionary of the language reads it, since a Japanese particle
/// is one only where it stands as a word of its own; an empty one finds no particle.
Holding holdingAcross(std::u32string_view before, std::u32string_view after, std::u32string_view word);

}  // namespace engine
