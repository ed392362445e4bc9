#include "ui/layout/PictureFaces.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui/layout/FaceTable.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PackageTable.h"
#include "ui/text/LabelExt.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

/// The faces that a table lists for a picture or frame, as shares of its sides from its lower left corner.
std::vector<Rect> sharesOf(const std::string& table, std::string_view name, bool mustExist) {
    std::vector<Rect> shares;
    const std::vector<TableLine>* lines = linesOf(table, name, mustExist);
    if (!lines) return shares;
    for (const TableLine& line : *lines) {
        for (const std::string& written : line) {
            Rect& share = shares.emplace_back();
            std::istringstream(written) >> share.origin.x >> share.origin.y >> share.size.width >> share.size.height;
        }
    }
    return shares;
}

/// The faces of a box that shows a frame, in the box's space.
void addFaces(const std::vector<Rect>& shares, const Rect& box, std::vector<Rect>& faces) {
    for (const Rect& share : shares) {
        faces.push_back({{box.left() + share.left() * box.size.width, box.bottom() + share.bottom() * box.size.height},
                         {share.size.width * box.size.width, share.size.height * box.size.height}});
    }
}

/// Whether a picture that the parent holds, or that a group of it holds, such as a button's or a picture scaled in a
/// group of its own, lies under that point of the parent's and `takes` it, the frontmost first; `except` is the node
/// that is set on it.
bool takesPictureBeneath(const Node& parent, Vec2 point, const Node& except,
                         const std::function<bool(const Node&)>& takes) {
    // Most of what a parent holds lies elsewhere, which its box tells before the package's table is asked.
    const auto isUnder = [&except](const Node& other, Vec2 at) {
        return &other != &except && other.isVisible() && other.getBoundingBox().contains(at);
    };
    const auto onPictureOf = [&](const Node& holder) {
        const Vec2 inHolder = holder.toParentTransform().inverse().apply(point);
        const NodeList& held = holder.ownChildren();
        return std::any_of(held.rbegin(), held.rend(), [&](const Retained<Node>& picture) {
            return isUnder(*picture, inHolder) && dynamic_cast<const Sprite*>(picture.get()) && takes(*picture);
        });
    };
    const NodeList& beside = parent.ownChildren();
    return std::any_of(beside.rbegin(), beside.rend(), [&](const Retained<Node>& other) {
        return isUnder(*other, point) && (takes(*other) || onPictureOf(*other));
    });
}

/// How far a side of the ink may reach from the middle for it to stay within the face's side.
float shrinkToReach(float reach, float room) {
    return reach > room && reach > 0 ? std::max(0.f, room) / reach : 1.f;
}

}  // namespace

std::vector<Rect> facesOf(const Node& picture) {
    std::vector<Rect> faces;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&picture); sprite && sprite->getFrame()) {
        addFaces(sharesOf(std::string(kPictureFaces), tableNameOf(*sprite), true), {Vec2{}, picture.getContentSize()},
                 faces);
    }
    if (const auto* skeleton = dynamic_cast<const AnimationPlayer*>(&picture)) {
        const std::string table = partFacesOf(skeleton->animationData()->rig().name);
        for (const AnimationPlayer::ShownFrame& part : skeleton->shownFrames()) {
            std::vector<Rect> own;
            addFaces(sharesOf(table, part.frame->name(), false), part.box, own);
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

std::vector<Rect> facesUnder(const Node& picture, Vec2 middle) {
    std::vector<Rect> under = facesOf(picture);
    std::erase_if(under, [middle](const Rect& face) { return !face.contains(middle); });
    return under;
}

std::optional<Rect> faceBeneath(const Node& node, Vec2 point) {
    const Node* parent = node.getParent();
    std::optional<Rect> face;
    const auto faceOf = [&](const Node& picture) {
        const Transform toPicture = picture.toWorldTransform().inverse() * node.toWorldTransform();
        face = faceUnder(picture, toPicture.apply(point));
        if (face) face = toPicture.inverse().applyToRect(*face);
        return face.has_value();
    };
    if (!parent || !takesPictureBeneath(*parent, node.toParentTransform().apply(point), node, faceOf))
        return std::nullopt;
    return face;
}

void FaceHold::fit(Node& text, float scale, float least) {
    taken = 0;
    const float across = fitOn(text, face, scale, least);
    float largest = across;
    std::size_t last = 0;
    for (std::size_t other = 1; other <= others.size() && across < scale; ++other) {
        const float held = fitOn(text, others[other - 1], scale, least);
        last = other;
        if (held > largest) std::tie(largest, taken) = std::pair(held, other);
    }
    if (last != taken) fitOn(text, held(), scale, least);
}

float FaceHold::fitOn(Node& text, const Rect& on, float scale, float least) {
    text.setScale(scale);
    const float homeY = text.getPosition().y - std::exchange(lift, 0.f);
    text.setPositionY(homeY);
    std::optional<Rect> ink = inkOf(text);
    if (!ink) return scale;
    // Across, the text shrinks about its position, so each side of its ink keeps its share of the way there.
    const Vec2 middle = text.getPosition();
    const float shrink = std::min({shrinkToReach(middle.x - ink->left(), middle.x - on.left()),
                                   shrinkToReach(ink->right() - middle.x, on.right() - middle.x),
                                   shrinkToReach(ink->size.height, on.size.height)});
    if (shrink < 1) {
        text.setScale(std::max(scale * shrink, std::min(least, scale)));
        ink = inkOf(text);
    }
    if (ink->bottom() < on.bottom()) lift = on.bottom() - ink->bottom();
    if (ink->top() > on.top()) lift = on.top() - ink->top();
    text.setPositionY(homeY + lift);
    return text.getScale();
}

void FaceHold::moveAcross(Node& text, float x) {
    const float across = x - text.getPosition().x;
    face.origin.x += across;
    for (Rect& other : others) other.origin.x += across;
    text.setPositionX(x);
}

bool keepOnFace(Node* text, const Node& picture) {
    const Node* parent = text ? text->getParent() : nullptr;
    auto* label = dynamic_cast<LabelExt*>(text);
    auto* timer = dynamic_cast<TimerLabel*>(text);
    if (!parent || (!label && !timer)) return false;
    // Into the picture's points and back into the text's parent's, which are the same for a text that it holds.
    const Transform toPicture = picture.toWorldTransform().inverse() * parent->toWorldTransform();
    std::vector<Rect> faces = facesUnder(picture, toPicture.apply(text->getBoundingBox().center()));
    if (faces.empty()) return false;
    for (Rect& face : faces) face = toPicture.inverse().applyToRect(face);
    const Rect across = faces.front();
    faces.erase(faces.begin());
    if (label) label->keepWithin(across, std::move(faces));
    if (timer) timer->keepWithin(across);
    return true;
}

void keepOnFaceBeneath(Node* text) {
    const Node* parent = text ? text->getParent() : nullptr;
    if (!parent || (!dynamic_cast<LabelExt*>(text) && !dynamic_cast<TimerLabel*>(text))) return;
    const auto keepsOn = [text](const Node& picture) { return keepOnFace(text, picture); };
    if (takesPictureBeneath(*parent, text->getBoundingBox().center(), *text, keepsOn)) return;
    keepOnFace(text, *parent);
}

}  // namespace plumvale
