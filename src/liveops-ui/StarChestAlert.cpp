#include "liveops-ui/StarChestAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/bonuses/StarChestData.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

/// Without a chest the text still has a number to show.
constexpr int kDefaultNeedStars = 30;

constexpr LabelStyle kChestInfoStyle{.size = {90, {{Cjk | Vi | Ru, 80}, {Th, 110}}},
                                     .letterSpacing = {0, {{Vi, -4}}},
                                     .lineSpacing = {-8, {{Vi | Ru | Th, -10}}}};

float infoWidth() {
    return perLanguage(1000, {{Ru | Es | Fr, 1200}, {Ja | Tr | Th | Chinese, 1100}});
}

}  // namespace

std::string markFirst(const std::string& text, const std::string& part) {
    const std::size_t at = part.empty() ? std::string::npos : text.find(part);
    if (at == std::string::npos) return text;
    // The mark of `setHightLightString`.
    const std::string mark = "#";
    return text.substr(0, at) + mark + part + mark + text.substr(at + part.size());
}

StarChestAlert::StarChestAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_9.webp"}) {}

bool StarChestAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("StarChest.title"));

    auto* panel = place(pictures_.show("Alert/StarChestCellBg.webp"), this, {kMid, 936});
    place("StarChestAlert/chest.png", panel, {kMid, kMid + 70});

    const StarChestData* chest = DataManager::currentUser()->getStarChestData();
    const int need = chest ? chest->getChestNeedStars() : kDefaultNeedStars;
    auto* info = place(makeText({}, kChestInfoStyle.wrapped(infoWidth())), panel, {kMid, 180});
    info->setHightLightString(markFirst(gameText("StarChest.info_1", need), gameText("StarChest.info_2", need)),
                              kInfoLabelColor3B, kHighlightLabelColor3B);

    place(makeGreenButton("Common.Continue", [this] { dismiss(true); }), menu_, {kMid, 250});
    return true;
}

}  // namespace plumvale
