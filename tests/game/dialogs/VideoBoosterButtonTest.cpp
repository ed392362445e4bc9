// The start and fail dialogs' video button: its title keeps clear of the video icon in the longest languages.

#include "game/boosters/VideoBoosterMenuItem.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// In points, as a player at the game's own shape sees it.
constexpr float kLeastGap = 2;

class VideoBoosterButtonTest : public UiTest {};

TEST_F(VideoBoosterButtonTest, TheTitleKeepsAGapFromTheIcon) {
    for (const auto& [language, title] : {std::pair{VTLanguageType::German, "Spielen"},
                                          {VTLanguageType::Russian, "Играть"},
                                          {VTLanguageType::English, "Play on and take a booster"}}) {
        setLanguage(language);
        showBareScreen();
        VideoBoosterMenuItem* button = show(VideoBoosterMenuItem::createWithTitle(title, nullptr));
        const Node* icon = nullptr;
        const LabelExt* label = nullptr;
        for (Node* child : button->ownChildren()) {
            if (auto* text = dynamic_cast<LabelExt*>(child)) label = text;
            if (child->caption() == "VideoBoosterMenuItem/icon_video.png") icon = child;
        }
        ASSERT_TRUE(icon && label) << title;
        const float iconLeft = icon->getWorldBox().left();
        for (const Label::GlyphInk& glyph : label->glyphInks()) {
            EXPECT_LE(label->toWorldTransform().applyToRect(glyph.box).right(), iconLeft - kLeastGap) << title;
        }
    }
}

}  // namespace
}  // namespace plumvale
