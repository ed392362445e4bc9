// The tutorials' bubbles, level and merge, with every text that they show in every language: the ink of the text
// keeps clear of the balloon's rim as it is drawn, read from the balloon's own pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "app/TextTables.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Label.h"
#include "fit/Tour.h"
#include "host/player/PlateCheck.h"
#include "merge/guide/MergeGuideID.h"
#include "support/UiTest.h"
#include "ui-lib/text/VTLocalizedString.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

/// More than any tutorial has steps.
constexpr int kMostSteps = 12;
constexpr MergeGuideID kMergeGuides[] = {MergeGuideID::FirstMerges,
                                         MergeGuideID::FirstBuilding,
                                         MergeGuideID::TempInventory,
                                         MergeGuideID::Inventory,
                                         MergeGuideID::Store,
                                         MergeGuideID::MergeButton,
                                         MergeGuideID::EnergyBoostButton,
                                         MergeGuideID::EnergyBoostDialog,
                                         MergeGuideID::WholeTool,
                                         MergeGuideID::ToolsInventory,
                                         MergeGuideID::ProduceInventoryButton,
                                         MergeGuideID::ProduceInventoryDialog,
                                         MergeGuideID::Rainbow,
                                         MergeGuideID::Scissors,
                                         MergeGuideID::Choice};
/// How far a colour may be from the balloon's face, summed over its channels, and still be its face: its shading.
constexpr int kFaceShading = 90;
/// How finely the way from the ink to the rim is walked, in points.
constexpr float kWalkStep = 0.25f;
/// The room that a bubble leaves around its words above and below, as a share of their size.
constexpr float kRoomAboveAndBelow = 1.0f / 3;

/// What a tutorial shows in its bubble: a level's text by its key, or a merge tutorial's text.
struct BubbleText {
    std::string key;
    bool isMerge;
};

std::vector<BubbleText> bubbleTexts() {
    std::vector<BubbleText> texts;
    VTLocalizedString* strings = VTLocalizedString::sharedInstance();
    for (const int level : tutorialLevels()) {
        for (int step = 1; step <= kMostSteps; ++step) {
            const std::string key = engine::formatText("Guide_%d_%d", level, step);
            if (strings->find(key, kGuideTextFile)) texts.push_back({key, false});
        }
    }
    for (const MergeGuideID guide : kMergeGuides) {
        for (int step = 1; step <= kMostSteps; ++step) {
            const std::string key = engine::formatText("MergeGuide_%d_%d", static_cast<int>(guide), step);
            if (strings->find(key, kMergeTextFile)) texts.push_back({key, true});
        }
    }
    return texts;
}

/// The balloon's pixels, as its sheet holds them.
class Balloon {
public:
    explicit Balloon(const Sprite& picture) : picture_(picture) {
        const Texture* texture = picture.getFrame() ? picture.getFrame()->texture() : nullptr;
        if (texture) sheet_ = Image::load(texture->path());
    }

    bool isRead() const { return sheet_.has_value(); }

    /// How far from that point of the world, going by that step, its face gives way to its rim, in points.
    float wayToRim(Vec2 from, Vec2 step) const {
        const std::optional<Color> face = colourAt(from);
        float way = 0;
        for (Vec2 at = from; face; at += step, way += kWalkStep) {
            const std::optional<Color> here = colourAt(at);
            if (!here || distance(*here, *face) > kFaceShading) return way;
        }
        return 0;
    }

private:
    std::optional<Color> colourAt(Vec2 world) const {
        const std::optional<Vec2> texCoord = picture_.texCoordAt(picture_.toWorldTransform().inverse().apply(world));
        if (!texCoord) return std::nullopt;
        const int x = static_cast<int>(std::floor(texCoord->x * static_cast<float>(sheet_->width())));
        const int y = static_cast<int>(std::floor(texCoord->y * static_cast<float>(sheet_->height())));
        if (x < 0 || y < 0 || x >= sheet_->width() || y >= sheet_->height()) return std::nullopt;
        return sheet_->at(x, y);
    }
    static int distance(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    }

    const Sprite& picture_;
    std::optional<Image> sheet_;
};

const Sprite* balloonOf(const GuideInfoNode& bubble) {
    for (const Node* child : bubble.ownChildren()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child)) return sprite;
    }
    return nullptr;
}

const Label* textOf(const GuideInfoNode& bubble) {
    for (const Node* child : bubble.ownChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) return label;
    }
    return nullptr;
}

/// Where the text's ink comes closer to the rim above or below it than a third of its size, as it is shown.
std::string crowdedRim(const GuideInfoNode& bubble) {
    const Balloon balloon(*balloonOf(bubble));
    const Label* label = textOf(bubble);
    const std::optional<Rect> ink = label ? player::inkOf(*label) : std::nullopt;
    if (!balloon.isRead() || !ink) return "no balloon or no text";
    const float size = label->getFontSize() * label->toWorldTransform().xAxis.length();
    const float above = balloon.wayToRim({ink->center().x, ink->top()}, {0, kWalkStep});
    const float below = balloon.wayToRim({ink->center().x, ink->bottom()}, {0, -kWalkStep});
    if (std::min(above, below) >= kRoomAboveAndBelow * size) return "";
    return engine::formatText("%d lines of %.1f points, %.2f points from the rim above and %.2f below",
                              label->lineCount(), size, above, below);
}

class TutorialBubbleRims : public UiTest {};

/// Japanese five lines at level 6 once touched the rim below, and Thai, Italian and Hindi four or five, above.
TEST_F(TutorialBubbleRims, KeepTheTextClearOfTheBalloonInEveryLanguage) {
    std::string crowded;
    for (const VTLanguageType language : everyTourLanguage()) {
        setLanguage(language);
        for (const BubbleText& text : bubbleTexts()) {
            showBareScreen();
            GuideInfoNode* bubble = show(make<GuideInfoNode>());
            if (text.isMerge) {
                bubble->updateInfo(mergeText(text.key), false);
            } else {
                bubble->updateContent(text.key, false);
            }
            if (const std::string fault = crowdedRim(*bubble); !fault.empty())
                crowded += VTLanguageManager::getLanguageCode(language) + ", " + text.key + ": " + fault + "\n";
        }
    }
    EXPECT_EQ(crowded, "");
}

}  // namespace
}  // namespace plumvale
