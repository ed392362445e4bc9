/*
 * Edits a level's settings in a form: moves, colours, goals, star scores, guide flag, seed and
 * difficulty. Each control writes to the shared levelCfg as soon as it is used, so the done button
 * only checks the star scores and pops the scene. The rows are placed through lineIndex, which has
 * to be set before a row's builder runs. Toggles, boxes and radio items carry an enum value as
 * their tag, and the actions cast it back to learn what was changed. The goals row is the one part
 * rebuilt while the screen is open, by updateGoals and removeGoal.
 */
#include "editor/screens/LevelInfoEditerLayer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/config/DataConfig.h"
#include "board/views/elements/ElementRes.h"
#include "core/services/VTSystemAlert.h"
#include "editor/screens/TypedNumber.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr const char* kFontName = "arial";
constexpr float kTitleFontSize = 18;
constexpr float kButtonFontSize = 20;
constexpr float kFirstLineBelowTop = 50;
constexpr float kLineHeight = 40;
constexpr float kBoxHeight = 30;
constexpr float kBoxBesideTitle = 80;
constexpr float kTogglesX = 100;
constexpr float kToggleSpacing = 40;
constexpr float kToggleScale = 0.7f;
constexpr int kGoalTogglesPerLine = 10;
constexpr float kGoalSpacing = 100;
constexpr float kGoalBoxBesideIcon = 20;
constexpr float kDifficultySpacing = 60;
constexpr float kDifficultyScale = 0.85f;
constexpr int kDifficultyLabelZOrder = 10;
constexpr int kMostGoals = 2;
constexpr const char* kBoxBackground = "EditerRes/editBg.png";

enum Line {
    kMovesLine,
    kColorsLine,
    kGoalsLine,
    kGoalTypesLine,
    kStarsLine = 7,
    kGuideLine,
    kSeedLine,
    kDifficultyLine
};

constexpr std::array kItemColors{ColorValue::Red,   ColorValue::Blue,   ColorValue::Yellow,
                                 ColorValue::Green, ColorValue::Purple, ColorValue::Orange};

/// Every goal but 10, which no level has.
std::vector<GoalType> offeredGoals() {
    std::vector<GoalType> goals;
    // Walks the enum's numeric values, so it relies on Red being the first goal and Crate the
    // last. A goal added after Crate is not offered until this bound moves.
    for (int type = static_cast<int>(GoalType::Red); type <= static_cast<int>(GoalType::Crate); ++type) {
        if (type != static_cast<int>(GoalType::PeachPlatter) + 1) goals.push_back(static_cast<GoalType>(type));
    }
    return goals;
}

/// The counts that the board gives, which are not typed. The small fish boxes' count comes from the board too, but
/// stays open to a change.
bool isCountedFromBoard(GoalType goal) {
    using enum GoalType;
    constexpr std::array kCounted{Drink,       PeachPlatter, Popsicle,   Cherry, Chest,           Carpet, FireBalloon,
                                  Jar,         Water,        Flower,     Candy,  Rabbit,          Soda,   Spool,
                                  Hose,        CrackerBox,   ColoredBox, Dice,   DoughnutPlatter, Ufo,    Grass,
                                  ChickKnight, Crate};
    return std::ranges::count(kCounted, goal) > 0;
}

/// What a box sets, and the least it takes.
struct BoxRule {
    // Matches the tag set on the box, which is how editBoxReturn finds the rule.
    LevelInfoEditerLayer::EditBoxTag tag;
    std::int64_t lowest;
};

// A box whose tag has no row here is ignored when its editing ends, so a new kind of box needs a
// rule as well as a case in the switch.
constexpr BoxRule kBoxRules[] = {
    {LevelInfoEditerLayer::EditBoxTag::Moves, 1},          {LevelInfoEditerLayer::EditBoxTag::GoalCount, 0},
    {LevelInfoEditerLayer::EditBoxTag::OneStarScore, 0},   {LevelInfoEditerLayer::EditBoxTag::TwoStarScore, 0},
    {LevelInfoEditerLayer::EditBoxTag::ThreeStarScore, 0}, {LevelInfoEditerLayer::EditBoxTag::RandomSeed, 0},
};

LabelExt* makeLabel(const std::string& text, float fontSize) {
    return LabelExt::createWithSystemFont(text, kFontName, fontSize);
}

MenuItemSprite* makeTextButton(const std::string& text, MenuCallback callback) {
    return MenuItemSprite::create(makeLabel(text, kButtonFontSize), nullptr, nullptr, std::move(callback));
}

/// What an int setter can hold of a typed number.
std::int64_t clampedInt(std::int64_t value) {
    // With a 32-bit int, 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

Scene* LevelInfoEditerLayer::sceneWithLevelCfg(EditerLevelCfg* cfg) {
    Scene* scene = Scene::create();
    // Without a config the scene stays empty, but the caller still receives one.
    if (LevelInfoEditerLayer* layer = createWithLevelCfg(cfg)) scene->addChild(layer);
    return scene;
}

LevelInfoEditerLayer* LevelInfoEditerLayer::createWithLevelCfg(EditerLevelCfg* cfg) {
    auto* layer = make<LevelInfoEditerLayer>();
    return layer->initWithLevelCfg(cfg) ? layer : nullptr;
}

bool LevelInfoEditerLayer::initWithLevelCfg(EditerLevelCfg* cfg) {
    if (!cfg) return false;
    levelCfg = cfg;
    // The counts that follow from the board may have changed on the canvas since the screen was last open.
    cfg->updateLevelGoals();
    safeBottomEdge = VTResolutionManager::getSafeBottomEdge();
    safeTopEdge = VTResolutionManager::getSafeTopEdge();
    // Loaded before any control is built, since the toggles and goal icons below look up their
    // sprites by frame name.
    for (const char* sheet : {"Element/Item", "GameLayer/Goals"}) sheets.emplace_back(sheet);

    const Size window = View::size();
    // Has to exist before the toggles are created, because their builders add to it directly. It
    // sits at the origin so that its items use the same coordinates as the layer's own children.
    menu = Menu::create();
    menu->setPosition({0, 0});
    addChild(menu);
    LabelExt* title = makeLabel(formatText("Level_%d", cfg->getLevelID()), kButtonFontSize);
    title->setAnchorPoint({0, 1});
    title->setPosition({0, window.height - safeTopEdge});
    addChild(title);
    MenuItemSprite* done = makeTextButton("完成", [this](MenuItem* sender) { doneMenuItemAction(sender); });
    done->setAnchorPoint({1, 1});
    done->setPosition({window.width, window.height - safeTopEdge});
    menu->addChild(done);

    // Every builder below that asks for line -1 gets this current line, so each assignment has to
    // come before the calls for its row.
    lineIndex = kMovesLine;
    createEditBox("步数:", "步数", cfg->getMovesLimit(), EditBoxTag::Moves, 0, 50);
    lineIndex = kColorsLine;
    createColorToggles();
    lineIndex = kGoalsLine;
    createTitleLabel("关卡目标:", 0);
    // Reads the goals after updateLevelGoals has run above, so new count boxes start with the
    // refreshed numbers.
    updateGoals();
    lineIndex = kGoalTypesLine;
    createGoalToggles();
    lineIndex = kStarsLine;
    createStarScoreBoxes();
    lineIndex = kGuideLine;
    createGuideToggle();
    lineIndex = kSeedLine;
    createEditBox("随机种子:", "随机种子", static_cast<std::int64_t>(cfg->getRandomSeed()), EditBoxTag::RandomSeed, 0,
                  150);
    lineIndex = kDifficultyLine;
    createDifficultyMenu();
    return true;
}

// ---- Building

float LevelInfoEditerLayer::getLinePositionY(int line) const {
    if (line < 0) line = lineIndex;
    return View::size().height - safeTopEdge - kFirstLineBelowTop - kLineHeight * static_cast<float>(line);
}

Node* LevelInfoEditerLayer::createTitleLabel(const std::string& text, float x) {
    LabelExt* label = makeLabel(text, kTitleFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({x, getLinePositionY(-1)});
    addChild(label);
    return label;
}

EditBox* LevelInfoEditerLayer::createEditBox(const std::string& placeholder, std::int64_t value, EditBoxTag tag,
                                             float x, float width) {
    EditBox* box = EditBox::create({width, kBoxHeight}, kTitleFontSize, kBoxBackground);
    box->setAccepts(EditBox::Accepts::Number);
    box->setPlaceholder(placeholder);
    box->setString(std::to_string(value));
    // The tag tells editBoxReturn which setting the text belongs to.
    box->setTag(static_cast<int>(tag));
    box->onEditingEnded = [this](EditBox* edited) { editBoxReturn(edited); };
    box->setAnchorPoint({0, 0.5f});
    // The box is shifted 80 to the right of x, where the title of the same field starts. Boxes
    // without a title get the same shift unless the caller moves them.
    box->setPosition({x + kBoxBesideTitle, getLinePositionY(-1)});
    addChild(box);
    return box;
}

EditBox* LevelInfoEditerLayer::createEditBox(const std::string& title, const std::string& placeholder,
                                             std::int64_t value, EditBoxTag tag, float x, float width) {
    createTitleLabel(title, x);
    return createEditBox(placeholder, value, tag, x, width);
}

MenuItemToggle* LevelInfoEditerLayer::createCheckToggle(const std::string& frame, int tag, bool checked,
                                                        MenuCallback callback) {
    Sprite* plain = Sprite::createWithFrameName(frame);
    // The tick is a child of its own copy of the picture, so the plain state stays without it.
    Sprite* ticked = Sprite::createWithFrameName(frame);
    Sprite* check = Sprite::createWithFrameName("Goals/check.png");
    // Three quarters across and one quarter up: on an 80 by 80 frame the tick is centred at (60,
    // 20).
    check->setPosition({ticked->width() * 0.75f, ticked->height() * 0.25f});
    ticked->addChild(check);
    // The order is a contract: index 0 is unticked and index 1 ticked, and chooseGoals and
    // chooseItemColors test for 1. The states have no callback of their own; the toggle holds it.
    std::vector<Retained<MenuItem>> states{MenuItemSprite::create(plain, nullptr, nullptr, nullptr),
                                           MenuItemSprite::create(ticked, nullptr, nullptr, nullptr)};
    MenuItemToggle* toggle = MenuItemToggle::create(std::move(states), std::move(callback));
    toggle->setScale(kToggleScale);
    // The colour or goal as a number, cast back by the callback.
    toggle->setTag(tag);
    toggle->setSelectedIndex(checked ? 1 : 0);
    menu->addChild(toggle);
    return toggle;
}

void LevelInfoEditerLayer::createColorToggles() {
    createTitleLabel("元素种类:", 0);
    for (int i = 0; i < std::ssize(kItemColors); ++i) {
        const ColorValue color = kItemColors[i];
        MenuItemToggle* toggle =
            createCheckToggle(ElementRes::getNormalElementFrameName(color), static_cast<int>(color),
                              levelCfg->isInitItemColor(color), [this](MenuItem* sender) { chooseItemColors(sender); });
        toggle->setPosition({kTogglesX + kToggleSpacing * static_cast<float>(i), getLinePositionY(-1)});
    }
}

void LevelInfoEditerLayer::createGoalToggles() {
    createTitleLabel("目标类型:", 0);
    const std::vector<GoalType> goals = offeredGoals();
    for (int i = 0; i < std::ssize(goals); ++i) {
        const GoalType goal = goals[i];
        // Ticked when the goal has an entry in the config at all, even one with a count of zero.
        MenuItemToggle* toggle = createCheckToggle(ElementRes::getGoalFrameName(goal), static_cast<int>(goal),
                                                   levelCfg->getLevelGoalCfg(goal) != nullptr,
                                                   [this](MenuItem* sender) { chooseGoals(sender); });
        toggle->setPosition({kTogglesX + kToggleSpacing * static_cast<float>(i % kGoalTogglesPerLine),
                             getLinePositionY(kGoalTypesLine + i / kGoalTogglesPerLine)});
    }
}

void LevelInfoEditerLayer::createStarScoreBoxes() {
    struct StarBox {
        const char* title;
        const char* placeholder;
        EditBoxTag tag;
        float x;
    };
    // A box ends at its x + 80 + 70, so steps of 160 leave 10 between one box and the next title.
    constexpr StarBox kStarBoxes[] = {{"一星分数:", "一星分数", EditBoxTag::OneStarScore, 0},
                                      {"二星分数:", "二星分数", EditBoxTag::TwoStarScore, 160},
                                      {"三星分数:", "三星分数", EditBoxTag::ThreeStarScore, 320}};
    // Star numbers count from 1 here as in the config, so the table has to stay in the order one,
    // two, three.
    for (int stars = 1; const StarBox& star : kStarBoxes) {
        createEditBox(star.title, star.placeholder, levelCfg->getStarScore(stars++), star.tag, star.x, 70);
    }
}

void LevelInfoEditerLayer::createGuideToggle() {
    createTitleLabel("是否引导:", 0);
    std::vector<Retained<MenuItem>> states{makeTextButton("是", nullptr), makeTextButton("否", nullptr)};
    MenuItemToggle* toggle =
        MenuItemToggle::create(std::move(states), [this](MenuItem* sender) { setGuideFlag(sender); });
    // Index 0 is the "yes" state, the reverse of the check toggles, where index 1 means on.
    toggle->setSelectedIndex(levelCfg->isGuide() ? 0 : 1);
    toggle->setPosition({kTogglesX, getLinePositionY(-1)});
    menu->addChild(toggle);
}

void LevelInfoEditerLayer::createDifficultyMenu() {
    createTitleLabel("关卡难度:", 0);
    struct Choice {
        LevelDifficulty difficulty;
        const char* label;
    };
    constexpr Choice kChoices[] = {
        {LevelDifficulty::Normal, "普通"}, {LevelDifficulty::Hard, "困难"}, {LevelDifficulty::SuperHard, "超难"}};
    const float side = DataConfig::shareInstance()->tileSize;
    std::vector<MenuItem*> items;
    // Stays null when the level's difficulty is none of the three, and the radio menu is then
    // given no current item.
    MenuItem* current = nullptr;
    for (int j = 0; const Choice& choice : kChoices) {
        // An empty node with only a size: an unchosen item shows just its label, yet keeps the
        // same extent as the chosen one.
        Node* normal = Node::create();
        normal->setContentSize({side, side});
        Node* selected = Node::create();
        selected->setContentSize({side, side});
        Sprite* mark = Sprite::createWithFrameName("Item/selected.png");
        mark->setPosition({side / 2, side / 2});
        selected->addChild(mark);
        MenuItemSprite* item =
            MenuItemSprite::create(normal, selected, nullptr, [this](MenuItem* sender) { setLevelDifficulty(sender); });
        LabelExt* label = makeLabel(choice.label, kButtonFontSize);
        label->setPosition({side / 2, side / 2});
        // Added to the item and not to either state, so the text shows in both. The z-order keeps
        // it above the selection mark.
        item->addChild(label, kDifficultyLabelZOrder);
        item->setScale(kDifficultyScale);
        item->setPosition({kTogglesX + kDifficultySpacing * static_cast<float>(j++), getLinePositionY(-1)});
        item->setTag(static_cast<int>(choice.difficulty));
        if (choice.difficulty == levelCfg->getLevelDifficulty()) current = item;
        items.push_back(item);
    }
    // The difficulty items live in this menu and not in `menu`, because only one of them may be
    // chosen at a time.
    VTRadioMenu* radio = VTRadioMenu::createWithArray(items);
    radio->setPosition({0, 0});
    radio->setCurrentMenuItem(current);
    addChild(radio);
}

// ---- The goals line

void LevelInfoEditerLayer::updateGoals() {
    // Brings the goals row in line with the config, and can be called repeatedly. Existing icons
    // and boxes are only moved, and missing ones are created. Nodes of deleted goals are not
    // cleared here, so removeGoal has to run first.
    std::vector<GoalType> goals;
    for (const auto& [goal, cfg] : levelCfg->getLevelGoalCfgs()) goals.push_back(goal);
    // Sorted by enum value, so a goal's place does not depend on the order in which goals were
    // ticked.
    std::ranges::sort(goals);
    const float y = getLinePositionY(kGoalsLine);
    for (int d = 0; d < std::ssize(goals); ++d) {
        const GoalType goal = goals[d];
        const float x = kTogglesX + kGoalSpacing * static_cast<float>(d);
        // Indexing the map adds an empty entry for a new goal, and the reference lets the line
        // below fill it in place.
        Retained<Node>& icon = goalIconNodes[goal];
        if (!icon) {
            icon = Sprite::createWithFrameName(ElementRes::getGoalFrameName(goal));
            icon->setScale(kToggleScale);
            addChild(icon);
        }
        icon->setPosition({x, y});
        Retained<EditBox>& box = goalCountBoxes[goal];
        if (!box) {
            // The box builder places by lineIndex, which has moved on to another row once the
            // screen is built. It is borrowed for this call and then put back.
            const int saved = lineIndex;
            lineIndex = kGoalsLine;
            // The count is read only at creation; a later updateGoals does not rewrite the text of
            // an existing box.
            box = createEditBox("数量", levelCfg->getLevelGoalCfg(goal)->getCount(), EditBoxTag::GoalCount, 0, 50);
            lineIndex = saved;
            if (isCountedFromBoard(goal)) box->setEnabled(false);
        }
        // Replaces the position set by the builder, so the box stands 20 right of the icon's
        // centre: 120 for the first goal, 220 for the second.
        box->setPosition({x + kGoalBoxBesideIcon, y});
    }
}

void LevelInfoEditerLayer::removeGoal(GoalType goal) {
    // Taking the entry out lets updateGoals build a new node if the goal is ticked again. The
    // extracted handle still holds the node while it is removed from its parent.
    if (const auto icon = goalIconNodes.extract(goal)) icon.mapped()->removeFromParent();
    if (const auto box = goalCountBoxes.extract(goal)) box.mapped()->removeFromParent();
}

EditBox* LevelInfoEditerLayer::getGoalCountBox(GoalType goal) const {
    // Uses find so that asking about an absent goal adds no entry.
    const auto found = goalCountBoxes.find(goal);
    return found == goalCountBoxes.end() ? nullptr : found->second.get();
}

// ---- Actions

void LevelInfoEditerLayer::chooseGoals(MenuItem* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    const auto goal = static_cast<GoalType>(toggle->getTag());
    // The index already shows the new state here, so 1 means the goal was just ticked.
    if (toggle->getSelectedIndex() == 1) {
        // Counted before the new goal is added: with two present, a third is refused and its
        // toggle set back to unticked, leaving the config unchanged.
        if (std::ssize(levelCfg->getLevelGoalCfgs()) >= kMostGoals) {
            VTSystemAlert::create("目标种类最多2种", "关卡目标种类最多2种, 请合理配置关卡目标！~！~")->show();
            toggle->setSelectedIndex(0);
            return;
        }
        // The goal enters with a count of 0, and updateLevelGoals then gets its chance to fill in
        // what the board gives. Both have to come before updateGoals, which copies the count into
        // the new box.
        levelCfg->setLevelGoalCount(goal, 0);
        levelCfg->updateLevelGoals();
    } else {
        levelCfg->deleteLevelGoalCount(goal);
        removeGoal(goal);
    }
    // After a removal this closes the gap: if the first of two goals goes, the other moves from x
    // 200 to 100.
    updateGoals();
}

void LevelInfoEditerLayer::chooseItemColors(MenuItem* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    const auto color = static_cast<ColorValue>(toggle->getTag());
    if (toggle->getSelectedIndex() == 1) {
        levelCfg->addInitItemColor(color);
    } else {
        levelCfg->removeInitItemColor(color);
    }
}

void LevelInfoEditerLayer::setGuideFlag(MenuItem*) {
    // Flips the stored flag without looking at the toggle. The two agree because the toggle
    // started from the same flag and each tap changes both.
    levelCfg->setGuide(!levelCfg->isGuide());
}

void LevelInfoEditerLayer::setLevelDifficulty(MenuItem* sender) {
    if (sender) levelCfg->setLevelDifficulty(static_cast<LevelDifficulty>(sender->getTag()));
}

void LevelInfoEditerLayer::editBoxReturn(EditBox* box) {
    const auto rule = std::ranges::find(kBoxRules, static_cast<EditBoxTag>(box->getTag()), &BoxRule::tag);
    if (rule == std::end(kBoxRules)) return;
    // Raises the number to the field's minimum: a typed 0 becomes 1 for the moves but stays 0 for
    // a score.
    const std::int64_t typed = std::max(typedNumber(box->getString()), rule->lowest);
    // The seed keeps its 64 bits, while the other settings go through int setters and are clamped
    // first. That is why the seed's case below passes `value` and not `number`.
    const std::int64_t value = rule->tag == EditBoxTag::RandomSeed ? typed : clampedInt(typed);
    const int number = static_cast<int>(value);
    switch (rule->tag) {
        case EditBoxTag::Moves: levelCfg->setMovesLimit(number); break;
        case EditBoxTag::GoalCount: {
            // All goal boxes share one tag, so the goal is found by comparing the box itself with
            // the map's entries.
            const auto owner =
                std::ranges::find(goalCountBoxes, box, [](const auto& entry) { return entry.second.get(); });
            // A box that no longer belongs to a goal changes nothing, and its text is left alone.
            if (owner == goalCountBoxes.end()) return;
            levelCfg->setLevelGoalCount(owner->first, number);
            break;
        }
        case EditBoxTag::OneStarScore: levelCfg->setLevelStarScore(1, number); break;
        case EditBoxTag::TwoStarScore: levelCfg->setLevelStarScore(2, number); break;
        case EditBoxTag::ThreeStarScore: levelCfg->setLevelStarScore(3, number); break;
        case EditBoxTag::RandomSeed: levelCfg->setRandomSeed(value); break;
    }
    // Writes back what was stored, so a raised or clamped number is visible at once.
    box->setString(std::to_string(value));
}

void LevelInfoEditerLayer::doneMenuItemAction(MenuItem*) {
    const int one = levelCfg->getStarScore(1);
    const int two = levelCfg->getStarScore(2);
    const int three = levelCfg->getStarScore(3);
    // Scores must be above zero and strictly rising: 1000, 2000, 3000 closes the screen, while
    // 1000, 1000, 3000 brings the alert. The edits are already in the config either way; only
    // leaving is held back.
    if (0 < one && one < two && two < three) return Stage::popScene();
    VTSystemAlert::create("星星分数配置错误", "星星分数配置错误, 请修正")->show();
}

}  // namespace plumvale
