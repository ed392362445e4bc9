#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/TextTables.h"
#include "liveops/Reward.h"
#include "ui/layout/Place.h"
#include "ui/screen/AlertBoard.h"
#include "ui/text/LabelStyle.h"
#include "ui/time/TimerLabel.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {

// How a dated sale looks. Sales differ in little else, so a new one is mostly a `SaleDialogSkin`; whatever a skin
// cannot say, a subclass adds in the virtual step that draws that part. Lengths are in units. A picture is a frame, or
// a large picture if its name ends in ".webp"; in a card's, "{0}" is the card's number.

struct SaleCardSkin {
    struct Button {
        float width = 500;
        float y = 0;
        float scale = 1;
    };
    /// A picture of one kind of goods with its amount below it: a heap of coins, unless it says otherwise.
    struct Coins {
        std::string picture{};
        Spot spot = kCentered;
        Vec2 anchorPoint = anchor::kBottom;
        /// Each card's heap is this much lower than the one before, the first included.
        float dropPerCard = 0;
        float scale = 1;
        float amountGap = 50;
        RewardType type = RewardType::Coins;
        /// A digit set for the amount. Empty is the large white digits of coins.
        std::string digits{};
        /// The amount stands there on the card, rather than under the picture.
        std::optional<Spot> amountSpot{};
    };
    /// A column of the other goods, from `y` upwards. Those that the product lacks leave no gap.
    struct Goods {
        /// Where the column starts and how far apart its lines stand when it holds so many; a negative step goes down.
        struct Spacing {
            int lines;
            float y;
            float step;
        };

        std::function<Node*(int card, RewardType type, int count)> makeItem{};
        PerLanguage x = 0;
        float y = 0;
        float step = 0;
        Vec2 anchorPoint = anchor::kLeft;
        std::vector<RewardType> types{RewardType::Booster6, RewardType::Booster5, RewardType::Booster4,
                                      RewardType::UnlimitedLives};
        std::vector<Spacing> spacings{};
        /// Where the card's picture ends the face that the goods stand on above the button, its foot: the column,
        /// making way for a grown badge, keeps its ink above it as above the button.
        std::optional<float> faceFoot{};
    };
    struct Badge {
        DiscountOptions options{};
        Spot spot = kCentered;
        /// Thai says "off" first. Unless these are given, the two positions change places.
        std::optional<std::pair<Vec2, Vec2>> thaiPositions{};
        /// The outline of each card's badge, from the first; the options' serves the cards past the list's end.
        std::vector<Color> cardOutlines{};
    };

    /// It gives the card its size.
    std::string picture{};
    /// The size of a card without a picture, which stands on the dialog's.
    Size size{};
    Button button{};
    std::optional<Coins> coins{};
    /// Other goods shown the same way, such as the merge game's energy.
    std::vector<Coins> moreGoods{};
    std::optional<Goods> goods{};
    std::optional<Badge> badge{};
};

struct SaleDialogSkin {
    /// How a decoration calls for attention: the title's icons jump one after another, from the left.
    enum class Flourish { None, TitleWave, PlusPulse };
    struct Decoration {
        std::string picture;
        Spot spot;
        Placement placement{};
        float scale = 1;
        Flourish flourish = Flourish::None;
    };
    struct Text {
        std::string key;
        LabelStyle style;
        Spot spot;
        /// Added to the spot's height.
        PerLanguage lift = 0;
        /// The point of the text at its spot, and its order: a text set by its top takes further lines downwards.
        Placement placement{};
        TextTable table = gameText;
        /// Where set, how far below the dialog's top the rim of its panel ends, in units: a title on the panel's bare
        /// face keeps its glyphs under it, a second line included.
        std::optional<float> rimFoot{};
    };
    /// The standard panel, unless a `label` is given.
    struct Timer {
        Spot spot = kCentered;
        float scale = 1;
        std::optional<TimerOptions> label{};
        /// A frame at `spot`. The label and the clock are placed on it or, without one, on the dialog.
        std::string plate{};
        Spot labelSpot = kCentered;
        std::optional<Spot> clockSpot{};
        float clockScale = 1;
        /// A still picture at `clockSpot` of the dialog, in place of the clock that ticks, drawn under the texts.
        std::string clockPicture{};
    };
    /// The cards stand side by side around the middle.
    struct CardRow {
        float spacing = 0;
        float y = 0;
        Placement placement = anchor::kBottom;
    };

    AlertOptions frame{};
    std::vector<std::string> sheets{};
    std::vector<Decoration> decorations{};
    std::vector<Text> texts{};
    std::optional<Timer> timer{};
    CardRow cards{};
    SaleCardSkin card{};
    float buyAllY = 0;
};

class ScopedPictures;

/// A node of one of a skin's pictures.
Node* makeSalePicture(const std::string& picture, ScopedPictures& pictures);

}  // namespace plumvale
