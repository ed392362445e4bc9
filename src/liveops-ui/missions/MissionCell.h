#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class Mission;
class MenuItemSpriteExt;
class ProgressNode;
class LabelExt;
class Reward;

/// One mission of a day: its progress while it runs, Claim once it is done, and a tick once it is claimed. The whole
/// cell is one button; the dialog decides what a tap does.
class MissionCell : public Node {
public:
    std::function<void(MissionCell*)> clickCallback;

    static MissionCell* create(Mission* mission, int index) { return build<MissionCell>(mission, index); }
    bool init(Mission* mission, int index);

    virtual int getIndex() const { return cellIndex_; }
    virtual Mission* getMission() const { return cellMission_; }

    void menuItemAction();
    /// Shows the cell after that delay, fading in while its button grows to its size.
    void popIn(float delay);
    void showCollectCell();
    void showClaimCell();
    void showClaimedCell();

    /// The places of the medals and of the reward, in the cell.
    Vec2 getMedalPosition() const;
    Vec2 getRewardPosition() const;
    bool isClaimedShown() const;
    /// The size of the title on the face in view, in its face's points.
    float titleSize() const;
    /// Sets the titles of its faces that are larger at that size: on one line where they fit their column at it, else
    /// in lines, each as large as it can be up to that size.
    void setTitleSize(float size);

protected:
    void onEnter() override;

private:
    /// Keeps each text of the faces clear of the bar or the text under it, however many lines it took.
    void standTexts();
    LabelExt* shownTitle() const;
    /// Places the medal and reward blocks on a face; answers where the medal's picture begins, in the face's points.
    float addMedalsAndReward(Node* face) const;
    /// The medal's picture among them, with its count; `medal` is set to the picture.
    Node* createMedalNode(int medals, const Node*& medal) const;
    Node* createRewardNode(Reward* reward) const;
    Node* createFace(const std::string& background);
    Node* addLockMark(Node* face) const;

    Retained<Mission> cellMission_;
    int cellIndex_ = 0;
    MenuItemSpriteExt* cellItem_ = nullptr;
    Node* collectLayer_ = nullptr;
    ProgressNode* progressNode_ = nullptr;
    LabelExt* collectTitle_ = nullptr;
    Node* collectLockMark_ = nullptr;
    Node* claimLayer_ = nullptr;
    Node* claimLockMark_ = nullptr;
    LabelExt* claimCount_ = nullptr;
    LabelExt* claimLabel_ = nullptr;
    /// Claim's scale as it was fitted to its column, which it shrinks from over a count of two lines.
    float claimScale_ = 1;
    Node* claimedLayer_ = nullptr;
    LabelExt* claimedTitle_ = nullptr;
};

}  // namespace plumvale
