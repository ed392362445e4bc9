/*
 * Lists the games that PromoteManager offers, three rows to a view, and serves as the table's own
 * data source. The table asks for the number of rows and then for cells, and a row's number is the
 * game's index in games(). Each cell holds its game, opens it or its store page on a tap, reports
 * the tap to analytics, and renews its label when the language changes.
 */
#include "settings/MoreGamesView.h"

#include "platform/PromoteManager.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Kit.h"
#include "ui/screen/Listening.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr Size kRowSize{1400, 475};
constexpr int kRowsInView = 3;

constexpr LabelStyle kPlayStyle =
    kGreenButtonStyle.sized({65, {{De | Es | It | Ja | Pt, 60}, {Vi, 55}, {Fr, 53}, {Ko, 50}, {Th, 75}}}).fitted(350);

const std::vector<Retained<PromoteItem>>& games() {
    return PromoteManager::sharedInstance()->getItems();
}

// Both the cell that shows the picture and the destructor that drops its texture take the path
// from here, so the two match.
std::string pictureOf(const PromoteItem& game) {
    return formatText("Alert/Promote/%s.webp", game.getImage().c_str());
}

class MoreGameTableCell : public Listening<VTTableLayerCell> {
public:
    static MoreGameTableCell* createWithIndex(int index) { return build<MoreGameTableCell>(index); }

    bool init(int index) {
        // The row number is the reuse identifier, so a cell comes back only for the row it was
        // built for and never needs refilling.
        VTTableLayerCell::init(std::to_string(index));
        // The index must be within games(). Keeping the game and not the index means that a tap
        // does not depend on the list's later order.
        game_ = games()[index];
        setContentSize(unitSize(kRowSize.width, kRowSize.height));
        setCascadeOpacity(true);
        place(NodeUtil::createBackgroundNode(pictureOf(*game_)), this);

        auto* menu = VTScrollMenu::create();
        menu->setContentSize(getContentSize());
        addChild(menu, 10);
        playButton_ = MenuItemSpriteExt::create("SettingsAlert/playButton_1.png", "SettingsAlert/playButton_2.png",
                                                withClick([this] { playNowMenuItemAction(); }));
        place(playButton_, menu, {kMid, 95});
        createPlayLabel();
        listen(kCustomEvent_UpdatedLanguage, [this] { createPlayLabel(); });
        return true;
    }

private:
    // The label is made anew rather than given a new text, since its font size and its height on
    // the button depend on the language too.
    void createPlayLabel() {
        if (playLabel_) playLabel_->removeFromParent();
        playLabel_ =
            place(makeLabel("Common.PlayNow", kPlayStyle), playButton_, {kMid, kMid + perLanguage(5, {{Hi, -5}})});
    }

    void playNowMenuItemAction() const {
        // Asked once, before anything is opened, so that the action taken and the event reported
        // agree.
        const bool installed = VTAppHelper::isInstalledApp(game_->getUrlScheme());
        if (installed) {
            VTAppHelper::openInstalledApp(game_->getUrlScheme());
        } else {
            VTAppHelper::showStore(game_->getAppID(), game_->getMarketID());
        }
        TAManager::event(ta_event::kMoreGames, {{installed ? "open" : "install", game_->getImage()}});
    }

    Retained<PromoteItem> game_;
    MenuItemSpriteExt* playButton_ = nullptr;
    Node* playLabel_ = nullptr;
};

}  // namespace

bool MoreGamesView::init() {
    VTTableLayer::init(unitSize(kRowSize.width, kRowsInView * kRowSize.height), this);
    setRowHeight(units(kRowSize.height));
    setMaxBounceDistanceY(units(50));
    setSwallowTouch(false);
    // Up to three games fit the view whole, which leaves nothing to scroll.
    if (std::ssize(games()) <= kRowsInView) disableTouch();
    if (games().empty()) {
        addChildToBound(place(makeLabel("Settings.noMoreGames", kInfoStyle.boxed(1100, 400)), this));
    }
    return true;
}

MoreGamesView::~MoreGamesView() {
    // Goes through the whole list, whether or not a game's row was ever shown.
    for (const auto& game : games()) ResourceManager::removeTextureForKey(pictureOf(*game));
}

int MoreGamesView::tableLayerNumberOfRows(VTTableLayer*) {
    return static_cast<int>(games().size());
}

VTTableLayerCell* MoreGamesView::tableLayerCellForRow(VTTableLayer*, int row) {
    // Row 4 is looked up under "4"; if no such cell waits for reuse, a new one is built.
    VTTableLayerCell* cell = dequeueReusableCellWithIdentifier(std::to_string(row));
    return cell ? cell : MoreGameTableCell::createWithIndex(row);
}

}  // namespace plumvale
