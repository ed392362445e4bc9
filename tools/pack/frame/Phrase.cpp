/*
 * Parses one-line phrases and fills in their variables. Phrase::parse cuts text into tokens and
 * sorts them into words and options, leaving braces as they are; substitute replaces each pair of
 * braces by a variable, a choice or the result of evaluate. expandLoops turns loop options into
 * sets of variables, running substitute on each list before splitting it.
 */
#include "pack/frame/Phrase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace pack {
namespace {

constexpr int kLongestLoop = 10000;

std::string fillIn(const std::string& body, const Variables& variables) {
    // A match of the whole body comes first, so a variable may hold text that is no arithmetic.
    if (const auto found = variables.find(body); found != variables.end()) return found->second;
    const std::size_t bar = body.find('|');
    if (bar == std::string::npos) return numberText(evaluate(body, variables));
    const std::vector<std::string> choices = split(std::string_view(body).substr(bar + 1), ',');
    const double position = evaluate(body.substr(0, bar), variables);
    // Positions count from 1 and fractions are dropped: `{n|a,b,c}` gives b for n=2 and for n=2.5,
    // while 0 and 3.5 fail.
    if (position < 1 || position > static_cast<double>(choices.size())) {
        throw PhraseError("\"{" + body + "}\" has no choice " + numberText(position));
    }
    return choices[static_cast<std::size_t>(position) - 1];
}

std::vector<std::string> loopValues(const std::string& list, const Variables& variables) {
    std::vector<std::string> values;
    for (const std::string& item : split(substitute(list, variables), ',')) {
        const std::size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const double first = evaluate(item.substr(0, dots), variables);
        const double last = evaluate(item.substr(dots + 2), variables);
        // The limit is for one range, not for the whole list. `1..3,8` gives 1, 2, 3 and 8; `3..1`
        // gives nothing.
        if (last - first > kLongestLoop) throw PhraseError("the loop \"" + item + "\" is too long");
        for (double value = first; value <= last; ++value) values.push_back(numberText(value));
    }
    return values;
}

std::size_t keyLength(std::string_view token) {
    // The first character that cannot be in a key decides: `a<=b` stays a word, and so does `=b`,
    // whose key would be empty. The unsigned char keeps isalnum defined for bytes above 127.
    const auto end = std::ranges::find_if(token, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return end != token.end() && *end == '=' ? static_cast<std::size_t>(end - token.begin()) : 0;
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // Where each open brace began in the result. In `{a{n}}` with n=2 the inner pair turns into 2
    // first, and the outer one then looks up a2.
    std::vector<std::size_t> opened;
    for (const char c : text) {
        if (c == '{') {
            opened.push_back(result.size());
        } else if (c == '}' && !opened.empty()) {
            const std::string body = result.substr(opened.back());
            result.resize(opened.back());
            opened.pop_back();
            result += fillIn(body, variables);
        } else {
            result += c;
        }
    }
    if (!opened.empty()) throw PhraseError("\"" + std::string(text) + "\" lacks a \"}\"");
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : text) {
        // Commas inside a call do not split: `min(1,2),3` gives `min(1,2)` and `3`.
        depth += (c == '(' || c == '{' || c == '[') - (c == ')' || c == '}' || c == ']');
        if (c == separator && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string numberText(double number) {
    // The largest double has 309 digits before the point, which fits with the sign and four
    // decimals.
    char buffer[400];
    std::string text(buffer, std::snprintf(buffer, sizeof buffer, "%.4f", number));
    // The point stops the trimming, so 100.0000 becomes 100 and not 1, and 2.5000 becomes 2.5. A
    // tiny negative number would end as -0, hence the last line.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::vector<std::string> tokenize(std::string_view text) {
    std::vector<std::string> tokens(1);
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& token = tokens.back();
        if (c == '\'') {
            // Quotes open at the start of a value and close at the end of a token, so "it's" needs no escape.
            quoted = quoted ? i + 1 < text.size() && text[i + 1] != ' ' : token.empty() || token.back() == '=';
        }
        // Spaces inside braces belong to the token, so `{n + 1}` stays whole.
        depth += (c == '{') - (c == '}');
        if (c != ' ' || quoted || depth > 0) {
            token += c;
        } else if (!token.empty()) {
            tokens.emplace_back();
        }
    }
    if (quoted) throw PhraseError("a quote is not closed");
    if (tokens.back().empty()) tokens.pop_back();
    return tokens;
}

std::string unquote(std::string_view token) {
    const bool quoted = token.size() >= 2 && token.front() == '\'' && token.back() == '\'';
    return std::string(quoted ? token.substr(1, token.size() - 2) : token);
}

std::optional<Phrase::Option> asOption(std::string_view token) {
    const std::size_t length = keyLength(token);
    if (length == 0) return std::nullopt;
    return Phrase::Option(token.substr(0, length), unquote(token.substr(length + 1)));
}

Phrase Phrase::parse(std::string_view text) {
    Phrase phrase;
    for (const std::string& token : tokenize(text)) {
        if (auto option = asOption(token)) {
            phrase.options.push_back(std::move(*option));
        } else {
            phrase.words.push_back(unquote(token));
        }
    }
    return phrase;
}

std::optional<std::string> Phrase::take(std::string_view key) {
    const auto found = std::ranges::find(options, key, &Option::first);
    if (found == options.end()) return std::nullopt;
    std::string value = std::move(found->second);
    // Only the first of a repeated key goes; the others are left for requireAllTaken to report.
    options.erase(found);
    return value;
}

bool Phrase::takeFlag(std::string_view word) {
    return std::erase(words, word) > 0;
}

std::vector<Variables> expandLoops(const std::vector<Phrase::Option>& loops, const Variables& variables) {
    std::vector<Variables> combinations = {variables};
    for (const auto& [name, list] : loops) {
        std::vector<Variables> extended;
        for (const Variables& outer : combinations) {
            int position = 0;
            // The list is worked out anew for each outer combination, so it can use the loops
            // before it: `r=1..2 c=1..{r}` gives (1,1), (2,1) and (2,2). An empty range drops its
            // outer combination.
            for (const std::string& value : loopValues(list, outer)) {
                Variables& inner = extended.emplace_back(outer);
                inner[name] = value;
                inner[name + "_n"] = std::to_string(++position);
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

}  // namespace pack
