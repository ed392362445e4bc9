#include "host/player/SizeCheck.h"

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/input/MenuItem.h"
#include "host/player/PictureInk.h"
#include "host/player/PlateCheck.h"
#include "host/player/SceneSearch.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/PictureLettering.h"
#include "ui/text/LabelExt.h"

using namespace engine;

namespace player {
namespace {

/// What a title keeps of its English size at least.
constexpr float kLeastShareOfEnglish = 0.5f;
/// A size is a product of the scales of a text and its parents, which the float's precision leaves a few millionths
/// short of the floor that the fitting set it at: a share that small of a size is no shortfall, a hundredth of a point
/// is.
constexpr float kProductError = 1e-5f;

/// Under that least, by more than the float's error.
bool isUnder(float size, float least) {
    return size < least * (1 - kProductError);
}

/// What an em of it measures up its lines, in points of a phone's screen, with every button that holds it at rest:
/// a button breathes and gives under a finger about the scale at which it rests, where its text is judged.
float setSize(const Node& label, float fontSize) {
    const float swing = plumvale::swingAboutRest(label);
    return swing > 0 ? fontSize * label.toWorldTransform().yAxis.length() / swing * plumvale::phonePointsPerPoint() : 0;
}

bool isOnButton(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (dynamic_cast<const MenuItem*>(up)) return true;
    }
    return false;
}

/// On the screen, as a text would be set in English with the scales of its parents and its own before any fitting;
/// none for a text that is not the game's.
float englishSize(const Label& label) {
    const auto* text = dynamic_cast<const plumvale::LabelExt*>(&label);
    const Node* parent = label.getParent();
    return text && parent ? setSize(*parent, text->englishSize()) : 0;
}

/// A text, set as a label or lettered into a picture, at its size and English's on the screen.
struct SetText {
    std::string name;
    float size;
    float english;
    /// Any text but a button's keeps half of its English size, on a ribbon or a bare panel alike: under twice the
    /// smallest size that reads, only a title can shrink under half without shrinking under that.
    bool isTitle;
};

void judge(const SetText& text, std::vector<Misplacement>& found) {
    if (isUnder(text.size, plumvale::kSmallestTextSize)) {
        found.push_back({Misfit::TextTooSmall,
                         text.name,
                         {},
                         formatText("%.2f points, under %.0f", text.size, plumvale::kSmallestTextSize)});
    } else if (text.isTitle && isUnder(text.size, kLeastShareOfEnglish * text.english)) {
        found.push_back({Misfit::TitleShrunk,
                         text.name,
                         {},
                         formatText("%.2f points, where English has %.2f", text.size, text.english)});
    }
}

/// As `tree` names the picture, with the words that it letters.
std::string letteredName(const Node& picture, const plumvale::Lettering& lettering) {
    std::string words;
    for (const std::string& line : lettering.lines) words += (words.empty() ? "" : " / ") + line;
    return nameOf(picture) + " lettered \"" + words + "\"";
}

/// How tall the ink of those characters stands, in points, set at the smallest size in the font of the game's numbers.
float inkAtTheSmallestSize(const std::string& text) {
    // It depends only on which characters there are, which a clock's seconds soon repeat.
    const std::u32string letters = toUtf32(text);
    const std::set<char32_t> kinds(letters.begin(), letters.end());
    const std::string key = toUtf8(std::u32string(kinds.begin(), kinds.end()));
    static std::map<std::string, float> known;
    const auto [found, isNew] = known.emplace(key, 0.f);
    if (!isNew) return found->second;
    Retained<Label> label = Label::create(key, vantor2d::kDefaultFontName, plumvale::kSmallestTextSize);
    if (const std::optional<Rect> ink = label ? inkOf(*label) : std::nullopt) found->second = ink->size.height;
    return found->second;
}

/// A text drawn in pictures has no font size: the ink of its pictures, as they are shown, must stand as tall as that of
/// its characters in the game's number font at 14 points. Their outline is drawn as ink, as a label's is.
void judgePictureText(const Node& text, std::vector<Misplacement>& found) {
    const auto* pictures = dynamic_cast<const vantor2d::VTLabelSpriteFrame*>(&text);
    const std::optional<Rect> ink = inkOfPictureText(text);
    const float swing = plumvale::swingAboutRest(text);
    if (!pictures || !ink || swing <= 0) return;
    const float shown = ink->size.height / swing * plumvale::phonePointsPerPoint();
    const float least = inkAtTheSmallestSize(pictures->getString());
    if (isUnder(shown, least)) {
        found.push_back({Misfit::TextTooSmall,
                         nameOf(text),
                         {},
                         formatText("ink %.2f points high, under %.2f: the number font's at %.0f points", shown, least,
                                    plumvale::kSmallestTextSize)});
    }
}

}  // namespace

void checkTextSizes(const std::vector<const Label*>& labels, const std::vector<const Node*>& pictures,
                    std::vector<Misplacement>& found) {
    for (const Label* label : labels) {
        judge({nameOf(*label), setSize(*label, label->getFontSize()), englishSize(*label), !isOnButton(*label)}, found);
    }
    // A picture's lettering is shrunk into a box of its own, as a title is onto its ribbon.
    for (const Node* picture : pictures) {
        for (const plumvale::Lettering& lettering : plumvale::letteringOf(*picture)) {
            judge({letteredName(*picture, lettering), setSize(*picture, lettering.em),
                   setSize(*picture, lettering.englishEm), !isOnButton(*picture)},
                  found);
        }
    }
    for (const Node* text : textsInPictures(pictures)) judgePictureText(*text, found);
}

}  // namespace player
