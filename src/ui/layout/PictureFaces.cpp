#include "ui/layout/PictureFaces.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "ui/layout/FaceTable.h"
#include "ui/text/LabelExt.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

/// Shares of a picture's sides, from its lower left corner.
using FaceTable = std::map<std::string, std::vector<Rect>, std::less<>>;

/// Nothing for an absent file.
FaceTable readFaces(std::string_view file) {
    FaceTable table;
    std::istringstream lines(Files::readText(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        for (std::string written; std::getline(fields, written, '\t');) {
            Rect share;
            std::istringstream(written) >> share.origin.x >> share.origin.y >> share.size.width >> share.size.height;
            table[name].push_back(share);
        }
    }
    return table;
}

/// The shares of that table, read once for each package, as a test may open another.
const std::vector<Rect>* sharesOf(const std::string& file, std::string_view name) {
    static auto* tables = new std::map<std::pair<std::string, std::string>, FaceTable>;
    auto [table, isNew] = tables->try_emplace({Files::packageRoot(), file});
    if (isNew) {
        table->second = readFaces(file);
        if (file == kPictureFaces && !Files::fileExists(file)) Log::missingContent(ContentKind::Picture, file);
    }
    const auto found = table->second.find(name);
    return found == table->second.end() ? nullptr : &found->second;
}

/// The faces of a box that shows a frame, in the box's space.
void addFaces(const std::vector<Rect>& shares, const Rect& box, std::vector<Rect>& faces) {
    for (const Rect& share : shares) {
        faces.push_back({{box.left() + share.left() * box.size.width, box.bottom() + share.bottom() * box.size.height},
                         {share.size.width * box.size.width, share.size.height * box.size.height}});
    }
}

/// A picture loaded from a file names it with the folder of its definition, which the table leaves out.
std::string_view withoutDefinition(std::string_view name) {
    for (const std::string_view folder : {"720P/", "1080P/", "720P-R/"}) {
        if (name.starts_with(folder)) return name.substr(folder.size());
    }
    return name;
}

/// In the space in which `toSpace` puts the node.
void addInk(const Node& node, const Transform& toSpace, std::optional<Rect>& ink) {
    const auto add = [&](const Rect& box) {
        const Rect mapped = toSpace.applyToRect(box);
        ink = ink ? ink->united(mapped) : mapped;
    };
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        // Its letters are drawn as its glyphs' ink says.
        for (const Label::GlyphInk& glyph : label->glyphInks()) add(glyph.box);
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture())
        add({Vec2{}, node.getContentSize()});
    for (const Node* child : node.ownChildren()) addInk(*child, toSpace * child->toParentTransform(), ink);
}

/// In the parent's points.
std::optional<Rect> inkOf(const Node& node) {
    std::optional<Rect> ink;
    addInk(node, node.toParentTransform(), ink);
    return ink;
}

/// How far a side of the ink may reach from the middle for it to stay within the face's side.
float shrinkToReach(float reach, float room) {
    return reach > room && reach > 0 ? std::max(0.f, room) / reach : 1.f;
}

}  // namespace

std::vector<Rect> facesOf(const Node& picture) {
    std::vector<Rect> faces;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&picture); sprite && sprite->getFrame()) {
        const std::string name(withoutDefinition(sprite->caption()));
        if (const std::vector<Rect>* shares = sharesOf(std::string(kPictureFaces), name))
            addFaces(*shares, {Vec2{}, picture.getContentSize()}, faces);
    }
    if (const auto* skeleton = dynamic_cast<const AnimationPlayer*>(&picture)) {
        const std::string table = partFacesOf(skeleton->animationData()->rig().name);
        for (const AnimationPlayer::ShownFrame& part : skeleton->shownFrames()) {
            const std::vector<Rect>* shares = sharesOf(table, part.frame->name());
            if (!shares) continue;
            std::vector<Rect> own;
            addFaces(*shares, part.box, own);
            for (const Rect& face : own) faces.push_back(part.toNode.applyToRect(face));
        }
    }
    return faces;
}

std::optional<Rect> faceUnder(const Node& picture, Vec2 middle) {
    for (const Rect& face : facesOf(picture)) {
        if (face.contains(middle)) return face;
    }
    return std::nullopt;
}

void FaceHold::fit(Node& text, float scale, float least) {
    text.setScale(scale);
    const float homeY = text.getPosition().y - std::exchange(lift, 0.f);
    text.setPositionY(homeY);
    std::optional<Rect> ink = inkOf(text);
    if (!ink) return;
    // Across, the text shrinks about its position, so each side of its ink keeps its share of the way there.
    const Vec2 middle = text.getPosition();
    const float shrink = std::min({shrinkToReach(middle.x - ink->left(), middle.x - face.left()),
                                   shrinkToReach(ink->right() - middle.x, face.right() - middle.x),
                                   shrinkToReach(ink->size.height, face.size.height)});
    if (shrink < 1) {
        text.setScale(std::max(scale * shrink, std::min(least, scale)));
        ink = inkOf(text);
    }
    if (ink->bottom() < face.bottom()) lift = face.bottom() - ink->bottom();
    if (ink->top() > face.top()) lift = face.top() - ink->top();
    text.setPositionY(homeY + lift);
}

void FaceHold::moveAcross(Node& text, float x) {
    face.origin.x += x - text.getPosition().x;
    text.setPositionX(x);
}

bool keepOnFace(Node* text, const Node& picture) {
    const Node* parent = text ? text->getParent() : nullptr;
    auto* label = dynamic_cast<LabelExt*>(text);
    auto* timer = dynamic_cast<TimerLabel*>(text);
    if (!parent || (!label && !timer)) return false;
    // Into the picture's points and back into the text's parent's, which are the same for a text that it holds.
    const Transform toPicture = picture.toWorldTransform().inverse() * parent->toWorldTransform();
    const std::optional<Rect> face = faceUnder(picture, toPicture.apply(text->getBoundingBox().center()));
    if (!face) return false;
    const Rect inParent = toPicture.inverse().applyToRect(*face);
    if (label) label->keepWithin(inParent);
    if (timer) timer->keepWithin(inParent);
    return true;
}

void keepOnFaceBeneath(Node* text) {
    const Node* parent = text ? text->getParent() : nullptr;
    if (!parent || (!dynamic_cast<LabelExt*>(text) && !dynamic_cast<TimerLabel*>(text))) return;
    // Most of what a parent holds lies elsewhere, which its box tells before the package's table is asked.
    const Vec2 middle = text->getBoundingBox().center();
    const auto isUnder = [text](const Node& other, Vec2 point) {
        return &other != text && other.isVisible() && other.getBoundingBox().contains(point);
    };
    // A button holds its picture in a group of the size that it is touched in.
    const auto onPictureOf = [&](const Node& holder) {
        const Vec2 inHolder = holder.toParentTransform().inverse().apply(middle);
        const NodeList& held = holder.ownChildren();
        return std::any_of(held.rbegin(), held.rend(), [&](const Retained<Node>& picture) {
            return isUnder(*picture, inHolder) && dynamic_cast<const Sprite*>(picture.get()) &&
                   keepOnFace(text, *picture);
        });
    };
    const NodeList& beside = parent->ownChildren();
    for (auto other = beside.rbegin(); other != beside.rend(); ++other) {
        if (isUnder(**other, middle) && (keepOnFace(text, **other) || onPictureOf(**other))) return;
    }
    keepOnFace(text, *parent);
}
}  // namespace plumvale
