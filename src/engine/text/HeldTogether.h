#pragma once

#include <string_view>

namespace engine {

/// What a reader keeps on one line although every dictionary of words parts it there, by rules of the language rather
/// than by words: the packer marks it in the texts, the Thai breaker keeps it whole, and the layout check judges the
/// game's lines by the same rules.
enum class Holding {
    Apart,
    /// A number and the classifier or counter after it ("สองครั้ง", "1 หน่วย", "한 칸씩"), two numbers in words that
    /// read as one ("สิบห้า", "สองสาม"), a Thai quantifier and its classifier ("ทุกตาเดิน", "ทั้งคอลัมน์") and an
    /// ordinal's number ("ครั้งที่สี่").
    Count,
    /// A particle, a postposition or a demonstrative and the word that it leans on: the word before a Japanese particle
    /// ("同士を"), a Chinese localizer or aspect particle ("水果上", "带着"), a Korean bound noun ("움직일 수") or a
    /// Thai demonstrative ("ไอเทมนี้"), and the word after a Korean demonstrative ("그 색").
    Particle,
    /// A Latin letter and the shape that it names ("L 形", "T字").
    LetterShape,
    /// A dash that a space parts from the word before it ("Полный бак — и"), which never starts a line.
    Dash,
    /// Two words that name one act ("จับคู่", to match), and a prefix that makes a noun of the word after it
    /// ("การจับคู่", matching).
    Compound,
};

/// What a line broken between `before` and `after` would part. A break at a space leaves the space at the end of
/// `before`. `word` is the word that starts `after` and `lastWord` the one that ends `before`, without its space, as
/// a dictionary of the language reads them, since a Japanese particle or a Thai prefix is one only where it stands as a
/// word of its own; an empty one finds none.
Holding holdingAcross(std::u32string_view before, std::u32string_view after, std::u32string_view word,
                      std::u32string_view lastWord);

}  // namespace engine
