/*
 * Resolves written layers into a tree of Layer objects and a digest of what was read.
 * Studio::compose makes the root and starts a Composer, whose addEach, add and addOne work down
 * through groups, while addShape goes back into addAll for the layers that a shape is made of.
 * Each level gets the w, h and s of its own box, and a finished layer is moved into its parent on
 * the way back. One transcript runs through the whole walk, and compose digests it only when the
 * walk is over.
 */
#include "pack/draw/Studio.h"

#include <algorithm>
#include <cstdio>

#include "pack/draw/Effects.h"
#include "pack/draw/Figures.h"

namespace pack {
namespace {

// Depth 24 is still resolved and depth 25 is refused. Groups and shape calls both add a level, so
// a very deep drawing meets the same limit as endless recursion.
constexpr int kDeepestNesting = 24;
constexpr double kLargestSide = 12000;

constexpr std::pair<const char*, cairo_operator_t> kBlends[] = {
    {"atop", CAIRO_OPERATOR_ATOP},
    {"behind", CAIRO_OPERATOR_DEST_OVER},
    {"erase", CAIRO_OPERATOR_DEST_OUT},
    {"add", CAIRO_OPERATOR_ADD},
};

// Works on a copy and overwrites w, h and s, so an inner box replaces the sizes of the outer one.
// A box of 200 by 100 gives w 200, h 100 and s 100.
Variables withBox(Variables variables, Extent box) {
    variables["w"] = numberText(box.width);
    variables["h"] = numberText(box.height);
    variables["s"] = numberText(std::min(box.width, box.height));
    return variables;
}

/// "x,y" with percentages of the box's sides, or one value for both with a percentage of the smaller side.
std::optional<Extent> takePair(Line& line, std::string_view key, Extent box) {
    const auto option = line.takeOption(key);
    if (!option) return std::nullopt;
    const std::vector<std::string> values = split(option->value, ',');
    if (values.size() > 2) throw PhraseError("\"" + option->key + "\" has too many values");
    if (values.size() == 2) return Extent{line.number(values[0], box.width), line.number(values[1], box.height)};
    // A lone percentage keeps both values equal: in a 200 by 100 box, 50% gives 50 by 50, where
    // 50%,50% gives 100 by 50.
    const double both = line.number(values[0], std::min(box.width, box.height));
    return Extent{both, both};
}

// Needs the layer's size to be set already, because percentages here are of the layer's own box
// and not of its parent's.
void takeInset(Line& line, Layer& layer) {
    const auto option = line.takeOption("inset");
    if (!option) return;
    const std::vector<std::string> values = split(option->value, ',');
    if (values.size() == 3 || values.size() > 4) throw PhraseError("inset takes all, or x,y, or left,top,right,bottom");
    const double width = layer.size.width, height = layer.size.height;
    // The index wraps round the values. With two, right reuses the first and bottom the second;
    // with one, all four sides share it and a percentage is of the smaller side. So inset=10 turns
    // 200 by 100 into 180 by 80.
    const auto side = [&](std::size_t index, double whole) {
        return line.number(values[index % values.size()], values.size() == 1 ? std::min(width, height) : whole);
    };
    const double left = side(0, width), top = side(1, height), right = side(2, width), bottom = side(3, height);
    layer.size = {width - left - right, height - top - bottom};
    layer.x += (left - right) / 2;
    layer.y += (top - bottom) / 2;
}

void takePlacement(Line& line, Extent parent, Layer& layer) {
    // Without any options the layer fills its parent and sits at its centre.
    layer.size = takePair(line, "size", parent).value_or(parent);
    const Extent at = takePair(line, "at", parent).value_or(Extent{parent.width / 2, parent.height / 2});
    const Extent move = takePair(line, "move", parent).value_or(Extent{});
    layer.x = at.width + move.width;
    // "at" and "move" count down from the parent's top, the layer's y up from its bottom: at=50,20
    // in a box 100 high gives y 80.
    layer.y = parent.height - at.height - move.height;
    takeInset(line, layer);
    // Measured against a box of 1 by 1, so that 50% and 0.5 mean the same. A flip is kept as a
    // negative horizontal scale.
    const Extent scale = takePair(line, "scale", {1, 1}).value_or(Extent{1, 1});
    layer.scaleX = line.takeFlag("flip") ? -scale.width : scale.width;
    layer.scaleY = scale.height;
    layer.turn = line.takeNumber("turn", 0);
    layer.alpha = line.takeNumber("alpha", 1);
    // The loop does not stop at the first match, so of several blend words on one line the last in
    // the table wins.
    for (const auto& [word, blend] : kBlends) {
        if (line.takeFlag(word)) layer.blend = blend;
    }
}

/// A shape sees none of its caller's variables, so what an argument says of them is worked out at the call.
std::string argumentValue(const Line::Term& term, const Variables& variables) {
    // A percentage is passed on as written, to be measured where the shape uses it.
    if (term.quoted || term.value.ends_with('%')) return term.value;
    if (const auto found = variables.find(term.value); found != variables.end()) return found->second;
    try {
        // For a caller whose box is 80 wide, w/2 arrives in the shape as 40.
        return numberText(evaluate(term.value, variables));
    } catch (const PhraseError&) {
        // Then it is a name or a paint, whose colours may start with a variable.
    }
    std::string value;
    // Only the name at the front of each stop is looked up. With c holding red, c-20>white becomes
    // red-20>white.
    for (std::string stop : split(term.value, '>')) {
        const std::string name = stop.substr(0, stop.find_first_of("+-/:"));
        if (const auto found = variables.find(name); found != variables.end())
            stop.replace(0, name.size(), found->second);
        value += (value.empty() ? "" : ">") + stop;
    }
    return value;
}

/// Fills in each "{colour}" of an SVG shape.
std::string coloredSvg(std::string document, const Kit& kit, const Variables& parameters) {
    // The text put in holds no brace, so the search can start from the front each time.
    for (std::size_t start; (start = document.find('{')) != std::string::npos;) {
        const std::size_t length = document.find('}', start) - start;
        const Rgba color = kit.color(std::string_view(document).substr(start + 1, length - 1), parameters);
        char text[64];
        // Channels are scaled from 0..1 to 0..255 while alpha stays a share: full red at half
        // alpha is written rgba(255,0,0,0.500).
        std::snprintf(text, sizeof text, "rgba(%.0f,%.0f,%.0f,%.3f)", color.r * 255, color.g * 255, color.b * 255,
                      color.a);
        document.replace(start, length + 1, text);
    }
    return document;
}

/// Resolves the layers of one drawing.
class Composer {
public:
    explicit Composer(const Kit& kit) : kit_(kit) {}

    /// `list` is one layer or a list of layers.
    void addAll(const Json& list, const Variables& outer, Layer& parent, int depth) {
        // An array is read here as a list of layers, not as a group with a head, so a group has to
        // be an element of such a list.
        addEach(list.isArray() ? list.items() : Json::Array{list}, outer, parent, depth);
    }

    const std::string& transcript() const { return transcript_; }

private:
    void addEach(const Json::Array& layers, const Variables& outer, Layer& parent, int depth) {
        const Variables variables = withBox(outer, parent.size);
        // The brackets put the nesting into the digest: the same lines grouped differently give a
        // different transcript.
        transcript_ += "[";
        for (const Json& layer : layers) add(layer, variables, parent, depth);
        transcript_ += "]";
    }

    /// A layer is a line, or a list: a line followed by the layers that are drawn in its box.
    void add(const Json& written, const Variables& variables, Layer& parent, int depth) {
        if (written.isArray() && written.items().empty()) written.fail("this group is empty");
        const Json& head = written.isArray() ? written.items().front() : written;
        const Json::Array inside =
            written.isArray() ? Json::Array(written.items().begin() + 1, written.items().end()) : Json::Array{};
        blame(head, [&] {
            if (depth > kDeepestNesting) throw PhraseError("a shape draws itself");
            std::vector<std::string> tokens = tokenize(head.text());
            // Loops and conditions are taken out of the tokens first, so that the Line sees only
            // what describes the layer.
            const std::vector<std::string> conditions = takeAll(tokens, "if=");
            // Conditions are tested in each round, with the loop's variables in place: for=i:1..3
            // with if=i!=2 leaves out the middle layer.
            for (const Variables& round : expandLoops(loopsOf(takeAll(tokens, "for=")), variables)) {
                const auto holds = [&](const std::string& test) {
                    return evaluate(substitute(test, round), round) != 0;
                };
                if (!std::ranges::all_of(conditions, holds)) continue;
                // Each round needs a new Line, because addOne uses up the options it takes.
                Line line(kit_, head, tokens, round, transcript_);
                addOne(line, inside, parent, depth);
            }
        });
    }

    // The order of the takes matters. Placement, effects and "clip" come before the shape, which
    // fills its open parameters from the words that are left, and expectEmpty must follow the last
    // take.
    void addOne(Line& line, const Json::Array& inside, Layer& parent, int depth) {
        const std::string name = line.takeWord().value_or(Line::Term{}).value;
        const FigureReader figure = findFigure(name);
        const Shape* shape = figure ? nullptr : &kit_.shape(name, line.source());

        // A shape's own parameters come first, so that they may be named like any option.
        Variables arguments = figure ? Variables{} : takeNamedArguments(line, *shape);
        Layer layer;
        takePlacement(line, parent.size, layer);
        // A layer without area is dropped together with everything inside it, and is no error, so
        // a loop or an inset may shrink a box to nothing.
        if (layer.size.width <= 0 || layer.size.height <= 0 || layer.scaleX * layer.scaleY == 0) return;
        layer.effects = takeEffects(line, layer.size);
        const bool clips = line.takeFlag("clip");
        if (figure) {
            figure(line, layer);
        } else {
            addShape(line, *shape, std::move(arguments), layer, depth);
        }
        line.expectEmpty();

        // Children up to this index belong to the shape itself. With "clip", only those added
        // after it are limited to what is already painted, and one that chose its own blend keeps
        // it.
        const std::size_t own = layer.children.size();
        addEach(inside, line.variables(), layer, depth + 1);
        for (std::size_t i = own; clips && i < layer.children.size(); ++i) {
            if (layer.children[i].blend == CAIRO_OPERATOR_OVER) layer.children[i].blend = CAIRO_OPERATOR_ATOP;
        }
        // This comes last because the calls above still fill the layer.
        parent.children.push_back(std::move(layer));
    }

    static Variables takeNamedArguments(Line& line, const Shape& shape) {
        Variables arguments;
        // Parameters that the call does not name stay absent, which is how addShape knows which
        // ones to fill.
        for (const auto& [name, fallback] : shape.parameters) {
            if (const auto term = line.takeOption(name)) arguments[name] = argumentValue(*term, line.variables());
        }
        return arguments;
    }

    // Box and language are set first, so that defaults can use them. Then each open parameter
    // takes the next word of the call, or its default, which may use the parameters settled before
    // it. With parameters a, b and c, a call with b=5 and the words 1 and 2 gives a 1, b 5 and c
    // 2.
    void addShape(Line& line, const Shape& shape, Variables arguments, Layer& layer, int depth) {
        arguments = withBox(std::move(arguments), layer.size);
        if (const auto language = line.variables().find("lang"); language != line.variables().end()) {
            arguments.insert(*language);
        }
        for (const auto& [name, fallback] : shape.parameters) {
            if (arguments.contains(name)) continue;
            const auto word = line.takeWord();
            arguments[name] = word ? argumentValue(*word, line.variables()) : substitute(fallback, arguments);
        }
        // An error inside the shape becomes a PhraseError again, so that it can be blamed on the
        // calling line. Nested calls each add their own "in" in front.
        try {
            if (!shape.isSvg) return addAll(shape.body, arguments, layer, depth + 1);
            const std::string document =
                blame(shape.body, [&] { return coloredSvg(shape.body.text(), kit_, arguments); });
            line.note(document);
            // Captures copies, because the function is kept in the layer and runs after this
            // call's locals are gone.
            layer.figure = [document, size = layer.size, source = shape.body](cairo_t* context) {
                drawSvg(context, document, size, source);
            };
        } catch (const SourceError& error) {
            // The mistake is more often in the call than in the shape.
            throw PhraseError(std::string("in\n  ") + error.what());
        }
    }

    static std::vector<std::string> takeAll(std::vector<std::string>& tokens, std::string_view prefix) {
        std::vector<std::string> values;
        // The predicate collects and removes in one pass, keeping the written order: the token
        // "if=i>2" leaves the value "i>2".
        std::erase_if(tokens, [&](const std::string& token) {
            if (token.starts_with(prefix)) values.push_back(token.substr(prefix.size()));
            return token.starts_with(prefix);
        });
        return values;
    }

    static std::vector<Phrase::Option> loopsOf(const std::vector<std::string>& written) {
        std::vector<Phrase::Option> loops;
        for (const std::string& loop : written) {
            // The first colon splits name from range, so "i:1..5" gives "i" and "1..5".
            const std::size_t colon = loop.find(':');
            if (colon == std::string::npos) throw PhraseError("write a loop as for=i:1..5");
            loops.emplace_back(loop.substr(0, colon), loop.substr(colon + 1));
        }
        return loops;
    }

    const Kit& kit_;
    std::string transcript_;
};

}  // namespace

Studio::Studio(const Sources& sources, const Texts& texts) : kit_(std::make_unique<Kit>(sources, texts)) {}

// Defined here because the header only declares Kit, and unique_ptr needs the whole type to delete
// it.
Studio::~Studio() = default;

Drawing Studio::compose(const Json& layers, Extent size, const Variables& variables) const {
    auto root = std::make_shared<Layer>();
    root->size = size;
    Composer composer(*kit_);
    composer.addAll(layers, variables, *root, 0);
    // The size goes into the digest as well, since the same layers in another box make another
    // picture.
    return {size, digest(numberText(size.width) + "x" + numberText(size.height) + composer.transcript()), root};
}

Rgba Studio::color(std::string_view text, const Variables& variables) const {
    return kit_->color(text, variables);
}

double Studio::textWidth(const std::string& text, double fontSize, const std::string& language) const {
    return kit_->typesetter.set(text, language).width * fontSize;
}

std::vector<std::string> Studio::iconNames() const {
    return kit_->icons.names();
}

Extent parseExtent(std::string_view text, const Variables& variables) {
    const std::vector<std::string> sides = split(substitute(text, variables), 'x');
    // With one side, front and back are the same element, which makes the square. Every "x"
    // separates, so a side cannot call max. A side of exactly 12000 is still accepted.
    const Extent size{evaluate(sides.front(), variables), evaluate(sides.back(), variables)};
    if (sides.size() > 2 || std::min(size.width, size.height) <= 0 ||
        std::max(size.width, size.height) > kLargestSide) {
        throw PhraseError("\"" + std::string(text) + "\" is not a size such as 170x85");
    }
    return size;
}

}  // namespace pack
