#pragma once

#include <string_view>

#include "ui-lib/text/VTLanguageManager.h"

/// Whether a line may break where a label broke it, judged apart from the game's own line breaker by the rules of the
/// language's typesetting: a dictionary knows the words of a script without spaces, Korean breaks only at spaces, and
/// Japanese and Chinese keep some marks off a line's ends. What a reader holds together although every dictionary
/// parts it, a number and its counter, a particle and what it follows, a letter and its shape and a compound, is
/// judged by the rules of the languages alone, apart from the dictionaries that the packer joins words by.
namespace player {

enum class LineBreak {
    Fits,
    InsideWord,
    /// Between two words of a Japanese phrase, which a short line should keep whole.
    InsidePhrase,
    /// Between two letters of one Chinese or Japanese word (水|果, ド|ラッグ), which a line parts only where there is
    /// no room for it: a Chinese word where the rest has no room on the line, a Japanese one where it is longer than a
    /// line.
    InsideHeldWord,
    /// A closing mark, a stop or a small kana that may not start a line does.
    MarkStartsLine,
    /// An opening mark that may not end a line does.
    MarkEndsLine,
    /// Between a number or a quantifier and its classifier or counter (สอง|ครั้ง, ทุก|ตาเดิน, 한 |칸씩).
    PartsCount,
    /// Between a particle, a postposition or a demonstrative and the word that it leans on, which never starts or ends
    /// a line (同士|を, 水果|上, 움직일 |수, 그 |색, ไอเทม|นี้).
    ParticleStartsLine,
    /// Between a Latin letter and the shape that it names (T |形).
    PartsLetterShape,
    /// Between the two words of a compound or a prefix and its word (จับ|คู่, การ|จับคู่).
    PartsCompound,
};

/// A break before the code point `at` of the text, in that language. A break after a new line is always right. The
/// word joiners that keep phrases together count for nothing.
LineBreak judgeLineBreak(std::u32string_view text, std::size_t at, vantor2d::VTLanguageType language);

const char* describe(LineBreak judgement);

/// Where the word of the language's dictionary that holds the code point `at` of the text ends.
std::size_t wordEndAfter(std::u32string_view text, std::size_t at, vantor2d::VTLanguageType language);

}  // namespace player
