#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/frame/Phrase.h"

namespace pack {

/// Takes an option out of a phrase whose variables have been filled in. Throws PhraseError.
float takeNumber(Phrase& phrase, std::string_view key, float otherwise);
/// Fails on whatever nobody has taken, which is most likely a typing error.
void requireAllTaken(const Phrase& phrase, const std::string& reader);
/// For a job's inputs.
std::string textOf(const Phrase& phrase);

using NamedSources = std::map<std::string, Json>;

/// Adds an object's members, and fails on a name that is taken.
void addNamed(const Json& object, NamedSources& sources);
/// Reads a phrase whose first word may name a preset: another phrase, which supplies what this one leaves out.
Phrase withPreset(std::string_view text, const NamedSources& presets);

/// The key of a row, "name word key=value", once for each turn of its loops, with the variables filled in.
struct RowKey {
    std::string name;
    /// What follows the name, without the loops.
    Phrase rest;
    Variables variables;

    /// Every option that is not among `settings` is a loop.
    static std::vector<RowKey> expand(std::string_view key, const Variables& variables = {},
                                      const std::vector<std::string_view>& settings = {});
};

}  // namespace pack
