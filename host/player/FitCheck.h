#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

/// Looks at the screen or dialog in front as a picky player would: text that does not fit, things that lie on each
/// other, lines broken in the wrong place, and a full screen that lets what lies behind it show at an edge. It reads
/// the scene's nodes, and draws only a full screen, once, to see its edges, and the scene with its texts and without,
/// to see their letters stand out.
namespace player {

enum class Misfit {
    /// Taller or wider than the box it is given, or out of the button or picture that it sits on.
    LabelOutOfBox,
    /// Partly over nothing of its dialog.
    LabelOutOfDialog,
    /// Partly off the screen, or on or over an edge of a full screen where what lies behind shows.
    LabelOffScreen,
    /// Its glyphs' ink, marks above and below the line included, meets another text's.
    LabelOverLabel,
    LabelOverButton,
    ButtonUnderButton,
    /// A full screen lets what lies behind it show at an edge.
    ShowsBehind,
    BreaksInsideWord,
    BreaksAtMark,
    /// The ink of one of its lines, outline included, runs into another's.
    LinesOnLines,
    /// Its glyphs run off the face of a plate that a background picture paints.
    LabelOffPlate,
    /// A Japanese line broken between two words of a phrase, or a line that starts with a particle or a demonstrative.
    BreaksInsidePhrase,
    /// A short word alone on a paragraph's last line, where the lines could have been balanced.
    LoneShortLastLine,
    /// A line broken between two words where it had room to end after a sentence or a clause, or at a Thai space.
    BreaksAtWeakerPlace,
    /// A badge lies on the glyphs of a text, diacritics included.
    BadgeOnText,
    /// An icon of a button, or a picture beside a text, comes too close to the glyphs of its text.
    IconOnText,
    /// A tutorial's text or skip button, or a dialog's own counter, over the part of the play that it speaks of.
    CoversPlay,
    /// Set under the smallest size that reads on a phone.
    TextTooSmall,
    /// A title, on a ribbon or a bare panel, shrunk under half of its size in English.
    TitleShrunk,
    /// A plate stretched to hold its text, or a text, comes to a side of the screen or runs past it.
    AtScreenSide,
    /// Its glyphs' ink, outline included, meets the ink of a picture that is not what it is laid on or captions.
    LabelOverPicture,
    /// A text or a button stands, at rest, where the phone's cutout or its home bar takes the screen.
    InUnsafeRoom,
    /// Its glyphs' ink, outline included, runs across the rim that the picture it is laid on draws inside its box.
    LabelAcrossRim,
    /// A number stands alone on the last line of a text, parted from the words that it counts.
    LoneNumberOnLastLine,
    /// A line ends with a number, and the next begins with the word that it counts: "costs 1 | energy".
    NumberPartedFromUnit,
    /// A picture, not a backdrop or a bar drawn to the screen's edges, shows in part and runs past an edge.
    PictureOffScreen,
    /// A badge grown with its words covers more of a picture beside it than it does at its own size.
    GrownBadgeOnPicture,
    /// A button's own word, as its price or "Free", set on more than one line.
    ButtonLabelOnTwoLines,
    /// A picture or a text that a clip holding it cuts where it rests, as a strip cuts a badge grown past it.
    CutByClip,
    /// Its ink fades into what lies under it, as white letters on a light road.
    TextWithoutContrast,
    /// A button's own word comes near what the button's picture draws off the face that the word is set on: a figure,
    /// as a ticket at a pill's end, or the pill's rim.
    WordOffButtonFace,
};
constexpr int kMisfitKinds = static_cast<int>(Misfit::WordOffButtonFace) + 1;

struct Misplacement {
    Misfit kind;
    /// As `tree` names the node at fault, and the other one where two meet.
    std::string what;
    std::string other;
    /// Where a line breaks, or how far the edge shows.
    std::string detail;
};

/// The layer that scrolls the node so far that it passes under what stands still, such as the bars of a map; null
/// where it stands where it is laid out.
const engine::Node* farScrollerOf(const engine::Node& node);
/// What flies across a screen and is laid out nowhere, such as the hub's balloon.
bool isPasserBy(const engine::Node& node);
/// Where most letters of its lines have ink, in the world: what it lays on what lies under it.
engine::Rect lettersBox(const engine::Label& label);

/// The rules that a look applies. The contrast rule draws the scene twice: a look that only seeks faults of the code
/// around it, as under the address checks, may leave it out.
enum class Rules { All, AllButContrast };

/// Of the front dialog or, without one, the screen, with the lines judged in the game's language.
std::vector<Misplacement> findMisfits(Rules rules = Rules::All);

const char* describe(Misfit kind);
/// One line.
std::string describe(const Misplacement& misfit);

}  // namespace player
