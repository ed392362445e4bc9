#include "host/player/ShadeCheck.h"

#include <algorithm>

#include "engine/input/MenuItem.h"
#include "engine/scene/View.h"
#include "host/player/SceneSearch.h"
#include "ui-lib/scroll/ContainerLayer.h"
#include "ui/screen/AlertBoard.h"

using namespace engine;

namespace player {
namespace {

/// How far two things must reach into each other, in points each way, to lie on each other rather than touch.
constexpr float kLeastOverlap = 3;
/// Points of the meeting, along and across, that are looked at for a picture of the dialog under them.
constexpr int kSamples = 4;

bool isUnderADialog(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (isA(*up, "AlertBoard")) return true;
    }
    return false;
}

/// Content that a layer scrolls, such as the level map or the dream ladder, is the screen's ground, which a dialog
/// that stands on its shade lies over by design.
bool isScrolledContent(const Node& node) {
    for (const Node* up = &node; up->getParent(); up = up->getParent()) {
        const auto* layer = dynamic_cast<const vantor2d::ContainerLayer*>(up->getParent());
        if (layer && layer->getContainer() == up) return true;
    }
    return false;
}

/// The buttons that the screen under the dialogs keeps in its bars, over its content; what flies across lies nowhere.
std::vector<const Node*> buttonsOfTheScreen() {
    std::vector<const Node*> buttons;
    const Rect screen({}, View::size());
    for (const Node* node : visibleNodes()) {
        if (!dynamic_cast<const MenuItem*>(node) || isUnderADialog(*node) || isScrolledContent(*node) ||
            isPasserBy(*node))
            continue;
        if (node->getWorldBox().intersects(screen)) buttons.push_back(node);
    }
    return buttons;
}

/// Some of it lies on no picture of the dialog.
bool reachesTheShade(const Rect& meeting, const std::vector<Rect>& pictures) {
    for (int along = 0; along < kSamples; ++along) {
        for (int across = 0; across < kSamples; ++across) {
            const Vec2 point = meeting.origin + Vec2(meeting.size.width * (along + 0.5f) / kSamples,
                                                     meeting.size.height * (across + 0.5f) / kSamples);
            if (std::ranges::none_of(pictures, [&](const Rect& picture) { return picture.contains(point); }))
                return true;
        }
    }
    return false;
}

}  // namespace

void checkShadeOverScreen(const Node& dialog, const std::vector<const Label*>& labels,
                          const std::vector<const Node*>& pictures, std::vector<Misplacement>& found) {
    const auto* alert = dynamic_cast<const plumvale::AlertBoard*>(&dialog);
    if (!alert || alert->isTestAlert()) return;
    std::vector<Rect> shown;
    for (const Node* picture : pictures) shown.push_back(picture->getWorldBox());
    const std::vector<const Node*> buttons = buttonsOfTheScreen();
    for (const Label* label : labels) {
        const Rect ink = lettersBox(*label);
        for (const Node* button : buttons) {
            const Rect meeting = ink.intersection(button->getWorldBox());
            if (meeting.size.width < kLeastOverlap || meeting.size.height < kLeastOverlap) continue;
            if (reachesTheShade(meeting, shown))
                found.push_back({Misfit::LabelOverButton, nameOf(*label), nameOf(*button), "on its dialog's shade"});
        }
    }
}

}  // namespace player
