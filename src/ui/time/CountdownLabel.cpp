/*
 * Lays out four pairs of number and unit in a row and shows at most two of them. The pairs are
 * made once in `init`; each update rewrites the numbers, hides the other pairs and closes up the
 * row from the left. The resulting width then goes to `updatePerfectWidth`, which resizes the node
 * and, if a limit is set, scales it.
 */
#include "ui/time/CountdownLabel.h"

#include <algorithm>

#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/time/UnitGap.h"

namespace plumvale {
namespace {

// The order, largest unit first, is also the index into `kUnitKeys`, `pairs_` and the parts of a
// time.
enum Unit { Days, Hours, Minutes, Seconds };
constexpr const char* kUnitKeys[] = {"Days.Short", "Hours.Short", "Minutes.Short", "Seconds.Short"};
constexpr float kPairGap = 5;

/// The first unit from `from` on that is not zero; the seconds if there is none.
int firstTelling(const std::array<int, 4>& parts, int from) {
    while (from < Seconds && parts[from] == 0) ++from;
    // The search for the second unit starts at 4 when the first is the seconds; the clamp turns
    // that into 3, so both are the same and one pair shows.
    return std::min<int>(from, Seconds);
}

}  // namespace

CountdownLabel* CountdownLabel::create() {
    return create(units(75), units(perLanguage(70, {{lang::Cjk | lang::Hi, 60}, {lang::Th, 80}})));
}

bool CountdownLabel::init(float numberSize, float unitSize) {
    setCascadeOpacity(true);
    const LabelStyle numberStyle{.size = inUnits(numberSize), .typeface = Typeface::Latin, .color = kInfoLabelColor4B};
    const LabelStyle unitStyle{.size = inUnits(unitSize), .color = kInfoLabelColor4B};
    const Spot unitSpot{0, perLanguage(0, {{lang::Hi, -6}})};
    for (int unit = Days; unit <= Seconds; ++unit) {
        pairs_[unit] = {place(makeText("0", numberStyle), this, {0, 0}, anchor::kBottomLeft),
                        place(makeText(dateText(kUnitKeys[unit]), unitStyle), this, unitSpot, anchor::kBottomLeft)};
    }
    // This sets the height for good, as later updates change only the width.
    setContentSize(pairs_[Days].unit->getContentSize());
    updateLabel(0);
    return true;
}

void CountdownLabel::updateLabel(int seconds) {
    std::array<int, 4> parts{};
    CommonUtil::timerNormalize(std::max(0, seconds), parts[Days], parts[Hours], parts[Minutes], parts[Seconds]);
    const int first = firstTelling(parts, Days);
    // The second unit need not follow the first directly: parts of 2, 0, 5 and 0 show the days and
    // the minutes.
    const int second = firstTelling(parts, first + 1);

    float x = 0;
    for (int unit = Days; unit <= Seconds; ++unit) {
        const Pair& pair = pairs_[unit];
        const bool isShown = unit == first || unit == second;
        // The text must be set before the width is read below, or the row would be laid out for
        // the old number.
        if (isShown) pair.number->setString(std::to_string(parts[unit]));
        if (isShown && unit != first) x += unitGap(kPairGap);
        for (LabelExt* label : {pair.number, pair.unit}) {
            label->setVisible(isShown);
            label->setPositionX(x);
            // Hidden labels are moved too but take no room, so the next shown pair closes up.
            if (isShown) x += label->width();
        }
    }
    updatePerfectWidth(x);
}

void CountdownLabel::setPerfectWidth(float width) {
    perfectWidth_ = width;
    updatePerfectWidth(this->width());
}

void CountdownLabel::onEnter() {
    Node::onEnter();
    updatePerfectWidth(width());
}

void CountdownLabel::updatePerfectWidth(float width) {
    setContentSize({width, height()});
    if (perfectWidth_ <= 0) return;
    // The smaller of its texts keeps the smallest size that reads; where that is too wide, it runs over.
    float smallest = pairs_[Days].unit->getFontSize();
    // Hidden pairs count as well, so the limit does not depend on which units are showing.
    for (const Pair& pair : pairs_)
        smallest = std::min({smallest, pair.number->getFontSize(), pair.unit->getFontSize()});
    const float least = leastLegibleScale(smallest, shownScaleOfParents(*this), 1);
    // The larger scale wins: if fitting asks for 0.6 and legibility for 0.75, the label gets 0.75.
    setScale(std::max(shrinkFactor(width, perfectWidth_), least));
}

}  // namespace plumvale
