/*
 * Ranks a break by the first rule that applies: a pause there, then a word that leans across it,
 * then a Thai or Korean phrase around it, and otherwise a plain gap between words.
 */
#include "host/player/BreakStrength.h"

#include "engine/text/Leaning.h"
#include "engine/text/Pauses.h"
#include "engine/text/Scripts.h"
#include "engine/text/ThaiWords.h"
#include "engine/text/WordJoiner.h"

namespace player {

// The text is kept as a view, so its characters must outlive this object.
BreakPlaces::BreakPlaces(std::u32string_view text) : text_(text), startsThaiWord_(engine::startsOfThaiWords(text)) {}

bool BreakPlaces::followsThaiLetter(std::size_t at) const {
    const std::size_t letter = text_.substr(0, at).find_last_not_of(engine::kWordJoiner);
    return letter != std::u32string_view::npos && engine::isThai(text_[letter]);
}

BreakStrength BreakPlaces::strengthAt(std::size_t at) const {
    switch (engine::pauseAt(text_, at)) {
        case engine::Pause::Sentence: return BreakStrength::AfterSentence;
        case engine::Pause::Clause: return BreakStrength::AfterClause;
        case engine::Pause::None: break;
    }
    switch (engine::leaningAt(text_, at, startsThaiWord_)) {
        case engine::Leaning::OnWordBefore: return BreakStrength::BeforeLeaningBack;
        case engine::Leaning::OnNeighbour: return BreakStrength::BesideLeaningWord;
        case engine::Leaning::None:
        // Held is ranked as no leaning at all, by the phrase tests below.
        case engine::Leaning::Held: break;
    }
    const bool insideThaiPhrase = (at < text_.size() && engine::isThai(text_[at]) && followsThaiLetter(at)) ||
                                  engine::isThaiSpaceBeforeNumber(text_, at);
    // A Thai clause that opens here lifts the break out of its phrase; the Korean test is not
    // affected by that.
    return (insideThaiPhrase && !engine::opensThaiClause(text_, at, startsThaiWord_)) ||
                   engine::partsKoreanNounPhrase(text_, at)
               ? BreakStrength::InPhrase
               : BreakStrength::BetweenWords;
}

}  // namespace player
