#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// How the words on either side of a break hold to each other where the Unicode rules see only a space, a hyphen or
/// two letters, and where the packer cannot mark them because the game fills in the words, such as a count.
enum class Leaning {
    None,
    /// The word before leans on the one after, as a preposition, an article, a conjunction, an auxiliary, a word of one
    /// letter or a number on what it counts does ("dans un | portail", "ด่านใหม่และ | ของขวัญ", "失败会 | 消耗"), and a
    /// Korean word on the count after it ("에너지 | 1이"); or the word after leans on the one before ("ด่าน | ต่างๆ"). A
    /// line had better end on the other side of the leaning word where it has room to.
    OnNeighbour,
    /// The Hindi word after leans on the one before, as a postposition, a particle, the light verb of a compound verb
    /// or a counter does ("रंग | का", "कटते | ही", "निकल | जाता है", "दो | बार"), and what a Thai genitive names the
    /// owner with on the genitive ("ของ | มัน"): it never starts a line where the line can end elsewhere, beside another
    /// leaning word included.
    OnWordBefore,
    /// What a reader never parts where the line can end elsewhere: a number from the colon of the label that it
    /// completes ("Neue Sterne zu gewinnen: 18"), a pronoun from the verb that a hyphen binds it to ("Échange-le"), a
    /// Russian preposition or conjunction of one letter from the word after it ("в пузыре", "или Т").
    Held,
};

/// At the break before the code point `at` of the text. `startsThaiWord` tells, by code point, where the dictionary
/// found a Thai word to start.
Leaning leaningAt(std::u32string_view text, std::size_t at, const std::vector<bool>& startsThaiWord);

/// Whether the break before the code point `at` of the text parts what a reader holds (`Leaning::Held`).
bool isHeldAt(std::u32string_view text, std::size_t at);

/// Whether the break before the code point `at` stands before a Thai conjunction that opens a clause, where the
/// dictionary starts a word: "so as to", "and", "but", "if", "when", "or" (เพื่อ, และ, แต่, ถ้า, เมื่อ, หรือ). It parts
/// two phrases there rather than two words of one ("จับคู่ข้างก้อนเมฆ | เพื่อดูว่ามันซ่อนอะไรไว้").
bool opensThaiClause(std::u32string_view text, std::size_t at, const std::vector<bool>& startsThaiWord);

/// Whether the break before the code point `at` stands at a space after a Korean word that ends in no particle or
/// ending, as a noun that names a thing with the noun after it does ("데이터 처리 방식", "줄무늬 과일") or a modifier
/// ("묶인 과일"): between two words of one phrase.
bool partsKoreanNounPhrase(std::u32string_view text, std::size_t at);

}  // namespace engine
