/*
 * Holds the terms of one written layer and hands them out to its readers. The constructor splits
 * tokens into keys and values and fills in variables; the take methods then remove what they
 * return, so that expectEmpty can report what nobody claimed. Tokens and evaluated values also go
 * into the caller's transcript.
 */
#include "pack/draw/Line.h"

#include <algorithm>

#include "pack/text/Texts.h"

namespace pack {
namespace {

void noteBits(std::string& transcript, const auto& value) {
    // Raw bytes keep the exact value, so even a change that rounding would hide alters the
    // transcript.
    transcript.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Line::Line(const Kit& kit, const Json& source, const std::vector<std::string>& tokens, const Variables& variables,
           std::string& transcript)
    : kit_(kit), source_(source), variables_(variables), transcript_(transcript) {
    for (const std::string& token : tokens) {
        const auto [key, value] = asOption(token).value_or(Phrase::Option("", unquote(token)));
        terms_.push_back({key, substitute(value, variables), token.ends_with('\'')});
        // Both forms are noted: the token as written, and its value after substitution, which
        // changes with the variables.
        note(token);
        note(terms_.back().value);
    }
}

std::string Line::language() const {
    const auto found = variables_.find("lang");
    const std::string& language = found == variables_.end() ? kEnglish : found->second;
    note(language);
    return language;
}

std::optional<Line::Term> Line::takeIf(const std::function<bool(const Term&)>& matches) {
    // Takes the first match and keeps the rest in order. Of "dash=2 dash=3" the second stays
    // behind, and expectEmpty then rejects it.
    const auto found = std::ranges::find_if(terms_, matches);
    if (found == terms_.end()) return std::nullopt;
    Term term = std::move(*found);
    terms_.erase(found);
    return term;
}

std::optional<Line::Term> Line::takeWord() {
    return takeIf([](const Term& term) { return term.key.empty(); });
}

std::optional<Line::Term> Line::takeOption(std::string_view key) {
    return takeIf([key](const Term& term) { return term.key == key; });
}

bool Line::takeFlag(std::string_view word) {
    // A quoted word never counts as a flag, so a text may say the same as one.
    return takeIf([word](const Term& term) { return term.key.empty() && !term.quoted && term.value == word; })
        .has_value();
}

std::optional<Line::Term> Line::takeNamed(const std::function<bool(std::string_view)>& isWanted) {
    auto found = takeIf(
        [&](const Term& term) { return term.key.empty() ? !term.quoted && isWanted(term.value) : isWanted(term.key); });
    // Moves a flag's name from the value to the key, so callers can read the key in both cases.
    if (found && found->key.empty()) std::swap(found->key, found->value);
    return found;
}

double Line::takeNumber(std::string_view key, double fallback, double whole) {
    const auto option = takeOption(key);
    // The fallback is returned as it is and does not enter the transcript.
    return option ? number(option->value, whole) : fallback;
}

void Line::expectEmpty() const {
    if (terms_.empty()) return;
    const Term& term = terms_.front();
    throw PhraseError("unknown or repeated option \"" + (term.key.empty() ? term.value : term.key) + "\"");
}

double Line::number(std::string_view expression, double whole) const {
    const double value = evaluate(expression, variables_, whole);
    noteBits(transcript_, value);
    return value;
}

Rgba Line::color(std::string_view text) const {
    const Rgba value = kit_.color(text, variables_);
    noteBits(transcript_, value);
    return value;
}

void Line::note(std::string_view fact) const {
    // The line end separates facts: "ab" and "c" must not read like "a" and "bc".
    transcript_.append(fact).append("\n");
}

}  // namespace pack
