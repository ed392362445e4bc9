#include "store/sales/SamePriceSaleAlert.h"

#include "core/text/Format.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"
#include "ui/widgets/BadgeLettering.h"

namespace plumvale {
namespace {

/// How much more each card past the first holds than the first.
constexpr int kMorePerCard = 100;

}  // namespace

bool SamePriceSaleCell::init(int index, IAPProduct* product, SaleCardSkin skin, SamePriceBadge badge) {
    // Before the base's, which draws the badge.
    badge_ = std::move(badge);
    return SpecialSaleCell::init(index, product, std::move(skin));
}

void SamePriceSaleCell::createDiscountNode() {
    if (getIndex() < 2) return;
    SpriteExt* plate = place(util::Format(badge_.picture, getIndex() - 1), this, badge_.spot);
    plate->setCascadeOpacity(true);
    LabelStyle percent = badge_.percent.style;
    LabelStyle word = badge_.word.style;
    if (getIndex() - 2 < std::ssize(badge_.cardOutlines)) {
        const Color ink = badge_.cardOutlines[getIndex() - 2];
        percent = percent.outlined(ink, percent.outline.width);
        word = word.outlined(ink, word.outline.width);
    }
    const std::string amount = std::to_string(kMorePerCard * (getIndex() - 1)) + "%";
    auto* lettering = BadgeLettering::create(plate, badge_.growsFrom);
    LabelExt* figure = place(makeText(amount, percent), lettering, badge_.percent.spot);
    LabelExt* more = place(makeLabel("Common.More", word), lettering, badge_.word.spot, badge_.word.anchorPoint);
    // The marks above the word, as Thai tones and Spanish accents, reach out of its line: upright, it moves down
    // into the badge's room below, clear of the figure.
    dropClearOf(*more, *figure, units(kInkClearance));
    figure->setRotation(badge_.rotation);
    more->setRotation(badge_.rotation);
    lettering->keepOnFace();
    badgeWay_.keep(*lettering, *this);
}

}  // namespace plumvale
