#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/frame/Json.h"

namespace pack {

/// A fault in a phrase, from code that does not know where the phrase was written. `blame` adds that.
struct PhraseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `work` and reports its PhraseError as a fault of `source`.
template <class Work>
auto blame(const Json& source, Work&& work) {
    try {
        return work();
    } catch (const PhraseError& error) {
        source.fail(error.what());
    }
}

using Variables = std::map<std::string, std::string, std::less<>>;

/// Arithmetic over variables: + - * / ( ) < <= > >= == != & |, sin and cos in degrees, abs, floor, sqrt, min, max,
/// mod, and rand(n), a fixed number in [0, 1) for each n. "50%" is half of `whole`.
double evaluate(std::string_view expression, const Variables& variables, double whole = 1);

/// Fills in "{name}", "{arithmetic}" and "{n|first,second,third}", innermost first.
std::string substitute(std::string_view text, const Variables& variables);

/// Splits at the separator, except inside brackets of any kind.
std::vector<std::string> split(std::string_view text, char separator);

std::string numberText(double number);

/// The one-line form of rows and layers: `word word key=value key='with spaces'`.
struct Phrase {
    using Option = std::pair<std::string, std::string>;

    std::vector<std::string> words;
    std::vector<Option> options;

    static Phrase parse(std::string_view text);

    /// Removes an option or a flag word and gives what it held.
    std::optional<std::string> take(std::string_view key);
    bool takeFlag(std::string_view word);
};

/// Splits a phrase at the spaces outside quotes and braces. The quotes stay.
std::vector<std::string> tokenize(std::string_view text);
std::string unquote(std::string_view token);
/// The key and the unquoted value of a "key=value" token.
std::optional<Phrase::Option> asOption(std::string_view token);

/// A copy of `variables` for each combination of the loops, such as {"c", "1..6"} and {"kind", "a,b"}.
/// The position in a loop, from 1, is in the variable of the same name followed by "_n".
std::vector<Variables> expandLoops(const std::vector<Phrase::Option>& loops, const Variables& variables = {});

}  // namespace pack
