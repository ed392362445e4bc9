#include "liveops-ui/missions/MissionPanel.h"

#include "liveops-ui/missions/MissionCell.h"
#include "liveops/missions/MissionGroup.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

// In units.
constexpr float kPanelWidth = 1390;
constexpr float kPanelHeight = 1340;
constexpr float kFirstCellY = 1200;
constexpr float kCellStep = 265;

constexpr float kCellDelayStep = 0.08f;
/// How much higher a tab's badge stands in Thai, in units.
constexpr float kThaiBadgeLift = 25;
/// How far in from its right edge a tab in the back holds its badge, in units.
constexpr float kOffBadgeInset = 20;

/// How a day's text stands on a tab, in units: near its top, with room under two lines for the padlock.
struct TabText {
    float fontSize;
    float y;
    float fitWidth;
};
/// A day's text keeps within the face inside the tab's white border.
constexpr TabText kOffTabText{.fontSize = 58, .y = 205, .fitWidth = 150};
constexpr TabText kOnTabText{.fontSize = 66, .y = 200, .fitWidth = 160};

constexpr LabelStyle kTabStyle{
    .typeface = Typeface::Balanced, .outline = {{160, 72, 30}, 5}, .lineSpacing = {-20, {{lang::Th, -45}}}};

/// A face of a tab: its picture, its day, and a padlock while the day is locked.
Node* tabFace(const std::string& picture, const std::string& text, const TabText& look, bool locked, float lockY) {
    Node* face = SpriteExt::createWithSpriteFrameName(picture);
    face->setCascadeOpacity(true);
    // A Thai tone mark over the day's word keeps under the top that shows.
    keepInkUnder(*place(makeText(text, kTabStyle.sized(look.fontSize).fitted(look.fitWidth)), face, {kMid, look.y}),
                 face->height() - units(MissionTabNode::kTopUnderFoot));
    if (locked) place("MissionAlert/lock_tab.png", face, {kMid, lockY});
    return face;
}

/// The day's word over its number, where a space parts them, so that both are large enough to read on a narrow tab. The
/// package keeps an ordinal with its number by a no-break space ("วันที่ 2"), which parts them here too.
std::string stacked(std::string text) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    const std::size_t space = std::min(text.find(' '), text.find(kNoBreakSpace));
    if (space == std::string::npos) return text;
    return text.replace(space, text[space] == ' ' ? 1 : kNoBreakSpace.size(), "\n");
}

}  // namespace

// The tab

bool MissionTabNode::init(MissionGroup* group, MenuCallback callback) {
    dayGroup_ = group;
    const std::string text = stacked(gameText("MissionAlert.day", std::to_string(group->getDay())));
    const bool locked = group->isLocked();
    if (!RadioMenuItem::init(tabFace("MissionAlert/tab_1.png", text, kOffTabText, locked, 85),
                             tabFace("MissionAlert/tab_2.png", text, kOnTabText, locked, 20), std::move(callback))) {
        return false;
    }
    updateReminder(group->getCanClaimCount());
    return true;
}

void MissionTabNode::switchMenuItem(bool on) {
    RadioMenuItem::switchMenuItem(on);
    // The badge follows the face.
    moveReminder();
}

void MissionTabNode::updateReminder(int count) {
    if (count < 1) return hiddenReminder();
    showReminder(count);
    moveReminder();
}

Vec2 MissionTabNode::getReminderPosition() const {
    // Thai's tone marks stand high over the day's word, under the badge's foot.
    const float lift = perLanguage(0.f, {{lang::Th, kThaiBadgeLift}});
    const float right = inUnits(width());
    return isOn() ? units(right, 330 + lift) : units(right - kOffBadgeInset, 305 + lift);
}

// The panel

bool MissionPanel::init(MissionGroup* group) {
    dayGroup_ = group;
    setContentSize(unitSize(kPanelWidth, kPanelHeight));
    setCascadeOpacity(true);
    int index = 0;
    for (Mission* mission : group->getMissions()) {
        MissionCell* cell = MissionCell::create(mission, index);
        cell->clickCallback = [this](MissionCell* tapped) { clickCellAction(tapped); };
        place(cell, this, {kMid, kFirstCellY - kCellStep * index});
        missionCells_.emplace_back(cell);
        ++index;
    }
    return true;
}

void MissionPanel::onEnter() {
    Node::onEnter();
    // The cells' titles have fitted themselves at the size at which the dialog shows them.
    evenTitles();
}

void MissionPanel::evenTitles() {
    // A title that cannot keep to one line at the others' size takes lines at the smallest that reads, which may be
    // smaller still; the others then follow it. Each round only shrinks, so it ends.
    float size = smallestTitle();
    while (size > 0) {
        for (const Retained<MissionCell>& cell : missionCells_) cell->setTitleSize(size);
        const float smallest = smallestTitle();
        if (smallest >= size) break;
        size = smallest;
    }
}

float MissionPanel::smallestTitle() const {
    float smallest = 0;
    for (const Retained<MissionCell>& cell : missionCells_) {
        const float size = cell->titleSize();
        if (size > 0 && (smallest <= 0 || size < smallest)) smallest = size;
    }
    return smallest;
}

void MissionPanel::clickCellAction(MissionCell* cell) {
    // A claimed cell shows a title of its own.
    evenTitles();
    if (clickCallback) clickCallback(cell, dayGroup_->getDay());
}

void MissionPanel::runShowCellsAction() {
    for (const Retained<MissionCell>& cell : missionCells_) cell->popIn(kCellDelayStep * cell->getIndex());
}

}  // namespace plumvale
