/*
 * Shows a gallery of the game's dialogs by section, opens one at a tap, and can run through the
 * open section by itself, saving a picture of each dialog it manages to show. The table in
 * sections() feeds updateSectionMenu, which fills currentTags_; a run splits those tags into
 * alertQueue_ and leftOut_ and hands the definitions and languages to run_. From there the
 * callbacks carry the run: a dialog shown is captured after a pause, the capture dismisses it, and
 * its dismissal starts the next. When the queue is used up, startTestNextLanguage takes over.
 */
#include "editor/developer/TestGameAlert.h"

#include <algorithm>

#include "core/services/VTSystemAlert.h"
#include "core/values/VTNumber.h"
#include "editor/developer/Definitions.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/lists/DropdownNode.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/AlertBoard.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

using Tag = TestGameAlert::TestAlertTag;

// Keeps the number of the open section, counted from 1 by its place in sections(). Inserting or
// moving a section therefore changes which one a stored number opens.
constexpr char kSectionKey[] = "TestAlertSection";
constexpr char kCaptureFolder[] = "TestGameAlert/";
// Lies inside kCaptureFolder, so clearing that folder at the start of a run removes the old log
// too.
constexpr char kRunLog[] = "TestGameAlert/log.txt";
constexpr char kLeftOut[] = "不在测试之列";
constexpr char kNoDialog[] = "打不开界面";
constexpr int kTopMenuZOrder = 99;
// Counts among the children of topMenu_, while kTopMenuZOrder counts among the children of the
// layer, so the two are not compared. It puts the language list above the resolution toggle and
// the run buttons, which join the same menu after it.
constexpr int kLanguageListZOrder = 100;
constexpr float kTitleFontSize = 20;
constexpr float kItemFontSize = 18;
constexpr float kEntryFontSize = 20;
constexpr float kEntryHeight = 25;
constexpr float kRowHeight = 30;
constexpr float kAboveList = 145;
// The height the list gives up in total, kAboveList included: 250 - 145 leaves 105 below it, on
// top of the safe bottom edge. Changing one of the two without the other moves the list's lower
// end.
constexpr float kAroundList = 250;
// Written for the design 1620 wide, and scaled.
constexpr float kSectionBarHeight = 100;
constexpr float kSectionFontSize = 70;
constexpr float kSectionGap = 20;
constexpr Color kGrey{128, 128, 128};
/// A dialog has come in before all it holds has: the stars of the success screen land up to a second later. A notice
/// that closes itself stays a second longer.
constexpr float kSettleSeconds = 1;
constexpr int kMostRewardCount = 1000;
constexpr int kLeastRewardCount = 10;

// The tag is the number of a TestAlertTag, converted without a check, so it must agree with that
// enum. The label also becomes part of the picture's file name: a slash in it would point to a
// folder that captureFolder does not make, and two entries of a section with the same label would
// write to the same path.
struct Entry {
    const char* label;
    int tag;
};

struct Section {
    const char* label;
    std::vector<Entry> entries;
};

// Built on the first call and kept, so references into it stay valid. A tag may stand in several
// sections, as 131 to 133 do in the first and in IAP; labels_ is keyed by tag, so such entries
// should carry the same label.
const std::vector<Section>& sections() {
    static const std::vector<Section> table = {
        {"新版本", {{"无尽促销_1", 131}, {"无尽促销_2", 132}, {"无尽促销_3", 133}}},
        {"关卡",
         {{"关卡成功", 15},      {"关卡成功-没有星星", 16},  {"关卡成功-视频", 17},      {"关卡开始", 11},
          {"关卡开始-视频", 12}, {"关卡开始-困难", 13},      {"关卡开始-超难", 14},      {"关卡失败", 18},
          {"关卡失败-视频", 19}, {"关卡失败-困难", 20},      {"关卡失败-超难", 21},      {"关卡过关", 22},
          {"关卡过关-困难", 23}, {"关卡过关-超难", 24},      {"退出关卡", 37},           {"退出关卡-困难", 38},
          {"退出关卡-超难", 39}, {"多次视频接关", 27},       {"多次视频接关-困难", 28},  {"多次视频接关-超难", 29},
          {"多次视频接关2", 30}, {"多次视频接关2-困难", 31}, {"多次视频接关2-超难", 32}, {"接关", 33},
          {"接关-困难", 34},     {"接关-超难", 35},          {"单次视频接关", 36}}},
        {"IAP",
         {{"生命商店", 9},         {"金币商店", 10},           {"小猪储蓄罐", 62},         {"小猪储蓄罐_1", 63},
          {"小猪储蓄罐_2", 64},    {"小猪储蓄罐_3", 65},       {"小猪储蓄罐_4", 66},       {"小猪储蓄罐-半满", 67},
          {"小猪储蓄罐-全满", 68}, {"小猪储蓄罐-3折促销", 69}, {"小猪储蓄罐-7折促销", 70}, {"小猪储蓄罐打开", 71},
          {"小猪储蓄罐帮助", 72},  {"小猪储蓄罐收集金币", 73}, {"促销礼包", 51},           {"金币商店优惠券", 148},
          {"无尽宝藏活动", 126},   {"无尽宝藏结束", 127},      {"节日促销结束", 97},       {"圣诞礼包", 74},
          {"新年礼包", 75},        {"情人节礼包", 76},         {"万圣节礼包", 77},         {"复活节礼包", 78},
          {"圣帕特克里礼包", 79},  {"母亲节礼包", 80},         {"父亲节礼包", 81},         {"美国独立日礼包", 82},
          {"夏日促销礼包1", 83},   {"夏日促销礼包2", 84},      {"五周年庆礼包", 85},       {"秋季促销", 86},
          {"万圣节礼包2", 87},     {"黑五礼包", 88},           {"圣诞节礼包2", 89},        {"新年礼包2", 90},
          {"春节礼包", 91},        {"情人节礼包2", 92},        {"情人节礼包3", 93},        {"春季礼包", 94},
          {"圣帕特克里礼包2", 95}, {"复活节礼包2", 96},        {"星星挑战", 171},          {"周末礼包单档_1", 175},
          {"周末礼包单档_2", 176}, {"周末礼包单档_3", 177},    {"周末礼包单档_4", 178},    {"周末礼包单档_5", 179},
          {"周末礼包单档_6", 180}, {"付费转盘", 98},           {"无尽促销_1", 131},        {"无尽促销_2", 132},
          {"无尽促销_3", 133}}},
        {"副本",
         {{"副本关卡体力", 100},
          {"副本关卡开始", 101},
          {"副本关卡接关", 102},
          {"副本关卡退出", 103},
          {"副本开启", 104},
          {"副本未解锁", 105},
          {"副本奖励", 106},
          {"副本结束", 107}}},
        {"战令",
         {{"战令开启", 108},
          {"战令未解锁", 109},
          {"战令主界面", 110},
          {"战令付费", 111},
          {"战令帮助", 112},
          {"战令勋章帮助", 113},
          {"战令结束", 114}}},
        {"梦境",
         {{"梦境关卡体力", 116},
          {"梦境关卡帮助", 117},
          {"梦境关卡奖励", 118},
          {"梦境关卡失败", 119},
          {"梦境关卡开始", 120},
          {"梦境关卡接关", 122},
          {"梦境关卡退出", 123},
          {"梦境活动开始", 121},
          {"梦境活动结束", 124},
          {"梦境活动未解锁", 125}}},
        {"竞赛",
         {{"帆船竞赛", 134},
          {"帆船竞赛-开始", 135},
          {"帆船竞赛-胜利1", 136},
          {"帆船竞赛-胜利2", 137},
          {"帆船竞赛-胜利3", 138},
          {"帆船竞赛-重试", 139},
          {"帆船竞赛-结束", 140},
          {"帆船竞赛-帮助", 141},
          {"热气球竞赛", 142},
          {"热气球竞赛-开始", 143},
          {"热气球竞赛-胜利", 144},
          {"热气球竞赛-重试", 145},
          {"热气球竞赛-结束", 146},
          {"热气球竞赛-帮助", 147}}},
        {"合成", {{"合成图鉴", 149},        {"合成仓库", 150},       {"能量商店", 151},       {"合成商店", 152},
                  {"随机棋子信息", 153},    {"能量助力", 157},       {"合成能量促销3X", 154}, {"合成能量促销1X1", 155},
                  {"合成能量促销1X2", 156}, {"小镇升级界面", 167},   {"小镇帮助界面", 168},   {"随机建筑信息", 169},
                  {"使用五彩棋子", 158},    {"使用剪刀棋子", 159},   {"使用三选一宝箱", 160}, {"皮纳塔派对主界面", 161},
                  {"皮纳塔派对帮助", 162},  {"皮纳塔派对开始", 163}, {"皮纳塔派对结束", 165}, {"皮纳塔派对完成", 164},
                  {"皮纳塔派对奖励", 166}}},
        {"其他",
         {{"设置", 1},
          {"选择语言", 2},
          {"关于游戏", 3},
          {"iOS个性化广告", 6},
          {"个性化广告1", 4},
          {"个性化广告2", 5},
          {"选择头像", 7},
          {"选择头像框", 8},
          {"评价邀请1", 48},
          {"评价邀请2", 49},
          {"Google评价", 60},
          {"Google评价反馈", 61},
          {"充值成功1", 41},
          {"充值成功2", 42},
          {"充值取消", 43},
          {"隐私协议", 44},
          {"版本更新提醒", 54},
          {"版本更新奖励", 55},
          {"无网络", 47},
          {"退出游戏", 40},
          {"每日奖励", 45},
          {"免费视频道具", 50},
          {"解锁道具", 25},
          {"购买道具", 26},
          {"热气球视频广告", 128},
          {"奖励翻倍视频广告", 129},
          {"幸运转盘", 59},
          {"回归奖励", 58},
          {"星星宝箱", 52},
          {"星星宝箱领取", 53},
          {"新手闯关", 46},
          {"新手闯关帮助", 56},
          {"新手闯关结束", 57},
          {"通关宝箱活动开启", 99},
          {"连胜活动", 130},
          {"潜水艇视频广告", 170},
          {"7日任务", 172},
          {"任务帮助", 173},
          {"任务完成提醒", 174}}},
    };
    return table;
}

/// What a run passes over: dialogs that cannot be shown alone, or that open others on their own.
constexpr Tag kNotRun[] = {Tag::None,           Tag::FreeVideoBooster, Tag::StarChestClaim,      Tag::PiggyBankOpen,
                           Tag::SeasonPassMain, Tag::Unused,           Tag::EndlessTreasureEvent};

// The order matters: getTestRewards takes kinds from the front, so a request for three gives
// Coins, UnlimitedLives and Booster1.
constexpr RewardType kTestRewardTypes[] = {RewardType::Coins,
                                           RewardType::UnlimitedLives,
                                           RewardType::Booster1,
                                           RewardType::Booster2,
                                           RewardType::Booster3,
                                           RewardType::Booster4,
                                           RewardType::Booster5,
                                           RewardType::Booster6,
                                           RewardType::UnlimitedBooster1,
                                           RewardType::UnlimitedBooster2,
                                           RewardType::UnlimitedBooster3};

float scaled(float design) {
    return VTResNumber::createFloatValue(design, kResolution1620x2880);
}

}  // namespace

// If the layer cannot be created the scene is still returned, just empty.
Scene* TestGameAlert::scene() {
    Scene* scene = Scene::create();
    if (TestGameAlert* layer = create()) scene->addChild(layer);
    return scene;
}

TestGameAlert::~TestGameAlert() = default;

// The order of the steps counts. section_ is read before addSectionBar, which colours the open
// section by it, and listLayer_ and listMenu_ both exist before updateSectionMenu, which sizes the
// one and fills the other.
bool TestGameAlert::init() {
    if (!TestLayerBase::init()) return false;
    const Size window = View::size();
    setContentSize(window);
    topMenu_ = Menu::create();
    topMenu_->setIgnoreAnchorForPosition(false);
    topMenu_->setAnchorPoint({0, 0});
    topMenu_->setPosition({0, 0});
    addChild(topMenu_, kTopMenuZOrder);
    // The rows of controls are measured down from here, below the safe top edge: language at 30,
    // resolution at 60, the middle of the section bar at 125 and the list at 145.
    const float top = window.height - VTResolutionManager::getSafeTopEdge();

    LabelExt* languageTitle = createLabel("当前语言:", kTitleFontSize);
    languageTitle->setAnchorPoint({0, 0.5f});
    languageTitle->setPosition({0, top - 30});
    addChild(languageTitle);
    // The drop-down's options are added in this order, so an index it reports is also an index
    // into languages_, which selectLanguage relies on.
    languages_ = VTLanguageManager::sharedInstance()->getAllSupportLanguage();
    languageList_ = DropdownNode::create({100, 25}, 5);
    std::vector<DropdownOption> options;
    for (int index = 0; VTLanguageType language : languages_)
        options.push_back({VTLanguageManager::getLanguageNameCN(language), index++});
    languageList_->addOptions(options);
    languageList_->setSelectedIndex(placeOf(languages_, VTLanguageManager::currentGameLanguage()), false);
    languageList_->selectCallback = [this](int index, const DropdownOption&) { selectLanguage(index); };
    languageList_->setAnchorPoint({0, 0.5f});
    languageList_->setPosition({100, top - 30});
    topMenu_->addChild(languageList_, kLanguageListZOrder);

    LabelExt* definitionTitle = createLabel("当前分辨率:", kTitleFontSize);
    definitionTitle->setAnchorPoint({0, 0.5f});
    definitionTitle->setPosition({0, top - 60});
    addChild(definitionTitle);
    definitions_ = gameDefinitions();
    std::vector<Retained<MenuItem>> items;
    // The items have no callback of their own; the toggle reports the change. They follow the
    // order of definitions_, so the toggle's index can be used on that vector directly.
    for (VTDefinitionType definition : definitions_)
        items.emplace_back(createLabelItem(definitionText(definition), kItemFontSize, nullptr));
    definitionToggle_ =
        MenuItemToggle::create(std::move(items), [this](MenuItem* sender) { definitionSelectedAction(sender); });
    // If the definition in use is not among definitions_, the toggle falls back to the first item.
    definitionToggle_->setSelectedIndex(
        std::max(0, placeOf(definitions_, VTResolutionManager::sharedInstance()->getDefinition())));
    definitionToggle_->setAnchorPoint({0, 0.5f});
    definitionToggle_->setPosition({120, top - 60});
    topMenu_->addChild(definitionToggle_);

    addRunButtons(top);
    // Defaults to the first section. A stored number outside the table is kept as it is: no
    // section is highlighted and the list stays empty until one is tapped.
    section_ = Preferences::getInt(kSectionKey, 1);
    addSectionBar(top);

    listLayer_ =
        VTScrollLayer::create({window.width, window.height - kAroundList - VTResolutionManager::getSafeTopEdge() -
                                                 VTResolutionManager::getSafeBottomEdge()});
    listLayer_->setDirection(VTScrollLayer::Direction::Vertical);
    listLayer_->setIgnoreAnchorForPosition(false);
    listLayer_->setAnchorPoint({0, 1});
    listLayer_->setPosition({0, top - kAboveList});
    addChild(listLayer_);
    listMenu_ = VTScrollMenu::create();
    updateSectionMenu();
    listMenu_->setPosition({0, 0});
    listLayer_->addChild(listMenu_);

    // Keeps the toggle in step with a definition set by the run rather than by a tap. One that is
    // not in definitions_ leaves the toggle where it was.
    run_.definitionApplied = [this](VTDefinitionType definition) {
        reload();
        if (const int place = placeOf(definitions_, definition); place >= 0) definitionToggle_->setSelectedIndex(place);
    };
    run_.languageApplied = [this](VTLanguageType language) {
        reload();
        languageList_->setSelectedIndex(placeOf(languages_, language), false);
    };
    // Goes through the same queue from the start each time run_ calls it. The dialogs left out are
    // logged again on each call, since a log line names the definition and language in force,
    // while skipped_ takes a tag once.
    run_.testPair = [this] {
        for (Tag tag : leftOut_) noteSkipped(tag, kLeftOut);
        alertIndex_ = 0;
        startTestNextAlert();
    };
    // The message is put together when the run ends, so it covers what was skipped on the way.
    run_.finished = [this] { VTSystemAlert::create("测试完毕", endMessage())->show(); };
    return true;
}

void TestGameAlert::addRunButtons(float top) {
    const std::pair<const char*, void (TestGameAlert::*)(MenuItem*)> buttons[] = {
        {"测试全部界面", &TestGameAlert::testAllAlertsAction},
        {"测试全部分辨率", &TestGameAlert::testAllResolutionAction},
        {"测试全部语言", &TestGameAlert::testAllLanguageAction},
        {"测试全部语言及分辨率", &TestGameAlert::testAllAction}};
    for (int row = 1; const auto& [text, action] : buttons) {
        // The method pointer is copied into the lambda because the array of buttons is gone once
        // this function returns, long before a tap.
        MenuItem* button = createLabelItem(text, kItemFontSize,
                                           [this, action = action](MenuItem* sender) { (this->*action)(sender); });
        button->setAnchorPoint({1, 0.5f});
        button->setPosition({View::size().width, top - 25.f * row++});
        topMenu_->addChild(button);
    }
}

void TestGameAlert::addSectionBar(float top) {
    const float width = View::size().width;
    const float height = scaled(kSectionBarHeight);
    sectionBar_ = VTScrollLayer::create({width, height});
    sectionBar_->setDirection(VTScrollLayer::Direction::Horizontal);
    sectionBar_->setIgnoreAnchorForPosition(false);
    sectionBar_->setAnchorPoint({0.5f, 0.5f});
    sectionBar_->setPosition({width / 2, top - 125});
    addChild(sectionBar_);
    sectionMenu_ = VTScrollMenu::create();
    sectionMenu_->setPosition({0, 0});
    sectionBar_->addChild(sectionMenu_);
    float x = 0;
    for (int tag = 1; const Section& section : sections()) {
        MenuItemSprite* item = createLabelItem(section.label, scaled(kSectionFontSize),
                                               [this](MenuItem* sender) { sectionMenuItemAction(sender); });
        item->setTag(tag);
        labelOf(item)->setColor(tag == section_ ? color::kWhite : kGrey);
        // The gap comes before each item, so x ends at the right edge of the last one and serves
        // as the scroll width. With a gap of 20 and items 100 and 80 wide, they start at 20 and
        // 140, and x ends at 220.
        x += scaled(kSectionGap);
        item->setAnchorPoint({0, 0.5f});
        item->setPosition({x, height / 2});
        x += item->getContentSize().width;
        sectionMenu_->addChild(item);
        ++tag;
    }
    sectionBar_->setScrollSize({x, height});
}

// Rebuilds the list and currentTags_ together, so the tags a run would take are those on display.
// The positions are set last because they depend on the content height, which depends on the
// number of entries.
void TestGameAlert::updateSectionMenu() {
    listMenu_->removeAllChildren();
    currentTags_.clear();
    if (section_ >= 1 && section_ <= std::ssize(sections())) {
        for (const Entry& entry : sections()[section_ - 1].entries) createMenuItem(entry.label, Tag{entry.tag});
    }
    const Size window = View::size();
    const float view =
        window.height - kAroundList - VTResolutionManager::getSafeTopEdge() - VTResolutionManager::getSafeBottomEdge();
    // Half a row per entry, as there are two columns, and one row to spare. Seven entries give 15
    // * 7 + 30 = 135, enough for their four rows of 30 even though the last is half empty.
    const float content = std::max(view, kRowHeight / 2 * static_cast<float>(currentTags_.size()) + kRowHeight);
    listLayer_->setScrollSize({window.width, content});
    // The maximum above makes content equal to view when the entries fit, and then there is
    // nothing to scroll. The comparison of floats allows for rounding.
    if (content < view || VTNumber::isFloatEqual(content, view)) {
        listLayer_->disableTouch();
    } else {
        // Starts a long list at its first row: content of 800 in a view of 500 gives an offset of
        // -300.
        listLayer_->setContentOffset({0, view - content}, false);
        listLayer_->enableTouch();
    }
    for (int k = 0; Node * item : listMenu_->getChildren()) {
        // Even places go left and odd ones right, and the whole-number division gives the row. The
        // sixth entry, k = 5, goes to the right column in row 2, at content - 15 - 60.
        item->setPosition({window.width * (k % 2 == 0 ? 0.25f : 0.75f), content - 15 - kRowHeight * (k / 2)});
        ++k;
    }
}

void TestGameAlert::createMenuItem(const std::string& label, TestAlertTag tag) {
    // Sets the tap area, which is wider than most labels. Centred on a quarter and three quarters
    // of the width, the two columns cover 5 to 45 and 55 to 95 percent and so do not overlap.
    const Size size{0.4f * View::size().width, kEntryHeight};
    Node* face = Node::create();
    face->setContentSize(size);
    MenuItemSpriteExt* item = MenuItemSpriteExt::create(face, [this](MenuItem* sender) { menuItemAction(sender); });
    item->setTag(static_cast<int>(tag));
    LabelExt* text = createLabel(label, kEntryFontSize);
    text->setPosition({size.width / 2, size.height / 2});
    item->addChild(text);
    listMenu_->addChild(item);
    currentTags_.push_back(tag);
    // Entries stay here when another section is opened, so a run already started can still name
    // its dialogs.
    labels_[tag] = label;
}

void TestGameAlert::menuItemAction(MenuItem* sender) {
    if (sender) showTestAlert(Tag{sender->getTag()}, false);
}

// Returns false when no dialog could be opened for the tag, which a run logs as skipped. A dialog
// opened by a tap gets none of the run's callbacks, so it is neither captured nor dismissed from
// here.
bool TestGameAlert::showTestAlert(TestAlertTag tag, bool forRun) {
    AlertBoard* alert = openTestAlert(tag);
    if (!alert) return false;
    alert->markTestAlert();
    // The state and the callbacks are set before showInNode, so they are in place whenever the
    // dialog first calls back. captured_ has to be cleared for each dialog, or
    // captureAlertUnderTest would return at once and the run would stall.
    if (forRun) {
        alertUnderTest_ = alert;
        tagUnderTest_ = tag;
        captured_ = false;
        alert->didShowCallback = [this](AlertBoard* shown) { onAlertDidShow(shown); };
        alert->didDismissCallback = [this](AlertBoard* gone) { onAlertDidDismiss(gone); };
        // A notice that closes itself is kept as it starts to go.
        alert->dismissCallback = [this](AlertBoard*) { captureAlertUnderTest(); };
    }
    alert->showInNode(this);
    return true;
}

bool TestGameAlert::hasDialog() const {
    // Looks at direct children only; a dialog nested deeper is not found.
    return std::ranges::any_of(getChildren(), [](const Node* child) { return dynamic_cast<const AlertBoard*>(child); });
}

void TestGameAlert::onBackKey() {
    // The dialog in front takes the key alone, as on the hubs: each of the gallery's is still there on its way out.
    if (hasDialog()) return;
    backAction(nullptr);
}

void TestGameAlert::sectionMenuItemAction(MenuItem* sender) {
    if (!sender || sender->getTag() == section_) return;
    // Set before the recolouring and updateSectionMenu, which both read it. A run under way is not
    // affected, as it works from its own queue.
    section_ = sender->getTag();
    Preferences::setInt(kSectionKey, section_);
    for (Node* child : sectionMenu_->getChildren()) {
        const auto* item = dynamic_cast<MenuItem*>(child);
        if (LabelExt* label = labelOf(item)) label->setColor(item->getTag() == section_ ? color::kWhite : kGrey);
    }
    updateSectionMenu();
}

void TestGameAlert::definitionSelectedAction(MenuItem*) {
    // The toggle's index is checked before use, so an index outside definitions_ changes nothing.
    const int place = definitionToggle_->getSelectedIndex();
    if (place < 0 || place >= std::ssize(definitions_)) return;
    TestRun::useDefinition(definitions_[place]);
    reload();
}

void TestGameAlert::selectLanguage(int index) {
    if (index < 0 || index >= std::ssize(languages_)) return;
    // The language is switched before the reload, so that what is reloaded belongs to the new one.
    TestRun::useLanguage(languages_[index]);
    reload();
}

// Takes in the open section, not the whole table. With three entries to show, two definitions and
// four languages, a full run has 3 * 2 * 4 = 24 dialogs to open. Pictures and log of the previous
// run are deleted first.
void TestGameAlert::testAllAlertAction(bool allDefinitions, bool allLanguages) {
    alertIndex_ = 0;
    Files::removeFolder(Files::writableFolder() + kCaptureFolder);
    alertQueue_.clear();
    leftOut_.clear();
    skipped_.clear();
    runLog_.clear();
    // The queue and leftOut_ must be complete before run_.start, because the testPair callback
    // reads both. The queue keeps the order of the list.
    for (Tag tag : currentTags_) (std::ranges::count(kNotRun, tag) == 0 ? alertQueue_ : leftOut_).push_back(tag);
    run_.start(allDefinitions ? definitions_ : std::vector{VTResolutionManager::sharedInstance()->getDefinition()},
               allLanguages ? languages_ : std::vector{VTLanguageManager::currentGameLanguage()});
}

// Opens one dialog and returns; onAlertDidDismiss calls it again. The index moves on before the
// dialog is shown, so one that fails is not tried twice. With A, B and C queued and B not opening,
// the first call shows A, the second logs B and shows C, and the third finds the queue used up,
// resets the index and moves on. An empty queue moves on at once.
void TestGameAlert::startTestNextAlert() {
    while (alertIndex_ < alertQueue_.size()) {
        const Tag tag = alertQueue_[alertIndex_++];
        if (showTestAlert(tag, true)) return;
        noteSkipped(tag, kNoDialog);
    }
    alertIndex_ = 0;
    startTestNextLanguage();
}

std::string TestGameAlert::entryLabel(TestAlertTag tag) const {
    const auto label = labels_.find(tag);
    return label == labels_.end() ? "Unknow" : label->second;
}

void TestGameAlert::noteSkipped(TestAlertTag tag, const char* reason) {
    // A tag is listed once however many definitions and languages it was skipped in, so the count
    // in endMessage is one of dialogs, while the log gets a line each time.
    if (std::ranges::count(skipped_, tag) == 0) skipped_.push_back(tag);
    const std::string line =
        formatText("%s %s %s (%d): %s", definitionText(VTResolutionManager::sharedInstance()->getDefinition()).c_str(),
                   VTLanguageManager::getLanguageName(VTLanguageManager::currentGameLanguage()).c_str(),
                   entryLabel(tag).c_str(), static_cast<int>(tag), reason);
    Log::info("弹出框界面测试跳过 " + line);
    runLog_ += line + "\n";
    // The start of a run removed this folder, and a dialog may be skipped before any picture has
    // created it again.
    Files::createFolder(Files::writableFolder() + kCaptureFolder);
    // Passes the whole text so far and not just the new line, so the log is up to date after each
    // skip even if the run does not reach its end.
    if (!Files::write(Files::writableFolder() + kRunLog, runLog_)) Log::error(std::string("cannot write ") + kRunLog);
}

std::string TestGameAlert::endMessage() const {
    std::string message = "弹出框界面测试完毕";
    if (skipped_.empty()) return message;
    message += formatText("\n跳过 %zu 个界面：", skipped_.size());
    // The separator goes before every name but the first, so two skipped dialogs read "A、B".
    for (std::size_t k = 0; k < skipped_.size(); ++k) message += (k > 0 ? "、" : "") + entryLabel(skipped_[k]);
    return message;
}

// Gives one folder for each definition and language, created if needed and ending in a slash. It
// goes by the settings in force at the call, so it has to be asked for while the dialog's own are
// still active.
std::string TestGameAlert::captureFolder() {
    std::string folder = Files::writableFolder() + kCaptureFolder;
    folder += definitionText(VTResolutionManager::sharedInstance()->getDefinition()) + "/";
    folder += VTLanguageManager::getLanguageName(VTLanguageManager::currentGameLanguage()) + "/";
    Files::createFolder(folder);
    return folder;
}

void TestGameAlert::onAlertDidShow(AlertBoard* alert) {
    // Ignores a dialog that is not the one under test, so a different one cannot set off a
    // capture.
    if (!alert || alert != alertUnderTest_.get()) return;
    run(act::after(kSettleSeconds, [this] { captureAlertUnderTest(); }));
}

void TestGameAlert::captureAlertUnderTest() {
    // Reached from the timer and from the dialog's dismissCallback, whichever comes first. The
    // exchange marks the dialog as captured before anything else happens, so when saveAlertDone
    // dismisses it and the callback leads back here, the second call returns at once instead of
    // saving and dismissing again.
    if (!alertUnderTest_ || std::exchange(captured_, true)) return;
    const std::string path =
        captureFolder() +
        formatText("%s-%s.jpg", entryLabel(tagUnderTest_).c_str(),
                   VTLanguageManager::getLanguageCode(VTLanguageManager::currentGameLanguage()).c_str());
    const Size size = getContentSize();
    // Draws the whole layer, so the gallery around the dialog is in the picture too. The size is
    // cut to whole pixels.
    const std::optional<Image> picture = Surface::picture(*this, {std::floor(size.width), std::floor(size.height)});
    if (!picture || !picture->saveJpeg(path)) Log::error("cannot capture " + path);
    // Called after a failed save as well: the dismissal is what moves the run on, and without it
    // the run would stop at this dialog.
    saveAlertDone(path);
}

void TestGameAlert::saveAlertDone(const std::string&) {
    if (alertUnderTest_) alertUnderTest_->dismiss(true);
}

void TestGameAlert::onAlertDidDismiss(AlertBoard* alert) {
    if (!alert || alert != alertUnderTest_.get()) return;
    // Cleared before the next dialog starts, because startTestNextAlert sets it anew; clearing it
    // afterwards would lose the new dialog, and its callbacks would be ignored.
    alertUnderTest_ = nullptr;
    startTestNextAlert();
}

// Gives distinct kinds with random amounts. A count of zero or less asks for a random number of
// kinds, and one above the eleven in the table is cut to eleven, so getTestRewards(20) returns 11
// rewards.
RewardList TestGameAlert::getTestRewards(int count) {
    constexpr int kKinds = std::ssize(kTestRewardTypes);
    Random& random = Random::shared();
    if (count <= 0) count = random.intBetween(1, kKinds);
    RewardList rewards;
    for (int k = 0; k < std::min(count, kKinds); ++k)
        rewards.emplace_back(
            Reward::create(kTestRewardTypes[k], random.intBetween(kLeastRewardCount, kMostRewardCount)));
    return rewards;
}

void TestGameAlert::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
