/*
 * Builds the titled buttons of dialogs from a table of designs, one row for each look.
 * `initWithTitle` makes the backgrounds, then the icon, then the title label, and each step relies
 * on the one before it. The title is kept apart from its label, so that a change of language can
 * throw the label away and build it again in the style of the new language. Enabling and disabling
 * recolours the title and, where the design asks for it, turns the background or the icon grey.
 */
#include "ui/buttons/AlertMenuItem.h"

#include "ui/Kit.h"
#include "ui/layout/IconGap.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

using namespace lang;

/// Lengths are in units.
struct Design {
    /// Without a picture for the disabled state, the normal one turns grey.
    ButtonFrames frames;
    /// What the pictures are stretched to. A side of zero keeps their own.
    Size size{};
    // Its own fit width holds for a button without an icon; `titleWidth` takes over beside one.
    LabelStyle title;
    // How far the title sits above the button's middle. It differs by language, as the label's
    // place is set from it each time the label is built.
    PerLanguage titleLift;
    // Zero sets no limit.
    float maxTitleHeight = 0;
    float iconX = 0;
    /// Beside an icon.
    float titleX = 0;
    // The room for the title beside an icon. A positive answer's title fits 470 units alone but
    // 380 with an icon.
    float titleWidth = 0;
    bool greysIcon = false;
};

// Takes two of the dialog's pictures and leaves the disabled one empty, which is what makes these
// buttons turn grey.
constexpr ButtonFrames kGreenFrames{button_frames::kGreenDialog.normal, button_frames::kGreenDialog.selected};
constexpr Size kAnswerSize{635, 242};

constexpr Design kLarge{
    .frames = {"Common/buttonBg_1_1.png", "Common/buttonBg_1_2.png"},
    .title = {.size = {120, {{Cjk | Hi, 110}, {Vi | Id, 100}, {Th, 130}}},
              .outline = {kGreenItemTitleOutlineColor, 6},
              .shadow = {kGreenItemTitleShadowColor, 0, -6},
              .fitWidth = 670,
              .lineSpacing = {-30, {{Th, -50}}}},
    .titleLift = {15, {{Cjk | Vi, 5}, {Th, 10}, {Hi, 0}}},
    .maxTitleHeight = 210,
};

// Unlike the other designs it has a disabled picture, so `setEnabled` does not grey its
// background.
constexpr Design kSmall{
    .frames = button_frames::kGreenDialog,
    .size = {700, 0},
    .title = kGreenButtonStyle.sized({95, {{Cjk | Vi, 85}, {Th, 100}}}).fitted(670).lineSpaced(inUnits(-8)),
    .titleLift = {10, {{Cjk | Vi, 5}, {Hi, 0}}},
    .maxTitleHeight = 180,
};

constexpr Design kSettings{
    .frames = kGreenFrames,
    .size = {1035, 242},
    .title = kGreenButtonStyle.sized({90, {{De | Vi, 85}, {Chinese, 100}, {Ko, 95}, {Tr, 88}, {Th, 110}, {Hi, 80}}})
                 .aligned(HAlign::Left)
                 .lineSpaced({0, {{Ru | Th, inUnits(-12)}, {Es, inUnits(-10)}}}),
    .titleLift = {10, {{Cjk | Vi, 3}, {Th, 12}, {Hi, 0}}},
    .iconX = 140,
    .titleX = 250,
    .titleWidth = 730,
    .greysIcon = true,
};

// The shared row of both answers, which differ in pictures, size and ink, so that a pair keeps the
// same title size and layout.
constexpr Design answer(const ButtonFrames& frames, Size size, const LabelStyle& ink) {
    return {.frames = frames,
            .size = size,
            .title = ink.sized({100, {{Cjk | Vi, 95}, {Th, 110}}}).fitted(470),
            .titleLift = {10, {{Cjk | Vi, 3}, {Th, 5}, {Hi, 0}}},
            .iconX = 120,
            .titleX = 370,
            .titleWidth = 380};
}

constexpr Design kPrivacy{
    .frames = kGreenFrames,
    // Wider than an answer, so that a long link ("Условия использования") keeps to one line at the smallest size.
    .size = {665, 242},
    .title = kGreenButtonStyle.outlined(kGreenItemTitleShadowColor, 4)
                 .sized({90, {{Cjk, 95}, {Vi | Pt | De | Es | It | Fr | Id, 70}, {Ru, 65}, {Th, 80}}})
                 .fitted(470)
                 .lineSpaced({-12, {{Ja, -40}, {Vi, -25}, {De, -16}, {Id, -15}, {Th, -20}}}),
    .titleLift = {10, {{Cjk, 3}, {Vi, 5}, {Th, 6}, {Hi, 0}}},
};

/// In the order of `Look`.
constexpr Design kDesigns[] = {
    kLarge,
    kSmall,
    kSettings,
    answer(kGreenFrames, kAnswerSize, kGreenButtonStyle),
    answer({"Common/buttonBg_3_1.png", "Common/buttonBg_3_2.png"}, {},
           kRedButtonStyle.outlined(kRedItemTitleShadowColor, 4)),
    kPrivacy,
};

// The look's number is the index, unchecked: Negative is 4 and finds the red answer, the fifth
// row. A new look needs a row at the same position.
const Design& designOf(AlertMenuItem::Look look) {
    return kDesigns[static_cast<int>(look)];
}

// Null for an empty name, which is how a design without a disabled picture reaches the menu item.
Node* makeBackground(std::string_view frame, Size size) {
    if (frame.empty()) return nullptr;
    // Only a size with both sides zero skips the stretching; {700, 0} still goes through it.
    if (size == Size()) return SpriteExt::create(std::string(frame));
    return Scale9SpriteExt::createStretched(frame, units(size));
}

// Does nothing for null or for a node that is not a sprite, so callers can pass an icon that was
// never made.
void setGrey(Node* node, bool grey) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setMaterial(grey ? VTShaders::createShader(ShaderType::Grey) : nullptr);
    }
}

}  // namespace

// Each look listens, but the handler returns at once unless the title is a key.
AlertMenuItem::AlertMenuItem(Look look) : look_(look) {
    setRepeatBonuceAction(true);
    listen(kCustomEvent_UpdatedLanguage, [this] { listenUpdatedLanguage(); });
}

bool AlertMenuItem::initWithTitle(const std::string& title, MenuCallback callback) {
    const Design& design = designOf(look_);
    Node* disabled = makeBackground(design.frames.disabled, design.size);
    if (!MenuItemSprite::init(getNormalSprite(), getSelectedSprite(), disabled, std::move(callback))) return false;
    setCascadeOpacity(true);
    // The icon comes before the label, because `createTitleLabel` chooses width and position by
    // whether there is one.
    if (!iconFrame_.empty()) icon_ = place(iconFrame_, this, {design.iconX, kMid}, 1);
    createTitleLabel();
    updateTitle(title);
    return true;
}

Node* AlertMenuItem::getNormalSprite() {
    return makeBackground(designOf(look_).frames.normal, designOf(look_).size);
}

Node* AlertMenuItem::getSelectedSprite() {
    return makeBackground(designOf(look_).frames.selected, designOf(look_).size);
}

// Also runs again after a change of language, so it must take the state of the button from the
// members and not assume a fresh one.
void AlertMenuItem::createTitleLabel() {
    const Design& design = designOf(look_);
    titleLabel_ = makeText({}, icon_ ? design.title.fitted(design.titleWidth) : design.title);
    keepOnOneLine(titleLabel_, width());
    if (design.maxTitleHeight > 0) titleLabel_->setPerfectHeight(units(design.maxTitleHeight));

    const bool isLeftAligned = design.title.align == HAlign::Left;
    // A left-aligned title starts at `titleX` even without an icon; a centred one moves there only
    // to make room for it.
    const Coordinate x = icon_ || isLeftAligned ? Coordinate(design.titleX) : kMid;
    place(titleLabel_, this, {x, kMid + design.titleLift.current()},
          {isLeftAligned ? anchor::kLeft : anchor::kCenter, 1});
    if (icon_ && !isLeftAligned) keepClearOfIcons(titleLabel_, {icon_}, units(design.titleWidth));
    // A label built while the button is disabled would otherwise show the ink of an enabled one.
    setTitleEnabled(isEnabled());
}

// Keeps the text as given, key or not, since the rebuild after a change of language needs the key
// and not its translation.
void AlertMenuItem::updateTitle(const std::string& title) {
    title_ = title;
    if (!titleLabel_) return;
    const std::string translated =
        titleIsKey_ ? VTLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(title, gameText.file) : "";
    // A key that yields no translation is shown itself, so the button is not left blank.
    titleLabel_->setString(translated.empty() ? title : translated);
}

// Setting a new text would not be enough: the lift, for one, is read for the current language when
// the label is made.
void AlertMenuItem::listenUpdatedLanguage() {
    if (!titleIsKey_) return;
    removeChild(titleLabel_);
    createTitleLabel();
    updateTitle(title_);
}

void AlertMenuItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    if (!getDisabledImage()) setGrey(getNormalImage(), !enabled);
    if (designOf(look_).greysIcon) setGrey(icon_, !enabled);
    setTitleEnabled(enabled);
}

void AlertMenuItem::setTitleEnabled(bool enabled) {
    inkTitle(titleLabel_, designOf(look_).title, enabled);
}

// The constructor runs before `initWithTitle` in `createAs`, so the very first title is already
// looked up as a key.
SettingsAlertMenuItem::SettingsAlertMenuItem() : AlertMenuItem(Look::Settings) {
    setRepeatBonuceAction(false);
    enableListenUpdatedLanguage();
}

Vec2 SettingsAlertMenuItem::getReminderPosition() const {
    return units(200, 215);
}

}  // namespace plumvale
