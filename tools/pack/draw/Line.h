#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/draw/Kit.h"

namespace pack {

/// One written layer while it is being read. Readers take what they know out of it; what is left over is an error.
/// All that it hands out is also noted in a transcript, from which the drawing's fingerprint is made.
class Line {
public:
    /// A bare word has no key.
    struct Term {
        std::string key;
        std::string value;
        bool quoted = false;
    };

    Line(const Kit& kit, const Json& source, const std::vector<std::string>& tokens, const Variables& variables,
         std::string& transcript);

    const Kit& kit() const { return kit_; }
    const Json& source() const { return source_; }
    const Variables& variables() const { return variables_; }
    std::string language() const;

    std::optional<Term> takeWord();
    std::optional<Term> takeOption(std::string_view key);
    bool takeFlag(std::string_view word);
    /// The first option or flag with one of these names. A flag comes as an option without a value.
    std::optional<Term> takeNamed(const std::function<bool(std::string_view)>& isWanted);
    double takeNumber(std::string_view key, double fallback, double whole = 1);
    void expectEmpty() const;

    double number(std::string_view expression, double whole = 1) const;
    Rgba color(std::string_view text) const;
    void note(std::string_view fact) const;

private:
    std::optional<Term> takeIf(const std::function<bool(const Term&)>& matches);

    const Kit& kit_;
    const Json& source_;
    const Variables& variables_;
    std::string& transcript_;
    std::vector<Term> terms_;
};

}  // namespace pack
