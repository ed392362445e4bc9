#pragma once

#include <array>
#include <functional>

#include "ui-lib/scroll/VTTableLayerCell.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}  // namespace vantor2d

namespace plumvale {

/// The measures of the ladder's table, in units.
namespace StarChallengeConstant {
constexpr float kTableWidth = 1350;
constexpr float kTableHeight = 1170;
constexpr float kCellWidth = 1350;
constexpr float kCellHeight = 298;
constexpr float kHeaderCellHeight = 20;
constexpr float kFooterCellHeight = 20;
constexpr char kCellIdentifier[] = "kCellIdentifier";
constexpr char kHeaderCellIdentifier[] = "kHeaderCellIdentifier";
constexpr char kFooterCellIdentifier[] = "kFooterCellIdentifier";
}  // namespace StarChallengeConstant

class LabelExt;
class Scale9SpriteExt;
class SpriteExt;

/// One stage of the star challenge's ladder, in one of three looks: stars still to collect with a bar, reached with
/// Claim, or claimed with a stamp. The whole row is one button; its coins carry a lock until the ladder is bought.
class StarChallengeCell : public VTTableLayerCell {
public:
    enum class Look { Collect, Claim, Claimed };

    /// Set by the dialog: the row and the stage of a tap.
    std::function<void(int row, int stage)> clickCallback;

    static StarChallengeCell* create(std::string identifier, int row, int stage) {
        return build<StarChallengeCell>(std::move(identifier), row, stage);
    }
    bool init(std::string identifier, int row, int stage);

    void reload(int row, int stage);
    int getRow() const { return row_; }
    int getStage() const { return stage_; }
    /// The look that shows.
    Look getLook() const { return look_; }
    /// In points, in the cell.
    Vec2 getCoinsPosition() const;
    float getProgressWidth() const;
    bool isLockShown() const;

private:
    struct Parts {
        Node* node = nullptr;
        VTLabelSpriteFrame* rewardLabel = nullptr;
        SpriteExt* lockSprite = nullptr;
        LabelExt* infoLabel = nullptr;
    };

    Parts& partsOf(Look look) { return looks_[static_cast<int>(look)]; }
    void showLook(Look look);
    void buildLook(Look look);
    void addCoins(Parts& parts);
    void buildCollect(Parts& parts);
    void refreshLook(Look look);
    void menuItemAction();

    int row_ = 0;
    int stage_ = 0;
    Look look_ = Look::Collect;
    std::array<Parts, 3> looks_{};
    Scale9SpriteExt* progressSprite_ = nullptr;
    VTLabelSpriteFrame* progressLabel_ = nullptr;
};

/// The empty rows above and below the ladder.
class StarChallengeSpacerCell : public VTTableLayerCell {
public:
    static StarChallengeSpacerCell* create(std::string identifier) {
        return build<StarChallengeSpacerCell>(std::move(identifier));
    }
    bool init(std::string identifier);
};

using StarChallengeHeaderCell = StarChallengeSpacerCell;
using StarChallengeFooterCell = StarChallengeSpacerCell;

}  // namespace plumvale
