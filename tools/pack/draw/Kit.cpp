/*
 * Loads the palette and the named shapes from the art sources and looks them up for the layers
 * that use them. The constructor reads the JSON files first and then the SVG files, and passes
 * both kinds of shape through addShape. Later lookups only read: shape picks the definition
 * nearest to the caller, and color resolves a text recursively down to a literal.
 */
#include "pack/draw/Kit.h"

#include <charconv>
#include <filesystem>

#include "pack/draw/Figures.h"

namespace pack {
namespace {

// How many variables and palette names may lead from one to the next. It ends colours that refer
// to each other in a circle: the 17th step throws.
constexpr int kLongestColorChain = 16;
constexpr std::string_view kSharedKit = "art/kit/";

std::optional<Rgba> hexColor(std::string_view digits) {
    std::uint32_t value = 0;
    // Parsing has to reach the end of the text, which rules out foreign characters. The length
    // check then refuses empty and overlong texts.
    const bool isHex = std::from_chars(digits.begin(), digits.end(), value, 16).ptr == digits.end();
    if (!isHex || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get an opaque alpha, so both forms share one layout: ff8000 becomes ff8000ff.
    if (digits.size() == 6) value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return (value >> shift & 0xff) / 255.0; };
    return Rgba{channel(24), channel(16), channel(8), channel(0)};
}

Rgba modified(Rgba color, char sign, double amount) {
    // Scales the alpha the colour already has: "/50" turns 0.8 into 0.4. The cap keeps it from
    // raising the opacity.
    if (sign == '/') color.a *= std::min(amount, 1.0);
    return sign == '+' ? color.lighter(amount) : sign == '-' ? color.darker(amount) : color;
}

std::string svgParameters(const std::string& document) {
    constexpr std::string_view kAttribute = "data-parameters=\"";
    const std::size_t found = document.find(kAttribute);
    if (found == std::string::npos) return "";
    const std::size_t start = found + kAttribute.size();
    return document.substr(start, document.find('"', start) - start);
}

}  // namespace

Kit::Kit(const Sources& sources, const Texts& texts) : icons(sources), typesetter(sources), texts(texts) {
    for (const std::string& path : sources.list("art", ".json")) {
        const Json file = sources.readJson(path);
        for (const auto& [name, value] : file["colors"].members()) {
            // A colour name has to be unique across all files, unlike a shape name, which several
            // files may define.
            const auto [earlier, isFirst] = palette_.emplace(name, value);
            if (!isFirst) value.fail("this colour is repeated; it is also in " + earlier->second.where());
        }
        for (const auto& [heading, body] : file["shapes"].members()) addShape(heading, body, false);
    }
    for (const std::string& path : sources.list("art", ".svg")) {
        // An SVG gets a heading like a JSON shape's: star.svg with data-parameters="size=3"
        // becomes "star size=3".
        const Json body(sources.read(path), path);
        addShape(std::filesystem::path(path).stem().string() + " " + svgParameters(body.text()), body, true);
    }
}

void Kit::addShape(const std::string& heading, const Json& body, bool isSvg) {
    const Phrase phrase = blame(body, [&] { return Phrase::parse(heading); });
    if (phrase.words.size() != 1) body.fail("a shape's heading is its name, then parameter=default for each parameter");
    if (findFigure(phrase.words[0])) body.fail("this name belongs to a built-in figure");
    for (const auto& [name, fallback] : phrase.options) {
        if (name == "w" || name == "h" || name == "s") body.fail("w, h and s are the shape's box, not parameters");
    }
    shapes_.emplace(phrase.words[0], Shape{phrase.options, body, isSvg});
}

const Shape& Kit::shape(const std::string& name, const Json& caller) const {
    // Rank of a definition: 0 in the caller's file, 1 for an SVG or the shared kit, 2 for another
    // file.
    const auto distance = [&](const Shape* shape) {
        const std::string_view file = shape->body.file();
        return file == caller.file() ? 0 : shape->isSvg || file.starts_with(kSharedKit) ? 1 : 2;
    };
    std::vector<const Shape*> found;
    for (auto [next, end] = shapes_.equal_range(name); next != end; ++next) found.push_back(&next->second);
    if (found.empty()) throw PhraseError("unknown shape \"" + name + "\"");
    std::ranges::sort(found, {}, distance);
    // After sorting, only a tie for the nearest rank is ambiguous. A shape in the kit wins over
    // one elsewhere, but two in other files are an error.
    if (found.size() > 1 && distance(found[0]) == distance(found[1])) {
        throw PhraseError("the shape \"" + name + "\" is both in " + found[0]->body.where() + " and in " +
                          found[1]->body.where());
    }
    return *found.front();
}

Rgba Kit::color(std::string_view text, const Variables& variables) const {
    return color(text, variables, 0);
}

Rgba Kit::color(std::string_view text, const Variables& variables, int depth) const {
    const std::string unknown = "unknown colour \"" + std::string(text) + "\"";
    if (depth > kLongestColorChain) throw PhraseError(unknown);
    // Splitting at the last sign applies the changes from left to right: "red+20/50" lightens red
    // by 0.2, then halves its opacity. The depth stays, because the text gets shorter. Names
    // containing one of these signs cannot be looked up.
    if (const std::size_t sign = text.find_last_of("+-/"); sign != std::string::npos) {
        return modified(color(text.substr(0, sign), variables, depth), text[sign],
                        evaluate(text.substr(sign + 1), variables) / 100);
    }
    // A variable hides a palette colour of the same name. Its value is resolved without variables,
    // so a variable red=red reaches the palette instead of itself.
    if (const auto found = variables.find(text); found != variables.end()) return color(found->second, {}, depth + 1);
    if (const auto found = palette_.find(text); found != palette_.end())
        return color(found->second.text(), {}, depth + 1);
    if (const auto literal = text.starts_with('#') ? hexColor(text.substr(1)) : std::nullopt) return *literal;
    throw PhraseError(unknown);
}

}  // namespace pack
