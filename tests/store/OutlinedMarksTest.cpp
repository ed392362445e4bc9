// An outline frames a text's marks, as Hindi's dots and vowel signs, rather than drowning them: the fill of each reads.
#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/sales/HolidaySaleAlert.h"
#include "support/LanguagesAndWindows.h"
#include "support/Pixels.h"
#include "support/StoreTest.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

/// Of the ink of a mark, or of any run of a lettering's fill with the rim around it: less, and the mark reads as a
/// blot of the outline's colour.
constexpr float kLeastFillShare = 0.25f;
/// A glyph whose ink is smaller than this, in ems, each way, is a mark rather than a letter.
constexpr float kMarkSize = 1.f / 3;
/// How far apart, as the sum of the channels, a pixel drawn with the text and without it must be for the text to
/// have drawn it.
constexpr int kUnchanged = 24;

int distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Counts a pixel of a text's ink as its fill or its rim, by the colour that it is nearer to.
struct Inks {
    int fill = 0;
    int rim = 0;

    void count(Color drawn, Color fillColour, Color rimColour) {
        ++(distance(drawn, fillColour) < distance(drawn, rimColour) ? fill : rim);
    }
    float fillShare() const { return fill + rim > 0 ? static_cast<float>(fill) / static_cast<float>(fill + rim) : 0; }
};

/// Each mark of the label, as the screen shows it: the pixels in its glyph's box that the label changes.
std::vector<Inks> marksOf(Label& label) {
    const Transform toWorld = label.toWorldTransform();
    const float em = label.getFontSize();
    const Screenshot with;
    label.setVisible(false);
    const Screenshot without;
    label.setVisible(true);
    const float pixel = 1 / View::pixelsPerPoint();
    std::vector<Inks> marks;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Size ink = glyph.box.size - Size(2, 2) * label.getOutlineWidth();
        if (ink.width > kMarkSize * em || ink.height > kMarkSize * em) continue;
        const Rect box = toWorld.applyToRect(glyph.box);
        Inks& mark = marks.emplace_back();
        for (float y = box.bottom() + pixel / 2; y < box.top(); y += pixel) {
            for (float x = box.left() + pixel / 2; x < box.right(); x += pixel) {
                const Color drawn = with.at({x, y});
                if (distance(drawn, without.at({x, y})) >= kUnchanged) {
                    mark.count(drawn, label.getTextColor(), label.getOutlineColor());
                }
            }
        }
    }
    return marks;
}

/// A lettered picture's ink, pixel by pixel, row after row: none, or whether it is the paler fill.
struct Lettering {
    int width = 0;
    int height = 0;
    std::vector<std::optional<bool>> isFill;

    explicit Lettering(const Sprite& picture) {
        const float pixel = 1 / View::pixelsPerPoint();
        const Size size = picture.getContentSize();
        width = static_cast<int>(std::lround(size.width / pixel));
        height = static_cast<int>(std::lround(size.height / pixel));
        std::vector<std::optional<Color>> colours;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const Vec2 at((static_cast<float>(column) + 0.5f) * pixel,
                              size.height - (static_cast<float>(row) + 0.5f) * pixel);
                colours.push_back(player::colourOfPictureAt(picture, at));
            }
        }
        const Color rim = rimOf(colours);
        for (const std::optional<Color>& colour : colours) {
            isFill.push_back(colour ? std::optional(distance(*colour, color::kWhite) < distance(*colour, rim))
                                    : std::nullopt);
        }
    }

    /// Each run of fill that touches no other, as a letter or a mark, with the rim nearer to it than to any other.
    std::vector<Inks> runs() const {
        std::vector<int> runOf(isFill.size(), -1);
        std::vector<Inks> found;
        std::deque<int> reached;
        for (int start = 0; start < std::ssize(isFill); ++start) {
            if (isFill[start] != true || runOf[start] >= 0) continue;
            runOf[start] = static_cast<int>(found.size());
            found.emplace_back();
            spread(start, true, runOf, found, reached);
        }
        // The rim, from every run at once, a pixel further at each turn.
        while (!reached.empty()) {
            const int at = reached.front();
            reached.pop_front();
            spread(at, false, runOf, found, reached);
        }
        return found;
    }

private:
    /// The rim about the white fill: of the pixels that the picture covers whole, the one least like white, since
    /// every other is white laid over it in part.
    static Color rimOf(const std::vector<std::optional<Color>>& colours) {
        Color rim = color::kWhite;
        for (const std::optional<Color>& colour : colours) {
            if (colour && colour->a == kOpaque && distance(*colour, color::kWhite) > distance(rim, color::kWhite)) {
                rim = *colour;
            }
        }
        return rim;
    }

    /// Gives the pixels of fill, or of rim, that touch `from` the run of `from`, and those that they touch.
    void spread(int from, bool fill, std::vector<int>& runOf, std::vector<Inks>& found,
                std::deque<int>& reached) const {
        std::vector<int> open = {from};
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            if (fill) {
                ++found[runOf[at]].fill;
                reached.push_back(at);
            }
            const int x = at % width, y = at / width;
            for (const int next : {x > 0 ? at - 1 : -1, x + 1 < width ? at + 1 : -1, y > 0 ? at - width : -1,
                                   y + 1 < height ? at + width : -1}) {
                if (next < 0 || isFill[next] != fill || runOf[next] >= 0) continue;
                runOf[next] = runOf[at];
                if (fill) {
                    open.push_back(next);
                } else {
                    ++found[runOf[at]].rim;
                    reached.push_back(next);
                }
            }
        }
    }
};

using OutlinedMarksTest = StoreTest;

TEST_F(OutlinedMarksTest, TheValentineSubtitlesHindiMarksKeepTheirPaleFill) {
    for (const Size window : {Size(720, 1280), Size(960, 1280), Size(1080, 1920)}) {
        SCOPED_TRACE(formatText("%.0fx%.0f", window.width, window.height));
        setWindow(window);
        setLanguage(VTLanguageType::Hindi);
        startHolidaySale(HolidaySaleID::Valentine);
        showBareScreen();
        ASSERT_TRUE(open(HolidaySaleAlert::create()));
        player::wait(2);
        auto* subtitle = dynamic_cast<Label*>(player::find(gameText("ValentineSale.info")));
        ASSERT_NE(subtitle, nullptr);
        const std::vector<Inks> marks = marksOf(*subtitle);
        ASSERT_GE(marks.size(), 2u) << "the dots over बंडल and वैलेंटाइन";
        for (const Inks& mark : marks) {
            EXPECT_GE(mark.fillShare(), kLeastFillShare)
                << mark.fill << " pixels of fill to " << mark.rim << " of outline";
        }
    }
}

/// Every lettered hour and minute, each in the sheet that holds it.
struct LetteredUnits {
    const char* sheet;
    std::vector<std::string> stems;
};

std::vector<LetteredUnits> letteredUnits() {
    std::vector<std::string> holidays;
    for (const int set : {2, 4, 5, 6, 10, 11, 12}) {
        for (const char* unit : {"hour", "minute"}) {
            holidays.push_back(formatText("HolidaySaleAlert/Hour_%d/%s", set, unit));
        }
    }
    return {
        {"Alert/HolidaySale/HolidaySaleAlert", holidays},
        {"Alert/WeekendSale/WeekendSaleAlert",
         {"WeekendSaleAlert/RewardNumber/hour", "WeekendSaleAlert/RewardNumber/minute"}},
        {"Alert/CoinStoreLayer/CoinStoreLayer",
         {"CoinStoreLayer/RewardNumber/hour", "CoinStoreLayer/RewardNumber/minute"}},
        {"Alert/IAPPromotionLayer", {"IAPPromotionLayer/RewardNumber/hour", "IAPPromotionLayer/RewardNumber/minute"}},
        {"Alert/SpecialOfferAlert", {"SpecialOfferAlert/RewardNumber/hour", "SpecialOfferAlert/RewardNumber/minute"}},
        {"Alert/TreasureSeason/TreasureSeasonLayer",
         {"TreasureSeasonLayer/RewardNumber_blue/h", "TreasureSeasonLayer/RewardNumber_blue/m",
          "TreasureSeasonLayer/RewardNumber_yellow/h", "TreasureSeasonLayer/RewardNumber_yellow/m"}},
        {"Alert/TreasureSeason/TreasureSeasonActivate", {"TreasureSeasonActivate/Number/h"}},
        {"Common/RewardNode", {"RewardNode/RewardNumber/h", "RewardNode/RewardNumber/m"}}};
}

class LetteredTimeUnits : public OutlinedMarksTest, public testing::WithParamInterface<VTLanguageType> {};

TEST_P(LetteredTimeUnits, KeepThePaleFillOfEachMark) {
    setLanguage(GetParam());
    // The phone's pictures and the tablet's, which the packer draws apart.
    for (const Size window : {Size(720, 1280), Size(1080, 1920)}) {
        setWindow(window);
        for (const auto& [sheet, stems] : letteredUnits()) {
            const ScopedSheet held(sheet);
            for (const std::string& stem : stems) {
                SCOPED_TRACE(formatText("%.0fx%.0f, %s", window.width, window.height, stem.c_str()));
                const auto* unit = dynamic_cast<const Sprite*>(makeTimeUnit(stem));
                ASSERT_NE(unit, nullptr);
                const std::vector<Inks> runs = Lettering(*unit).runs();
                ASSERT_TRUE(std::ranges::any_of(runs, [](const Inks& run) { return run.rim > 0; }))
                    << "a lettering with its rim";
                for (const Inks& run : runs) {
                    EXPECT_GE(run.fillShare(), kLeastFillShare)
                        << run.fill << " pixels of fill to " << run.rim << " of outline";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LetteredTimeUnits, testing::ValuesIn(kEveryLanguage), languageName);

}  // namespace
}  // namespace plumvale
