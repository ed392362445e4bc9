#pragma once

#include <map>
#include <string>

#include "pack/draw/Rgba.h"
#include "pack/draw/Svg.h"
#include "pack/draw/Typesetter.h"
#include "pack/frame/Phrase.h"

namespace pack {

/// A named drawing with parameters: a list of layers, or an SVG document.
struct Shape {
    /// With their defaults, in the order in which bare words fill them.
    std::vector<Phrase::Option> parameters;
    Json body;
    bool isSvg = false;
};

/// All that layers are drawn with.
struct Kit {
    Kit(const Sources& sources, const Texts& texts);

    /// A palette name, a variable or "#rrggbb[aa]", then any of "+n" (lighter), "-n" (darker) and "/n" (opacity).
    Rgba color(std::string_view text, const Variables& variables) const;

    /// The shape of this name in the caller's own file, else in the shared kit, else in the one other file that has it.
    const Shape& shape(const std::string& name, const Json& caller) const;

    Icons icons;
    Typesetter typesetter;
    const Texts& texts;

private:
    void addShape(const std::string& heading, const Json& body, bool isSvg);
    Rgba color(std::string_view text, const Variables& variables, int depth) const;

    std::map<std::string, Json, std::less<>> palette_;
    std::multimap<std::string, Shape> shapes_;
};

}  // namespace pack
