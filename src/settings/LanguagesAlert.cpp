/*
 * Shows the languages as a scrolling list of radio buttons in two columns and applies the one that
 * is tapped. createView builds an item for each entry of kLanguages and remembers the current one
 * in selectedLanguageItem_. A tap moves the mark, stores the choice, switches the language manager
 * and then posts the event by which open views renew their texts. The names in the list need no
 * renewal, as each is written in its own language.
 */
#include "settings/LanguagesAlert.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "core/events/VTEventCenter.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/menus/RadioMenuItem.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// Row by row.
constexpr VTLanguageType kLanguages[] = {English, Russian,       Portuguese,         Spanish,  German, Italian,
                                         French,  SimpleChinese, TraditionalChinese, Japanese, Korean, Vietnamese,
                                         Turkish, Thai,          Indonesian,         Hindi};

constexpr Size kViewSize{1320, 1550};
constexpr Size kCellSize{660, 210};
// Two languages share a row, so 16 of them give 8 rows and 1680 units, 130 more than the view
// shows. The count must be even: 17 would give 1785, half a row too little for the ninth row.
constexpr float kListHeight = kCellSize.height * std::size(kLanguages) / 2;
constexpr PerLanguage kNameSize{80, {{lang::Cjk | lang::Pt | lang::Th | lang::Vi | lang::Id | lang::Hi, 75}}};

/// In the language's own font, whatever the game's language is.
LabelExt* makeName(VTLanguageType language, std::uint32_t color, std::uint32_t shadow, float width) {
    LabelExt* name =
        LabelExt::createWithTTF(localized(VTLanguageManager::getLanguageCode(language), kVTLanguageTextFile),
                                VTLanguageManager::getLanguageFontName(language), units(kNameSize.in(language)));
    if (!name) return nullptr;
    name->setLabelColor(color);
    name->setLabelShadow(shadow, 0, -4);
    name->setPerfectWidth(units(width));
    return name;
}

}  // namespace

// Carries two ready-made faces, plain and chosen, and switches between them. Each face has its own
// copy of the name, since the colours and the room for it differ.
class LanguageMenuItem : public RadioMenuItem {
public:
    static LanguageMenuItem* create(VTLanguageType language) { return build<LanguageMenuItem>(language); }

    bool init(VTLanguageType language) {
        language_ = language;
        Node* off = SpriteExt::create("LanguagesAlert/buttonBg_1.png");
        place(makeName(language, 0xC14F38FF, 0xFFF4E2BF, 500), off);
        Node* on = SpriteExt::create("LanguagesAlert/buttonBg_2.png");
        place("LanguagesAlert/selected.png", on, {110, kMid});
        // The mark takes the left side, so here the name starts at 190 and gets 360 units, not 500
        // as on the plain face.
        place(makeName(language, 0x953D2CFF, 0xFFE9E1FF, 360), on, {190, kMid}, anchor::kLeft);
        for (Node* look : {off, on}) look->setCascadeOpacity(true);
        // The callback is left out because it needs the finished item; createView sets it.
        return RadioMenuItem::init(off, on, nullptr);
    }

    VTLanguageType getLanguageType() const { return language_; }
    void selectedLanguage() { switchMenuItem(true); }
    void unselectedLanguage() { switchMenuItem(false); }

private:
    VTLanguageType language_ = English;
};

bool LanguagesAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    updateAlertTitleLabel(gameText("Language.title"));

    auto* list =
        VTScrollLayer::create(unitSize(kViewSize.width, kViewSize.height), unitSize(kViewSize.width, kListHeight));
    list->setDirection(VTScrollLayer::Direction::Vertical);
    list->setMaxBounceDistanceY(units(150));
    place(list, this, {kMid, 110}, anchor::kBottom);
    auto* menu = VTScrollMenu::create();
    list->addChild(menu);

    const VTLanguageType current = VTLanguageManager::currentGameLanguage();
    for (int i = 0; i < std::ssize(kLanguages); ++i) {
        auto* item = LanguageMenuItem::create(kLanguages[i]);
        item->setCallback(withClick([this, item] { languageMenuItemAction(item); }));
        // Heights count from the bottom, so the first row gets the largest one. Item 0 lands at
        // 330, 1575 and item 15 at 990, 105; i / 2 is a whole-number division that gives the row.
        place(item, menu, {(i % 2 + 0.5) * kCellSize.width, kListHeight - (i / 2 + 0.5) * kCellSize.height});
        if (kLanguages[i] == current) selectedLanguageItem_ = item;
    }
    // Stays null when the current language is not in the list; then no item is marked.
    if (selectedLanguageItem_) selectedLanguageItem_->selectedLanguage();
    // Only the last row is out of sight from the top.
    if (current != Indonesian && current != Hindi) list->setContentOffset({0, list->minOffsetY()}, false);
    return true;
}

void LanguagesAlert::languageMenuItemAction(LanguageMenuItem* item) {
    const VTLanguageType language = item->getLanguageType();
    // A tap on the language in use ends here, so nothing is stored and no event makes the views
    // rebuild their texts.
    if (language == VTLanguageManager::currentGameLanguage()) return;
    if (selectedLanguageItem_) selectedLanguageItem_->unselectedLanguage();
    selectedLanguageItem_ = item;
    item->selectedLanguage();

    // The setting and the manager change before the event goes out, because listeners fetch their
    // texts at once and would otherwise get the old language again.
    DataManager::sharedAppSettings()->setLanguageSetting(language);
    VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    VTEventCenter::post(kCustomEvent_UpdatedLanguage);
}

void LanguagesAlert::listenUpdatedLanguage() {
    updateAlertTitleLabel(gameText("Language.title"), true);
}

}  // namespace plumvale
