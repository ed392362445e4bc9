#include "host/player/FitCheck.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Paint.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Surface.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"
#include "host/player/BadgeCheck.h"
#include "host/player/BestBreaking.h"
#include "host/player/ButtonFaceCheck.h"
#include "host/player/ButtonLabelCheck.h"
#include "host/player/ClipCheck.h"
#include "host/player/ContrastCheck.h"
#include "host/player/CountLines.h"
#include "host/player/CoverCheck.h"
#include "host/player/EdgeCheck.h"
#include "host/player/ForcedBreaks.h"
#include "host/player/InkMeeting.h"
#include "host/player/LastLines.h"
#include "host/player/LineBreaks.h"
#include "host/player/LinesApart.h"
#include "host/player/MarkCheck.h"
#include "host/player/PartedTerms.h"
#include "host/player/PictureInk.h"
#include "host/player/PlateCheck.h"
#include "host/player/RimCheck.h"
#include "host/player/RoundEndCheck.h"
#include "host/player/SafeRoomCheck.h"
#include "host/player/SceneSearch.h"
#include "host/player/ShadeCheck.h"
#include "host/player/SideCheck.h"
#include "host/player/SizeCheck.h"
#include "host/player/WeakerBreaks.h"
#include "ui-lib/scroll/ContainerLayer.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/PictureFaces.h"
#include "ui/screen/LayerBoard.h"

using namespace engine;

namespace player {
namespace {

/// What a text may pass its box or the screen by, in points: outlines and rounding.
constexpr float kSlack = 1.5f;
/// How far two things must reach into each other, in points each way, to lie on each other rather than touch.
constexpr float kLeastOverlap = 3;
/// How far, in points each way, the glyphs of two texts may reach into each other: the rounding of their edges.
constexpr float kGlyphsTouch = 0.5f;
/// Of the smaller button's width and height, what another must cover.
constexpr float kButtonShare = 0.15f;
/// Where most letters of a line have their ink, in ems from the baseline: lines keep room above and below them, most
/// of all in scripts that stack marks.
constexpr float kInkBelowBaseline = 0.15f;
constexpr float kInkAboveBaseline = 0.7f;
/// A dialog at least this share of the screen's width and height fills it.
constexpr float kFullShare = 0.98f;
/// A dialog as large as the screen whose pictures cover this share of it is a full screen.
constexpr float kFullCoverage = 0.9f;
/// A dialog whose largest picture covers less of the screen is a staged page, whose texts stand on its shadow.
constexpr float kFrameShare = 0.12f;
/// A dialog without a panel is a full screen only on a picture that covers this share of the screen.
constexpr float kBackdropShare = 0.5f;
/// A row or column of pixels at an edge shows what lies behind when more than this share of it is see-through.
constexpr float kOpenShareOfEdge = 0.02f;
constexpr std::uint8_t kSeeThrough = 250;
/// How many points of a text, along and across, must lie on a picture of its dialog.
constexpr int kSamplesAlong = 5;
constexpr int kSamplesAcross = 2;
/// Content that scrolls further than this share of its window passes under what stands still over it, such as the bars
/// of a map; on a layer that scrolls less, it is laid out to be seen where it stands.
constexpr float kFarScroll = 0.25f;
/// What scrolls far as a map does: its pictures are a landscape whose pieces meet at the edges of their boxes.
constexpr std::string_view kMaps[] = {"VTMapLayer", "MapTouchLayer"};
/// What flies across a screen and is laid out nowhere.
constexpr std::string_view kPassersBy[] = {"BalloonVideoAdMenuItem"};
/// Full screens that leave a band at their top to the counters of the screen that opens them, which that screen lifts
/// over them so that what is bought is seen arriving.
constexpr std::string_view kOpenAtTheTop[] = {"MergeStoreAlert"};

struct Shown {
    Node* node;
    /// In world points, less what clips cut off.
    Rect box;
    /// Of a text, where its letters have ink.
    Rect ink;
    /// The layer that scrolls it far, or null.
    const Node* scroller;
    /// How many shades are drawn under it.
    int shades = 0;
    /// Of a text, where its glyphs have ink, marks above and below its lines and outline included.
    Rect glyphs{};
    /// Where it comes in drawing order among all that the board shows.
    int order = 0;
    /// Of a text, its glyphs' ink as a clip that the screen's edge cuts it at leaves it whole.
    Rect unclippedGlyphs{};
};

/// What the front board shows, in drawing order.
struct Board {
    Node* root = nullptr;
    /// A screen, or a dialog that covers it with its pictures.
    bool isFull = false;
    /// The largest picture of a dialog, which frames it; none on a staged page.
    std::optional<Rect> frame;
    /// A dialog whose background draws nothing.
    bool isPanelless = false;
    /// The shades drawn so far: what comes after them is drawn over them.
    int shades = 0;
    /// What has been gathered so far.
    int drawn = 0;
    std::vector<Shown> labels;
    std::vector<Shown> buttons;
    std::vector<Shown> pictures;
    /// Drawn in parts, each a picture; their box is where their parts stand as posed.
    std::vector<Shown> skeletons;
};

/// The thickness in points of what shows behind a full screen at each edge: bottom, top, left, right.
using EdgeStrips = std::array<float, 4>;
constexpr const char* kEdgeNames[] = {"bottom", "top", "left", "right"};

bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

bool areRelated(const Node* a, const Node* b) {
    return a == b || isAncestor(a, b) || isAncestor(b, a);
}

/// They reach into each other by more than a touch.
bool lieOnEachOther(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.size.width >= kLeastOverlap && shared.size.height >= kLeastOverlap;
}

/// Buttons keep clear margins around their pictures, so they lie on each other only when one covers a good share of
/// the other.
bool coversMuch(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    const float width = std::min(a.size.width, b.size.width);
    const float height = std::min(a.size.height, b.size.height);
    return lieOnEachOther(a, b) && shared.size.width >= kButtonShare * width &&
           shared.size.height >= kButtonShare * height;
}

bool holds(const Rect& outer, const Rect& inner, float slack = kSlack) {
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() >= outer.bottom() - slack && inner.top() <= outer.top() + slack;
}

bool hasText(const Label& label) {
    const std::string& text = label.getString();
    return label.getFontSize() > 0 && std::ranges::any_of(text, [](char letter) { return !std::isspace(letter); });
}

/// Where its lines stand in the world, whole or only where their letters have ink; its node may be larger, as large as
/// a box.
Rect textBox(const Label& label, bool inkOnly, const Transform& toWorld) {
    const float em = label.getFontSize();
    std::optional<Rect> box;
    for (const Label::TextLine& line : label.lines()) {
        if (line.box.size.width <= 0) continue;
        const Rect ink(line.box.left(), line.baseline - kInkBelowBaseline * em, line.box.size.width,
                       (kInkBelowBaseline + kInkAboveBaseline) * em);
        const Rect world = toWorld.applyToRect(inkOnly ? ink : line.box);
        box = box ? box->united(world) : world;
    }
    return box.value_or(Rect(label.getWorldBox().center(), Size()));
}

bool scrollsFar(const vantor2d::ContainerLayer& layer) {
    const Size window = layer.getBoundSize();
    const Size content = layer.getContainer()->getBoundingBox().size;
    return content.width - window.width > kFarScroll * window.width ||
           content.height - window.height > kFarScroll * window.height;
}

}  // namespace

const Node* farScrollerOf(const Node& node) {
    for (const Node* up = &node; up->getParent(); up = up->getParent()) {
        const auto* layer = dynamic_cast<const vantor2d::ContainerLayer*>(up->getParent());
        if (layer && layer->getContainer() == up && scrollsFar(*layer)) return layer;
    }
    return nullptr;
}

Rect lettersBox(const Label& label) {
    return textBox(label, true, label.toWorldTransform());
}

bool isPasserBy(const Node& node) {
    return std::ranges::any_of(kPassersBy, [&](std::string_view name) { return isA(node, name); });
}

namespace {

/// Whether the ink of a glyph of one reaches into the ink of a glyph of the other by more than a touch where both show:
/// the mark above a letter, which the boxes of the lines leave out, in a figure of the line above. Their boxes are
/// compared in the first one's space, and only those that meet are read for their ink.
bool glyphsMeet(const Shown& a, const Shown& b, const Transform& toFirst) {
    // The labels of a row, as a countdown's numbers and units, are one text, set close without a gap in some scripts.
    const Node* row = a.node->getParent();
    if (row == b.node->getParent() && dynamic_cast<const plumvale::GridNode*>(row)) return false;
    const Rect shown = a.glyphs.intersection(b.glyphs);
    if (std::min(shown.size.width, shown.size.height) <= kGlyphsTouch) return false;
    const auto& first = static_cast<const Label&>(*a.node);
    const auto& second = static_cast<const Label&>(*b.node);
    const Transform firstToWorld = first.toWorldTransform();
    const std::vector<Label::GlyphInk> theirs = second.glyphInks();
    for (const Label::GlyphInk& mine : first.glyphInks()) {
        for (const Label::GlyphInk& their : theirs) {
            const Rect boxes =
                firstToWorld.applyToRect(mine.box.intersection(toFirst.applyToRect(their.box))).intersection(shown);
            if (std::min(boxes.size.width, boxes.size.height) <= kGlyphsTouch) continue;
            const std::optional<Rect> ink = inkMeeting(first, mine, second, their);
            const Rect meeting = ink ? ink->intersection(shown) : Rect{};
            if (std::min(meeting.size.width, meeting.size.height) > kGlyphsTouch) return true;
        }
    }
    return false;
}

/// Compared in the first one's space, where two texts turned alike, as on a tilted badge, stay upright: where most of
/// their letters have ink, or glyph by glyph.
bool inksMeet(const Shown& a, const Shown& b) {
    const auto& first = static_cast<const Label&>(*a.node);
    const auto& second = static_cast<const Label&>(*b.node);
    const Transform toFirst = first.toWorldTransform().inverse() * second.toWorldTransform();
    const float scale = first.toWorldTransform().xAxis.length();
    const Rect meeting = textBox(first, true, {}).intersection(textBox(second, true, toFirst));
    const bool lettersMeet = meeting.size.width * scale >= kLeastOverlap &&
                             meeting.size.height * scale >= kLeastOverlap && lieOnEachOther(a.ink, b.ink);
    return lettersMeet || glyphsMeet(a, b, toFirst);
}

using Corners = std::array<Vec2, 4>;

Corners inWorld(Corners corners, const Transform& toWorld) {
    for (Vec2& corner : corners) corner = toWorld.apply(corner);
    return corners;
}

/// How far two shapes reach into each other along an axis.
float depthAlong(Vec2 axis, const Corners& a, const Corners& b) {
    const auto spread = [axis](const Corners& corners) {
        std::pair<float, float> range{corners[0].dot(axis), corners[0].dot(axis)};
        for (Vec2 corner : corners)
            range = {std::min(range.first, corner.dot(axis)), std::max(range.second, corner.dot(axis))};
        return range;
    };
    const auto [lowA, highA] = spread(a);
    const auto [lowB, highB] = spread(b);
    return std::min(highA, highB) - std::max(lowA, lowB);
}

/// Whether a text's ink, upright in its own space, reaches into a box of the world by more than a touch along every
/// side of both: the empty corners of the box around a tilted text, as on a badge beside a button, lie on nothing.
bool inkReachesInto(const Shown& label, const Rect& box) {
    const auto& text = static_cast<const Label&>(*label.node);
    const Corners ink = inWorld(cornersOf(textBox(text, true, {})), text.toWorldTransform());
    const Corners other = cornersOf(box);
    for (const Corners* shape : {&ink, &other}) {
        for (int side = 0; side < 2; ++side) {
            const Vec2 along = ((*shape)[side + 1] - (*shape)[side]).normalized();
            if (depthAlong({-along.y, along.x}, ink, other) < kLeastOverlap) return false;
        }
    }
    return true;
}

/// A text drawn twice in one place, as a glow under a title.
bool areCopies(const Shown& a, const Shown& b) {
    const auto& first = static_cast<const Label&>(*a.node);
    const auto& second = static_cast<const Label&>(*b.node);
    return first.getString() == second.getString() && holds(a.box, b.box) && holds(b.box, a.box);
}

/// Whether the layout puts them together: neither passes under the other as it scrolls or flies, nor lies in the dark
/// under a shade that the other stands over.
bool standTogether(const Shown& a, const Shown& b) {
    return a.scroller == b.scroller && a.shades == b.shades && !isPasserBy(*a.node) && !isPasserBy(*b.node) &&
           !areRelated(a.node, b.node);
}

bool isShadowOf(const Node& node, const Node& board) {
    return node.getParent() == &board && dynamic_cast<const ColorLayer*>(&node) && isA(board, "AlertBoard");
}

/// A see-through layer over the whole screen, as a tutorial darkens what it is not about: what lies under it has gone
/// into the background, out of the way of what stands over it.
bool isShade(const Node& node, const Rect& box) {
    const std::uint8_t alpha = node.displayedColor().a;
    return dynamic_cast<const ColorLayer*>(&node) && alpha > 0 && alpha < kSeeThrough &&
           holds(box, Rect({}, View::size()));
}

void gather(Node& node, std::optional<Rect> clip, Board& board) {
    if (!node.isVisible() || isShadowOf(node, *board.root)) return;
    Rect box = node.getWorldBox();
    if (clip) box = box.intersection(*clip);
    const bool isDrawn = node.displayedColor().a > 0 && !isEmpty(box);
    if (auto* label = dynamic_cast<Label*>(&node); label && isDrawn && hasText(*label)) {
        const Rect text = textBox(*label, false, label->toWorldTransform());
        const Rect ink = textBox(*label, true, label->toWorldTransform());
        const Rect glyphs = inkOf(*label).value_or(ink);
        board.labels.push_back({label, clip ? text.intersection(*clip) : text, clip ? ink.intersection(*clip) : ink,
                                farScrollerOf(node), board.shades, clip ? glyphs.intersection(*clip) : glyphs,
                                board.drawn++, glyphs});
    } else if (dynamic_cast<MenuItem*>(&node) && !isEmpty(box)) {
        const Rect face = shownPartOfTapAnywhere(node).value_or(box);
        board.buttons.push_back({&node, face, face, farScrollerOf(node), board.shades});
    } else if (isDrawn && (dynamic_cast<ColorLayer*>(&node) ||
                           (dynamic_cast<Sprite*>(&node) && static_cast<Sprite&>(node).getTexture()))) {
        board.pictures.push_back({&node, box, box, farScrollerOf(node), board.shades, {}, board.drawn++});
        if (isShade(node, box)) ++board.shades;
    } else if (const auto* skeleton = dynamic_cast<const AnimationPlayer*>(&node);
               skeleton && node.displayedColor().a > 0) {
        Rect posed = node.toWorldTransform().applyToRect(skeleton->getPoseBounds());
        if (clip) posed = posed.intersection(*clip);
        if (!isEmpty(posed))
            board.skeletons.push_back({&node, posed, posed, farScrollerOf(node), board.shades, {}, board.drawn++});
    }

    if (const auto* layer = dynamic_cast<const vantor2d::VTClipLayer*>(&node); layer && layer->getClipTopBounds()) {
        clip = clip ? clip->intersection(layer->getWorldClipBoundRect()) : layer->getWorldClipBoundRect();
    } else if (const auto* scissor = dynamic_cast<const ScissorClip*>(&node); scissor && scissor->isClippingEnabled()) {
        clip = clip ? clip->intersection(scissor->getWorldClippingRegion()) : scissor->getWorldClippingRegion();
    }
    for (Node* child : node.ownChildren()) gather(*child, clip, board);
}

/// The last dialog in drawing order, or the screen.
Node* frontBoard() {
    Node* screen = nullptr;
    Node* dialog = nullptr;
    for (Node* node : visibleNodes()) {
        if (!screen && isA(*node, "LayerBoard")) screen = node;
        if (isA(*node, "AlertBoard")) dialog = node;
    }
    return dialog ? dialog : screen;
}

float areaOf(const Rect& box) {
    return box.size.width * box.size.height;
}

/// The board alone, without a dialog's shadow and without the texts asked for, drawn from its parent's origin, which
/// for a dialog is the screen's.
std::optional<Image> drawAlone(Node& board, const std::vector<Shown>& hidden = {}) {
    std::vector<Node*> hiding;
    for (Node* child : board.ownChildren()) {
        if (child->isVisible() && isShadowOf(*child, board)) hiding.push_back(child);
    }
    for (const Shown& each : hidden) hiding.push_back(each.node);
    for (Node* node : hiding) node->setVisible(false);
    std::optional<Image> picture = Surface::picture(board, View::size());
    for (Node* node : hiding) node->setVisible(true);
    return picture;
}

/// A board drawn alone has the pixels of the frame that the game lays out for, which a wide screen scales to fit.
float drawnPerPoint(const Image& picture) {
    return static_cast<float>(picture.width()) / View::size().width;
}

bool isOpen(const Image& picture, int x, int y) {
    return picture.at(x, y).a < kSeeThrough;
}

float coverageOf(const Image& picture) {
    const auto covered = std::ranges::count_if(picture.pixels(), [](Color pixel) { return pixel.a >= kSeeThrough; });
    return static_cast<float>(covered) / static_cast<float>(std::max<std::size_t>(1, picture.pixels().size()));
}

/// A dialog as large as the screen is a full screen when its pictures cover it, and a staged page when they do not.
bool fillsTheScreen(Node& board) {
    if (!isA(board, "AlertBoard")) return true;
    const Rect box = board.getWorldBox();
    const Size screen = View::size();
    if (box.size.width < kFullShare * screen.width || box.size.height < kFullShare * screen.height) return false;
    const std::optional<Image> picture = drawAlone(board);
    return picture && coverageOf(*picture) >= kFullCoverage;
}

bool drawsAnything(const Node& node) {
    if (dynamic_cast<const ColorLayer*>(&node)) return true;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) return true;
    return std::ranges::any_of(node.ownChildren(), [](const auto& child) { return drawsAnything(*child); });
}

/// A dialog built on a background that draws nothing has no panel, however large its pictures, as the welcome back
/// or a sale whose title and cards stand apart.
bool hasNoPanel(const Node& board) {
    const auto* layer = dynamic_cast<const plumvale::LayerBoard*>(&board);
    const Node* background = layer ? layer->getBackgroundNode() : nullptr;
    return background && !drawsAnything(*background);
}

Board scanFront() {
    Board board;
    board.root = frontBoard();
    if (!board.root) return board;
    board.isPanelless = isA(*board.root, "AlertBoard") && hasNoPanel(*board.root);
    gather(*board.root, std::nullopt, board);
    const auto largest =
        std::ranges::max_element(board.pictures, {}, [](const Shown& each) { return areaOf(each.box); });
    const Size screen = View::size();
    const float largestArea = largest != board.pictures.end() ? areaOf(largest->box) : 0;
    if (largestArea >= kFrameShare * screen.width * screen.height) board.frame = largest->box;
    // Without a panel, cards that fill the screen between them still stand on its shade, as the coin store's list
    // does, however many of its rows are on show; a full screen lies on a backdrop.
    const bool hasBackdrop = largestArea >= kBackdropShare * screen.width * screen.height;
    board.isFull = (!board.isPanelless || hasBackdrop) && fillsTheScreen(*board.root);
    return board;
}

void add(std::vector<Misplacement>& found, Misfit kind, const Node& node, const Node* other = nullptr,
         std::string detail = {}) {
    found.push_back({kind, nameOf(node), other ? nameOf(*other) : std::string(), std::move(detail)});
}

std::vector<Vec2> samplesOf(const Rect& ink) {
    std::vector<Vec2> points;
    for (int along = 0; along < kSamplesAlong; ++along) {
        for (int across = 0; across < kSamplesAcross; ++across) {
            points.push_back(ink.origin + Vec2(ink.size.width * (along + 0.5f) / kSamplesAlong,
                                               ink.size.height * (across + 0.5f) / kSamplesAcross));
        }
    }
    return points;
}

/// Whether its ink lies on the pictures of the board, or only on those under that node.
bool liesOnPictures(const Shown& label, const Board& board, const Node* under = nullptr) {
    return std::ranges::all_of(samplesOf(label.ink), [&](Vec2 point) {
        return std::ranges::any_of(board.pictures, [&](const Shown& picture) {
            return (!under || isAncestor(under, picture.node)) && picture.box.contains(point);
        });
    });
}

/// A text on a face that the package lists for its plate keeps to that face, as its own rule judges.
bool isJudgedByFace(const Label& text, const Sprite& plate) {
    const std::optional<Rect> ink = inkOf(text);
    return ink && plumvale::faceUnder(plate, plate.toWorldTransform().inverse().apply(ink->center()));
}

/// Its own box, and the button or picture that it sits on: a plate's ink, as a pill's round ends, where no face that
/// the package lists for it says where it may stand.
void checkOwnBox(const Shown& label, const Board& board, std::vector<Misplacement>& found) {
    const auto& text = static_cast<const Label&>(*label.node);
    const Size box = text.format().box;
    const Size size = text.textSize();
    if ((box.width > 0 && size.width > box.width + kSlack) || (box.height > 0 && size.height > box.height + kSlack)) {
        add(found, Misfit::LabelOutOfBox, text, nullptr,
            formatText("%.0f x %.0f in a box of %.0f x %.0f", size.width, size.height, box.width, box.height));
        return;
    }
    if (const auto* plate = dynamic_cast<const Sprite*>(text.getParent()); plate && plate->getTexture()) {
        // A text beside the picture that holds it, such as a count under a card, is its caption.
        const Rect picture = plate->getWorldBox();
        if (!holds(picture, label.ink) && lieOnEachOther(picture, label.ink)) {
            add(found, Misfit::LabelOutOfBox, text, plate);
        } else if (const float past = isJudgedByFace(text, *plate) ? 0 : inkPastPlate(text, InkReader(*plate));
                   past > kSlack) {
            add(found, Misfit::LabelOutOfBox, text, plate,
                formatText("%.1f points of its ink across off the ends or edges of the plate that it is set on", past));
        }
    } else if (const Node* button = buttonOf(text);
               button && !holds(button->getWorldBox(), label.ink) && !liesOnPictures(label, board, button)) {
        add(found, Misfit::LabelOutOfBox, text, button);
    }
}

/// A text must stand on its dialog's pictures. The nodes tell where most are; skeletons and drawn shapes show only
/// in the pixels, which are drawn for a dialog whose nodes leave a text on nothing.
void checkInsideDialog(const Board& board, std::vector<Misplacement>& found) {
    if (board.isFull || !board.frame) return;
    std::vector<const Shown*> doubtful;
    for (const Shown& label : board.labels) {
        if (!liesOnPictures(label, board)) doubtful.push_back(&label);
    }
    if (doubtful.empty()) return;
    const std::optional<Image> picture = drawAlone(*board.root, board.labels);
    if (!picture) return;
    const float perPoint = drawnPerPoint(*picture);
    const auto isCovered = [&](Vec2 point) {
        const int x = static_cast<int>(point.x * perPoint);
        const int y = picture->height() - 1 - static_cast<int>(point.y * perPoint);
        return x >= 0 && y >= 0 && x < picture->width() && y < picture->height() && !isOpen(*picture, x, y);
    };
    for (const Shown* label : doubtful) {
        const std::vector<Vec2> samples = samplesOf(label->ink);
        const auto covered = std::ranges::count_if(samples, isCovered);
        // Without a panel, a line that stands wholly on the shade within the dialog is laid out there; one that a
        // picture holds only in part still runs off it.
        const bool isOnShade = board.isPanelless && covered == 0 && holds(board.root->getWorldBox(), label->ink);
        if (covered < std::ssize(samples) && !isOnShade) add(found, Misfit::LabelOutOfDialog, *label->node);
    }
}

/// What a text is laid on, which it reads over: the frontmost picture drawn before it that holds it, as its plate or
/// a card does, or that lies under its middle, as a panel or a pill does; none where nothing does.
const Shown* groundOf(const Shown& label, const Board& board) {
    const Shown* ground = nullptr;
    for (const Shown& picture : board.pictures) {
        if (picture.order > label.order) break;
        if (isAncestor(picture.node, label.node) || picture.box.contains(label.glyphs.center())) ground = &picture;
    }
    return ground;
}

/// A line drawn across the whole of a text through its middle, thinner than the text, as across an old price, is
/// struck through it.
bool strikesThrough(const Rect& picture, const Rect& glyphs) {
    const float middle = glyphs.center().y;
    return picture.left() <= glyphs.left() + kSlack && picture.right() >= glyphs.right() - kSlack &&
           picture.bottom() <= middle && middle <= picture.top() && picture.size.height < glyphs.size.height;
}

/// A picture drawn over a text that spans it both ways is a light that the scene sheds over it, as a burst of rays
/// behind a title; what hides a text is smaller than it one way at least, as a clock, a coin or a card's edge.
bool shinesOver(const Rect& picture, const Rect& glyphs) {
    return holds(picture, glyphs, 0);
}

/// The content of the innermost scrolling layer that holds the node, or null.
const Node* scrolledIn(const Node& node) {
    for (const Node* up = &node; up->getParent(); up = up->getParent()) {
        const auto* layer = dynamic_cast<const vantor2d::ContainerLayer*>(up->getParent());
        if (layer && layer->getContainer() == up) return up;
    }
    return nullptr;
}

bool holdsDigit(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && std::ranges::any_of(label->getString(),
                                        [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
}

/// A text of words alone outside a button, as a help page's line under its picture, captions what lies beside it
/// from beside it; a count may hang over the foot of its item, its unit in its row too, and a button's caption over
/// its icon.
bool isCaptionApart(const Label& label) {
    if (buttonOf(label)) return false;
    const auto* row = dynamic_cast<const plumvale::GridNode*>(label.getParent());
    if (!row) return !holdsDigit(label);
    return std::ranges::none_of(row->ownChildren(), [](const auto& each) { return holdsDigit(*each); });
}

/// What may hide a text's ink: a picture drawn over it, but for the plate under its middle, a line struck through it,
/// a light over it and a bar that the list holding the text scrolls under; and one drawn between it and what it is laid
/// on that stands beside a line of it, as a clock does, or, for a caption apart, that it is not set on, as the picture
/// above it. What it is drawn over otherwise is what it is laid on or captions, as an item whose count it is, and reads
/// over it. Badges are judged as such.
bool mayHideInkOf(const Shown& picture, const Rect& drawn, const Shown& label, const Node* plate, const Shown* ground) {
    if (isInBadge(*picture.node)) return false;
    if (picture.order > label.order) {
        const Node* list = scrolledIn(*label.node);
        const bool isBarOverList = list && !isAncestor(list, picture.node);
        return picture.node != plate && !isBarOverList && !strikesThrough(drawn, label.glyphs) &&
               !shinesOver(drawn, label.glyphs);
    }
    const auto& text = static_cast<const Label&>(*label.node);
    const std::vector<Rect> glyphs = glyphsInWorld(text);
    return (!ground || picture.order > ground->order) &&
           (standsBeside(drawn, glyphs) || (isCaptionApart(text) && !isSetOn(drawn, glyphs)));
}

/// Whether the ink of a glyph, outline included, reaches into the ink of a picture by more than a touch, where no cover
/// drawn over the picture hides it there.
bool inkOnPictureMeets(const Shown& label, const InkReader& picture, const InkReader* cover = nullptr) {
    const auto& text = static_cast<const Label&>(*label.node);
    const Rect shown = label.glyphs.intersection(*picture.bounds());
    if (std::min(shown.size.width, shown.size.height) <= kGlyphsTouch) return false;
    const Transform toWorld = text.toWorldTransform();
    for (const Label::GlyphInk& glyph : text.glyphInks()) {
        const Rect box = toWorld.applyToRect(glyph.box).intersection(shown);
        if (std::min(box.size.width, box.size.height) <= kGlyphsTouch) continue;
        const std::optional<Rect> met = inkOnPicture(text, glyph, picture);
        const Rect meeting = met ? met->intersection(shown) : Rect{};
        if (std::min(meeting.size.width, meeting.size.height) > kGlyphsTouch &&
            (!cover || !cover->isInkedAt(meeting.center())))
            return true;
    }
    return false;
}

/// The text and the pictures of the board drawn before it, which `pictures` lists as the board does.
LaidText laidText(const Shown& label, const Board& board, const std::vector<const Node*>& pictures) {
    const auto drawnAfter =
        std::ranges::partition_point(board.pictures, [&](const Shown& picture) { return picture.order < label.order; });
    const auto under = static_cast<std::size_t>(drawnAfter - board.pictures.begin());
    return {static_cast<const Label*>(label.node), std::span(pictures).first(under)};
}

void checkPicturesOn(const Shown& label, const Board& board, const std::vector<const Node*>& pictures,
                     std::vector<Misplacement>& found) {
    const Node* plate = plateOf(laidText(label, board, pictures));
    const Shown* ground = groundOf(label, board);
    const auto judge = [&](const Shown& picture) {
        if (picture.node->displayedColor().a < plumvale::kHalfCovered || !picture.box.intersects(label.glyphs) ||
            !standTogether(label, picture))
            return;
        const InkReader ink(*picture.node);
        // A picture drawn before what the text is laid on shows where that has no ink, as an avatar in its frame.
        const bool isUnderGround = ground && picture.order < ground->order;
        if (!ink.bounds() || !mayHideInkOf(picture, *ink.bounds(), label, plate, isUnderGround ? nullptr : ground))
            return;
        const std::optional<InkReader> cover =
            isUnderGround ? std::optional<InkReader>(std::in_place, *ground->node) : std::nullopt;
        if (inkOnPictureMeets(label, ink, cover ? &*cover : nullptr))
            add(found, Misfit::LabelOverPicture, *label.node, picture.node);
    };
    for (const Shown& picture : board.pictures) {
        if (dynamic_cast<const Sprite*>(picture.node)) judge(picture);
    }
    for (const Shown& skeleton : board.skeletons) judge(skeleton);
}

/// A picture beside a text outside a button, drawn over what the text is laid on, keeps the icons' gap from its ink,
/// as an icon before a line of a dialog does: its sticker may reach past the rest of it. A button's text keeps its
/// icons' gap by the button's rule.
void checkPicturesBeside(const Shown& label, const Board& board, std::vector<Misplacement>& found) {
    if (buttonOf(*label.node)) return;
    const Shown* ground = groundOf(label, board);
    const auto& text = static_cast<const Label&>(*label.node);
    for (const Shown& picture : board.pictures) {
        const Sprite* sprite = solidSprite(*picture.node);
        if (!sprite || !standTogether(label, picture) || (ground && picture.order <= ground->order)) continue;
        if (comesNearBeside(text, *sprite, InkReader(*sprite)))
            add(found, Misfit::IconOnText, *picture.node, label.node,
                formatText("its ink within %.0f points of the glyphs' ink", kIconClearance));
    }
}

bool isMap(const Node& scroller) {
    return std::ranges::any_of(kMaps, [&](std::string_view name) { return isA(scroller, name); });
}

/// A text's glyphs, marks and outline included, that rise past the top of the picture that it lies on stand on what
/// lies behind it, as a title set high on a panel's ribbon that the panel's top cuts.
/// Whether it reports one.
bool reportInkAboveTop(const Shown& label, const Sprite& picture, std::vector<Misplacement>& found) {
    const std::optional<Rect> ink = InkReader(picture).bounds();
    const float above = ink ? label.glyphs.top() - ink->top() : 0;
    if (above <= kSlack) return false;
    add(found, Misfit::LabelOutOfBox, *label.node, &picture,
        formatText("%.1f points of its ink above the top of the picture that it lies on", above));
    return true;
}

/// The rim that the plate that a text is laid on draws along its outline inside its box, which the boxes leave out,
/// and the edge of its box: the frontmost picture drawn before it that holds its middle on whose ink most of its ink
/// stands, as a card under a glow. One on a face that the package lists for the picture is judged by that face, a
/// button's picture is the icon that its countdown or caption is set over rather than a plate, and a map's pictures
/// are a landscape whose pieces meet at the edges of their boxes; the rows of a list are plates as any. A text that
/// rises past the top of its plate or its face's picture is judged by that.
void checkRimUnder(const Shown& label, const Board& board, std::vector<Misplacement>& found) {
    auto& text = static_cast<Label&>(*label.node);
    std::vector<const Shown*> under;
    for (const Shown& picture : board.pictures) {
        if (picture.order > label.order) break;
        if (isAncestor(picture.node, label.node) || picture.box.contains(label.glyphs.center()))
            under.push_back(&picture);
    }
    for (auto each = under.rbegin(); each != under.rend(); ++each) {
        const auto* picture = dynamic_cast<const Sprite*>((*each)->node);
        if (!picture || picture->paint().blend != Blend::Normal || picture->displayedColor().a < plumvale::kHalfCovered)
            continue;
        const Vec2 middle = picture->toWorldTransform().inverse().apply(label.glyphs.center());
        const Node* scroller = (*each)->scroller;
        if (buttonOf(*picture) || (scroller && isMap(*scroller))) return;
        // On a face it keeps to that; a face that the picture's top cuts leaves what rises past it on what lies behind.
        if (plumvale::faceUnder(*picture, middle)) {
            reportInkAboveTop(label, *picture, found);
            return;
        }
        const RimJudgement judgement = judgeRim(text, *picture);
        if (judgement.kind == RimJudgement::Kind::OffIt) continue;
        if (reportInkAboveTop(label, *picture, found)) return;
        // One that runs out of the box is judged by the box.
        if (judgement.kind == RimJudgement::Kind::Crosses && holds((*each)->box, label.glyphs))
            add(found, Misfit::LabelAcrossRim, *label.node, picture, judgement.detail);
        return;
    }
}

void checkLabels(const Board& board, const EdgeStrips& strips, std::vector<Misplacement>& found) {
    const Rect screen({}, View::size());
    std::vector<const Node*> pictures;
    for (const Shown& picture : board.pictures) pictures.push_back(picture.node);
    for (std::size_t i = 0; i < board.labels.size(); ++i) {
        const Shown& label = board.labels[i];
        const Rect& ink = label.ink;
        checkOwnBox(label, board, found);
        const Rect open(strips[2], strips[0], screen.size.width - strips[2] - strips[3],
                        screen.size.height - strips[0] - strips[1]);
        const std::optional<std::string> pastEdge = pastScreenEdge(*label.node, label.unclippedGlyphs);
        if (!holds(screen, label.box)) {
            add(found, Misfit::LabelOffScreen, *label.node);
        } else if (pastEdge) {
            add(found, Misfit::LabelOffScreen, *label.node, nullptr, *pastEdge);
        } else if (open != screen && !holds(open, label.box, -kSlack)) {
            add(found, Misfit::LabelOffScreen, *label.node, nullptr, "over an edge where what lies behind shows");
        }
        for (std::size_t j = i + 1; j < board.labels.size(); ++j) {
            const Shown& other = board.labels[j];
            if (!standTogether(label, other) || areCopies(label, other)) continue;
            if (inksMeet(label, other)) {
                add(found, Misfit::LabelOverLabel, *label.node, other.node);
            }
        }
        checkPicturesOn(label, board, pictures, found);
        checkPicturesBeside(label, board, found);
        checkRimUnder(label, board, found);
        // A button's own text is judged with it, and the button with the others.
        for (const Shown& button : board.buttons) {
            if (buttonOf(*label.node) || !standTogether(label, button) || holds(button.box, ink)) continue;
            if (lieOnEachOther(ink, button.box) && inkReachesInto(label, button.box)) {
                add(found, Misfit::LabelOverButton, *label.node, button.node);
            }
        }
    }
}

const Node* menuOf(const Node& button) {
    for (const Node* up = button.getParent(); up; up = up->getParent()) {
        if (isA(*up, "Menu")) return up;
    }
    return nullptr;
}

bool drawsSomething(const Node& node) {
    if (!node.isVisible()) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    if ((sprite && sprite->getTexture()) || (label && hasText(*label)) || dynamic_cast<const ColorLayer*>(&node)) {
        return true;
    }
    return std::ranges::any_of(node.ownChildren(), [](const Node* child) { return drawsSomething(*child); });
}

/// A button that draws nothing and spans the screen takes a tap anywhere for the layer that holds its menu, as a
/// tutorial's step that waits for one does; null for any other button.
const Node* catchAllLayer(const Shown& button) {
    if (!holds(button.box, Rect({}, View::size())) || drawsSomething(*button.node)) return nullptr;
    const Node* menu = menuOf(*button.node);
    return (menu ? menu : button.node)->getParent();
}

/// A button that draws nothing and covers the whole of the layer that holds its menu is that layer's tap area, as a
/// race's board that opens its standings anywhere: the layer's own buttons stand over it and take their taps first.
bool isTapAreaOfLayerOf(const Shown& area, const Shown& button) {
    const Node* menu = menuOf(*area.node);
    const Node* layer = menu ? menu->getParent() : nullptr;
    return layer && !drawsSomething(*area.node) && holds(area.box, layer->getWorldBox()) &&
           isAncestor(layer, button.node);
}

/// What a catch-all covers beneath its own layer is out of reach on purpose, and a button drawn over it takes the taps
/// first; only a button of its layer that it covers is out of place.
bool isCaughtOnPurpose(const Shown& below, const Shown& above) {
    if (catchAllLayer(below) || isTapAreaOfLayerOf(below, above)) return true;
    const Node* layer = catchAllLayer(above);
    return layer && !isAncestor(layer, below.node);
}

/// Buttons of one menu are laid out together, a badge on a slot among them; one menu's button under another's is
/// out of place.
void checkButtons(const Board& board, std::vector<Misplacement>& found) {
    for (std::size_t i = 0; i < board.buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < board.buttons.size(); ++j) {
            const Shown& below = board.buttons[i];
            const Shown& above = board.buttons[j];
            if (standTogether(below, above) && menuOf(*below.node) != menuOf(*above.node) &&
                coversMuch(below.box, above.box) && !isCaughtOnPurpose(below, above)) {
                add(found, Misfit::ButtonUnderButton, *below.node, above.node);
            }
        }
    }
}

Misfit misfitOf(LineBreak judgement) {
    switch (judgement) {
        case LineBreak::InsideWord:
        case LineBreak::InsideHeldWord:
        case LineBreak::PartsCount:
        case LineBreak::PartsLetterShape:
        case LineBreak::PartsCompound: return Misfit::BreaksInsideWord;
        case LineBreak::InsidePhrase:
        case LineBreak::ParticleStartsLine: return Misfit::BreaksInsidePhrase;
        default: return Misfit::BreaksAtMark;
    }
}

void checkLineBreaks(const Board& board, std::vector<Misplacement>& found) {
    const vantor2d::VTLanguageType language = vantor2d::VTLanguageManager::currentGameLanguage();
    for (const Shown& shown : board.labels) {
        const auto& label = static_cast<const Label&>(*shown.node);
        if (label.lineCount() < 2) continue;
        const std::u32string text = toUtf32(label.getString());
        for (const Label::TextLine& line : label.lines()) {
            const auto at = static_cast<std::size_t>(line.firstLetter);
            const LineBreak judgement = judgeLineBreak(text, at, language);
            if (judgement == LineBreak::Fits) continue;
            if (isForcedBreak(label, at, judgement, language)) continue;
            const std::string where = withoutWordJoiners(toUtf8(text.substr(0, at)) + " | " + toUtf8(text.substr(at)));
            add(found, misfitOf(judgement), label, nullptr, std::string(describe(judgement)) + ": " + where);
        }
        if (const auto lone = loneShortLastLine(label, language))
            add(found, Misfit::LoneShortLastLine, label, nullptr, *lone);
        std::vector<std::string> weaker = breaksAtWeakerPlaces(label, language);
        std::ranges::copy(termsPartedWhereTheyFit(label, language), std::back_inserter(weaker));
        // Where no one break shows it, the lines may still be worse than the best breaking of the whole text.
        if (weaker.empty()) weaker = breakingsWorseThanTheBest(label);
        for (const std::string& each : weaker) add(found, Misfit::BreaksAtWeakerPlace, label, nullptr, each);
        if (const auto lone = loneNumberOnLastLine(label))
            add(found, Misfit::LoneNumberOnLastLine, label, nullptr, *lone);
        for (const std::string& parted : numbersPartedFromUnits(label))
            add(found, Misfit::NumberPartedFromUnit, label, nullptr, parted);
    }
}

/// How many rows or columns from an edge inwards show what lies behind; `at(i, k)` is pixel k of row or column i.
template <class At>
int openLines(int lines, int length, At at) {
    int open = 0;
    while (open < lines) {
        int seeThrough = 0;
        for (int k = 0; k < length; ++k) seeThrough += at(open, k) ? 1 : 0;
        if (static_cast<float>(seeThrough) <= kOpenShareOfEdge * static_cast<float>(length)) break;
        ++open;
    }
    return open;
}

/// What the board's pictures leave open at each edge: the rows at the bottom and the top, then the columns between.
EdgeStrips measureEdges(Node& board) {
    const std::optional<Image> picture = drawAlone(board);
    if (!picture) return {};
    const Image& image = *picture;
    const int w = image.width();
    const int h = image.height();
    const int bottom = openLines(h, w, [&](int row, int x) { return isOpen(image, x, h - 1 - row); });
    const int top = openLines(h - bottom, w, [&](int row, int x) { return isOpen(image, x, row); });
    const int between = std::max(0, h - bottom - top);
    const int left = openLines(w, between, [&](int column, int y) { return isOpen(image, column, top + y); });
    const int right =
        openLines(w - left, between, [&](int column, int y) { return isOpen(image, w - 1 - column, top + y); });
    const float pixel = 1 / drawnPerPoint(image);
    return {bottom * pixel, top * pixel, left * pixel, right * pixel};
}

/// The band that a full screen leaves at its top to the counters of the screen behind it shows that screen.
void leaveTheTopBar(const Node& board, EdgeStrips& strips) {
    const bool leavesIt = std::ranges::any_of(kOpenAtTheTop, [&](std::string_view name) { return isA(board, name); });
    if (leavesIt) strips[1] = 0;
}

void reportEdges(const Board& board, const EdgeStrips& strips, std::vector<Misplacement>& found) {
    for (int edge = 0; edge < 4; ++edge) {
        if (strips[edge] <= 0) continue;
        add(found, Misfit::ShowsBehind, *board.root, nullptr,
            formatText("%.0f pixels at the %s", strips[edge] * View::pixelsPerPoint(), kEdgeNames[edge]));
    }
}

std::vector<const Label*> labelsOf(const Board& board) {
    std::vector<const Label*> labels;
    for (const Shown& shown : board.labels) labels.push_back(static_cast<const Label*>(shown.node));
    return labels;
}

/// Those that no shade darkens: what a tutorial's shade sends into the background is dimmed on purpose.
std::vector<const Label*> labelsInFrontOf(const Board& board) {
    std::vector<const Label*> labels;
    for (const Shown& shown : board.labels) {
        if (shown.shades == board.shades) labels.push_back(static_cast<const Label*>(shown.node));
    }
    return labels;
}

std::vector<const Node*> picturesOf(const Board& board) {
    std::vector<const Node*> pictures;
    for (const Shown& shown : board.pictures) pictures.push_back(shown.node);
    return pictures;
}

/// Where a row of a list stands in its content, however much of it the list's window clips now: scrolled, it shows.
Rect wholeBoxOf(const Node& node, const Rect& shown) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return inkOf(*label).value_or(shown);
    return node.getWorldBox();
}

/// Where it is read at rest: where it stands, or, in a list that scrolls far up and down, anywhere between the list's
/// ends; none for what scrolls far otherwise, as a map that pans or across a map's pages, or flies across.
std::optional<Target> atRestIn(const Node& node, const Rect& box) {
    if (isPasserBy(node)) return std::nullopt;
    const Node* scroller = farScrollerOf(node);
    if (!scroller) return Target{&node, box};
    const auto* list = dynamic_cast<const vantor2d::VTScrollLayer*>(scroller);
    if (!list) return std::nullopt;
    // A row of a list that scrolls across stays at its height; a map that pans both ways shows whatever part of it
    // the player drags into view, so nothing on it rests anywhere.
    switch (list->getDirection()) {
        case vantor2d::VTScrollLayer::Direction::Vertical: break;
        case vantor2d::VTScrollLayer::Direction::Both: return std::nullopt;
        default: return Target{&node, box};
    }
    const float offset = list->getContentOffset().y;
    const float lowest = std::min(list->minOffsetY(), 0.f);
    const float scale = list->toWorldTransform().yAxis.length();
    return Target{&node, wholeBoxOf(node, box), (list->maxOffsetY() - offset) * scale, (offset - lowest) * scale};
}

/// What a player reads, in letters or in pictures such as a badge's digits, and what a player taps but for a tap area
/// that draws nothing, where it rests: what flies across passes the cutout and the home bar by design.
void checkSafeRoom(const Board& board, std::vector<Misplacement>& found) {
    std::vector<Target> texts;
    const auto addAtRest = [](std::vector<Target>& targets, const Node& node, const Rect& box) {
        if (std::optional<Target> target = atRestIn(node, box)) targets.push_back(*target);
    };
    for (const Shown& label : board.labels) addAtRest(texts, *label.node, label.glyphs);
    for (const Node* text : textsInPictures(picturesOf(board))) {
        if (const std::optional<Rect> ink = inkOfPictureText(*text)) addAtRest(texts, *text, *ink);
    }
    std::vector<Target> buttons;
    for (const Shown& button : board.buttons) {
        if (drawsSomething(*button.node)) addAtRest(buttons, *button.node, button.box);
    }
    player::checkSafeRoom(texts, buttons, found);
}

/// The host's own card over the game, as the desktop's contact card, whose lines are set as the game's are.
void checkOverlayLineBreaks(std::vector<Misplacement>& found) {
    Board card;
    card.root = Stage::overlay();
    if (!card.root || !card.root->isVisible()) return;
    gather(*card.root, std::nullopt, card);
    checkLineBreaks(card, found);
}

}  // namespace

std::vector<Misplacement> findMisfits(Rules rules) {
    std::vector<Misplacement> found;
    checkOverlayLineBreaks(found);
    const Board board = scanFront();
    if (!board.root) return found;
    EdgeStrips strips = board.isFull ? measureEdges(*board.root) : EdgeStrips{};
    leaveTheTopBar(*board.root, strips);
    reportEdges(board, strips, found);
    checkLabels(board, strips, found);
    checkInsideDialog(board, found);
    checkButtons(board, found);
    checkButtonLabels(labelsOf(board), found);
    checkLineBreaks(board, found);
    checkLinesApart(labelsOf(board), found);
    const std::vector<const Node*> pictures = picturesOf(board);
    std::vector<LaidText> texts;
    for (const Shown& label : board.labels) texts.push_back(laidText(label, board, pictures));
    checkPlates(*board.root, texts, found);
    checkButtonFaces(texts, pictures, found);
    checkTextSizes(labelsOf(board), picturesOf(board), found);
    checkScreenSides(labelsOf(board), picturesOf(board), found);
    checkPicturesOnScreen(picturesOf(board), found);
    checkClipsCut(picturesOf(board), labelsOf(board), found);
    if (rules == Rules::All) checkContrast(labelsInFrontOf(board), found);
    checkGrownBadges(*board.root, picturesOf(board), found);
    if (board.isPanelless && !board.isFull)
        checkShadeOverScreen(*board.root, labelsOf(board), picturesOf(board), found);
    checkMarksClear(*board.root, labelsOf(board), found);
    checkCoverOfPlay(*board.root, found);
    checkSafeRoom(board, found);
    return found;
}

const char* describe(Misfit kind) {
    switch (kind) {
        case Misfit::LabelOutOfBox: return "a text runs out of its box";
        case Misfit::LabelOutOfDialog: return "a text runs out of its dialog";
        case Misfit::LabelOffScreen: return "a text runs off the screen";
        case Misfit::LabelOverLabel: return "a text lies on another";
        case Misfit::LabelOverButton: return "a text lies on a button not its own";
        case Misfit::ButtonUnderButton: return "a button lies under another";
        case Misfit::ShowsBehind: return "what lies behind a full screen shows";
        case Misfit::BreaksInsideWord: return "a line breaks inside a word";
        case Misfit::BreaksAtMark: return "a line breaks beside a mark that must stay";
        case Misfit::LinesOnLines: return "a text's lines lie on each other";
        case Misfit::LabelOffPlate: return "a text runs off its plate";
        case Misfit::BreaksInsidePhrase: return "a line breaks inside a phrase";
        case Misfit::LoneShortLastLine: return "a short word stands alone on a last line";
        case Misfit::BreaksAtWeakerPlace: return "a line breaks at a weaker place than one that had room";
        case Misfit::BadgeOnText: return "a badge lies on a text";
        case Misfit::IconOnText: return "an icon touches its text";
        case Misfit::CoversPlay: return "it covers the play that it speaks of";
        case Misfit::TextTooSmall: return "a text is set too small to read";
        case Misfit::TitleShrunk: return "a title shrinks under half of its English size";
        case Misfit::AtScreenSide: return "a text or the plate grown to it comes to the screen's side";
        case Misfit::LabelOverPicture: return "a text lies on a picture";
        case Misfit::InUnsafeRoom:
            return "a text or a button stands where the phone's cutout or home bar takes the screen";
        case Misfit::LabelAcrossRim: return "a text runs across the rim of what it is laid on";
        case Misfit::LoneNumberOnLastLine: return "a number stands alone on a text's last line";
        case Misfit::NumberPartedFromUnit: return "a number is parted from the word that it counts";
        case Misfit::PictureOffScreen: return "a picture runs off the screen";
        case Misfit::GrownBadgeOnPicture: return "a badge grown with its words covers a picture beside it";
        case Misfit::ButtonLabelOnTwoLines: return "a button's word takes more than one line";
        case Misfit::CutByClip: return "a clip that holds a picture or a text cuts it";
        case Misfit::TextWithoutContrast: return "a text fades into what lies under it";
        case Misfit::WordOffButtonFace: return "a button's word comes near what its picture draws off its face";
    }
    return "";
}

std::string describe(const Misplacement& misfit) {
    std::string line = std::string(describe(misfit.kind)) + ": " + misfit.what;
    if (!misfit.other.empty()) line += " and " + misfit.other;
    if (!misfit.detail.empty()) line += " (" + misfit.detail + ")";
    return line;
}

}  // namespace player
