#pragma once

#include <string>

#include "engine/text/TextFormat.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace vantor2d {

/// How a language is set, as its typesetters would set it: the game's labels wrap by it and the layout check judges
/// their lines by it, so that a language added here is set and judged alike.
struct Typesetting {
    /// Where the game's lines may break.
    engine::Wrap wrap = engine::Wrap::Words;
    /// Closing marks, stops and small kana never start a line, and opening marks never end one.
    bool keepsMarksOffLineEnds = false;
    /// Lines break between phrases, which the texts' word joiners hold together.
    bool keepsPhrases = false;
    /// No space parts its words, but the texts' word joiners hold each together, as a dictionary of its words finds
    /// them.
    bool keepsWords = false;
    /// No space parts its words, only its phrases, so a dictionary finds where a word ends.
    bool hasWordsWithoutSpaces = false;
    /// A space parts its sentences, and a number from its unit: "30 min", where Chinese and Japanese write "30分".
    bool writesSpaces = true;
    /// A space parts the syllables of its words as well as its words, so a term that a text holds whole is a word.
    bool spacesSyllables = false;
};

const Typesetting& typesettingOf(VTLanguageType language);

/// The current game language's.
const Typesetting& currentTypesetting();

/// The language's code for the Unicode line rules and their dictionaries: "th", "zh-Hant".
std::string lineRulesLocaleOf(VTLanguageType language);

}  // namespace vantor2d
