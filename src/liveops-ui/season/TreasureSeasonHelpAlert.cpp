/*
 * Builds two help windows out of pictures and captions. The season's help has an empty background
 * and puts its page together in stageEntrance, where the parts are placed from the window's height
 * and then shown one after another; the medals' help is a panel filled in createView at fixed
 * places. Both make their large pictures through fitted, which first enters the file in the
 * window's own ScopedPictures.
 */
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"

#include <utility>

#include "core/text/Format.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {
namespace {

using namespace lang;

/// In points: a window lower than this has the top block at fixed places.
constexpr float kLowWindow = 800;
constexpr float kHintAboveSafeBottom = 150;

constexpr LabelStyle kOnPageStyle = kOnShadowStyle;
constexpr LabelStyle kPitchStyle = kOnPageStyle.sized(62).aligned(HAlign::Left).boxed(1100, 330).lineSpaced(-8);
constexpr LabelStyle kCaptionStyle = kOnPageStyle.sized({70, {{Cjk | Hi, 60}, {Th, 80}}}).fitted(1200);
constexpr LabelStyle kHintStyle = kOnPageStyle.sized({80, {{Th, 100}}});

constexpr const char* kMedalHelpBg = "Alert/TreasureSeason/TreasureSeasonAlertBg.webp";
constexpr LabelStyle kMedalTitleStyle{
    .size = 108, .color = {199, 57, 2}, .shadow = {{255, 254, 0}, 0, -5}, .fitWidth = 930};
constexpr LabelStyle kMedalTextStyle{
    .size = 64, .outline = {{164, 49, 14}, 4}, .fitBox = {1200, 240}, .lineSpacing = -5};
/// The tries' medals and captions stand in the room right of the level's card, clear of its edge.
constexpr LabelStyle kTryStyle{.size = 62, .color = {255, 238, 88}, .outline = {{164, 49, 14}, 4}, .fitWidth = 500};
constexpr float kTriesX = 1130;

// The file is entered in the caller's ScopedPictures before the node is made from it. Opacity
// cascades, so that a caption placed on the picture fades along with it.
Node* fitted(ScopedPictures& pictures, const std::string& file) {
    pictures.add(file);
    Node* picture = NodeUtil::createBackgroundNode(file, true);
    picture->setCascadeOpacity(true);
    return picture;
}

}  // namespace

// The season pass's help

Node* TreasureSeasonHelpAlert::createBackgroundNode() {
    return Node::create(View::size());
}

// The step number picks the picture: 1 gives TreasureSeasonTip_1.webp. The caption is a child of
// the picture, so captionY counts in the picture's own space and the two move and fade as one.
Node* TreasureSeasonHelpAlert::createStep(int step, const char* caption, float captionY) {
    Node* picture = fitted(pictures_, util::Format("Alert/TreasureSeason/TreasureSeasonTip_{0}.webp", step));
    place(makeLabel(caption, kCaptionStyle), picture, {kMid, captionY});
    return picture;
}

void TreasureSeasonHelpAlert::stageEntrance() {
    const float h = inUnits(getContentSize().height);
    float titleY = h / 2 + 1200, ticketY = h / 2 + 945, pitchY = h / 2 + 950, hintY = h / 2 - 1200;
    if (View::size().height >= kLowWindow) {
        const float top = (h - inUnits(CommonUtil::getSafeTopEdge()) + h / 2 + 810) / 2;
        titleY = top + 170;
        ticketY = pitchY = top - 95;
        // With h = 3000 the second value is (1500 - 1110) / 2 = 195, so the hint stands at 150
        // when there is no home bar, and a tall bar cannot push it above 195 here.
        hintY = std::min(inUnits(CommonUtil::getSafeBottomEdge()) + kHintAboveSafeBottom, (h / 2 - 1110) / 2);
    }
    // The title has to stay first, because the cutout is measured on page[0]. The delays rise down
    // the page, from 0 to 0.4.
    const std::pair<Node*, float> page[] = {
        {place(makeHelpTitle(gameText("VaridAridHelp.title")), this, {kMid, titleY}), 0},
        {place(fitted(pictures_, "Alert/TreasureSeason/TreasureSeasonTip_4.webp"), this, {283, ticketY}), 0.1f},
        {place(makeLabel("GoldenTicket.info", kPitchStyle), this, {990, pitchY}), 0.1f},
        {place(createStep(1, "TreasureSeasonInfo.tip_1", -50), this, {kMid, h / 2 + 560}), 0.2f},
        {place(SpriteExt::create("Common/help_arrow.png"), this, {kMid, h / 2 + 140}), 0.25f},
        {place(createStep(2, "TreasureSeasonInfo.tip_2", 30), this, {kMid, h / 2 - 100}), 0.3f},
        {place(SpriteExt::create("Common/help_arrow.png"), this, {kMid, h / 2 - 430}), 0.35f},
        {place(createStep(3, "TreasureSeasonInfo.tip_3", 160), this, {kMid, h / 2 - 830}), 0.4f},
    };
    LabelExt* hint = place(makeLabel("TapToContinue", kHintStyle), this, {kMid, hintY});
    // Under a phone's cutout the page comes down as far as its title would reach into it, and the hint rises off the
    // home bar: the steps keep the room that they have between them.
    const float drop = page[0].first ? reachIntoCutout(*page[0].first) : 0;
    for (const auto& [node, delay] : page) {
        if (!node) continue;
        node->setPositionY(node->getPosition().y - drop);
        NodeUtil::runShowAction(node, delay);
    }
    // The hint is kept out of the page list: it moves up off the home bar while the page moves
    // down, and it appears last, at 0.5.
    if (!hint) return;
    hint->setPositionY(hint->getPosition().y + reachOntoHomeBar(*hint));
    NodeUtil::runShowAction(hint, 0.5f);
}

// The medals' help

TreasureSeasonMedalHelpAlert::TreasureSeasonMedalHelpAlert() : AlertBoard({.backgroundFile = kMedalHelpBg}) {
    pictures_.add(kMedalHelpBg);
}

void TreasureSeasonMedalHelpAlert::load() {
    AlertBoard::load();
    holdSheet(kCommonSheet);
    holdSheet("Alert/TreasureSeason/TreasureSeasonLayer");
}

bool TreasureSeasonMedalHelpAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    keepInkUnder(*place(makeLabel("SeasonMedal.title", kMedalTitleStyle), this, {kMid, kTopEdge - 100}),
                 height() - units(kPanelRimDepth));
    // Kept for its bottom edge, which is the ceiling for the lower text at the end.
    const Node* table = place(fitted(pictures_, "Alert/TreasureSeason/TreasureSeasonHelp_2.webp"), this, {kMid, 800});
    place(MenuItemSpriteExt::create("Common/button_close_4.png", [this](MenuItem*) { closeMenuItemAction(); }), menu_,
          {kRightEdge - 115, kTopEdge - 110});
    place(makeLabel("SeasonMedal.info_1", kMedalTextStyle), this, {kMid, 1350});
    place(fitted(pictures_, "Alert/TreasureSeason/TreasureSeasonHelp_1.webp"), this, {520, 800});
    constexpr struct {
        const char* picture;
        float y;
        const char* caption;
    } kTries[] = {{"Alert/TreasureSeason/TreasureSeasonHelpIcon_1.webp", 960, "TreasureSeasonInfo.firstTry"},
                  {"Alert/TreasureSeason/TreasureSeasonHelpIcon_2.webp", 540, "TreasureSeasonInfo.secondTry"}};
    for (const auto& row : kTries) {
        place(fitted(pictures_, row.picture), this, {kTriesX, row.y});
        // Each caption stands 185 units above its picture's spot: 960 gives 1145 and 540 gives
        // 725.
        place(makeLabel(row.caption, kTryStyle), this, {kTriesX, row.y + 185});
    }
    // Its marks, a Devanagari vowel sign's as well, keep under the table above it.
    keepInkUnder(*place(makeLabel("SeasonMedal.info_2", kMedalTextStyle), this, {kMid, 270}),
                 table->getBoundingBox().bottom());
    return true;
}

}  // namespace plumvale
