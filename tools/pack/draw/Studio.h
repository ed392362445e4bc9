#pragma once

#include <memory>
#include <string_view>

#include "pack/draw/Drawing.h"
#include "pack/draw/Rgba.h"
#include "pack/frame/Phrase.h"
#include "pack/frame/Plan.h"

namespace pack {

struct Kit;

/// Turns layer lists into drawings, with the colours and shapes of every file in art/. Safe on any thread.
class Studio {
public:
    Studio(const Sources& sources, const Texts& texts);
    ~Studio();

    /// `layers` is one layer or a list of them. The variable "lang" chooses the language of texts.
    Drawing compose(const Json& layers, Extent size, const Variables& variables = {}) const;

    /// A colour such as "gold", "red-20", "white/50" or "#ffcc00". Throws PhraseError.
    Rgba color(std::string_view text, const Variables& variables = {}) const;

    /// The size of a line of text at this font size, without effects.
    double textWidth(const std::string& text, double fontSize, const std::string& language) const;
    std::vector<std::string> iconNames() const;

private:
    std::unique_ptr<Kit> kit_;
};

/// Reads "170x85", or "170" for a square. Throws PhraseError.
Extent parseExtent(std::string_view text, const Variables& variables = {});

}  // namespace pack
