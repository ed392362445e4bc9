#pragma once

#include <vector>

#include "store/IAPAlert.h"
#include "store/sales/SpecialSaleCell.h"

namespace plumvale {

class TimerPanel;
class UISpineAnimation;

/// The frame of a dated sale: its skin's title, a countdown and a row of cards. A layout (SaleLayouts.h) says what the
/// cards sell; the sale itself supplies `isCanHandleProduct` and `getRemainSeconds`. It still sells when time is up.
class SpecialSaleAlert_Base : public OfferAlert {
public:
    void load() override;
    bool createView() override;
    void setEnabled(bool enabled) override;

    /// Whether the player has claimed anything here. For the opener, like `isPurchaseSuccess`.
    bool isClaimedReward() const { return claimedReward_; }
    const std::vector<SpecialSaleCell*>& getCells() const { return cells_; }

protected:
    using Status = SpecialSaleCell::Status;

    /// There is a card for each product, null ones included.
    SpecialSaleAlert_Base(TAPayScene payScene, std::vector<Retained<IAPProduct>> products, SaleDialogSkin skin);

    virtual int getRemainSeconds() { return 0; }
    /// The product of a card, from 1; null when the store lacks it.
    IAPProduct* getProduct(int index) const {
        return index >= 1 && index <= std::ssize(products_) ? products_[index - 1].get() : nullptr;
    }
    virtual Status getCellStatus(int /*index*/) { return Status::Buy; }

    // Each draws what the skin says.
    virtual void createTitle();
    /// Sets whichever of the three timer members it makes.
    virtual void createTimer();
    /// On a phone with a notch or a home bar, the title and the countdown keep to the safe room.
    void keepFrameToSafeRoom();
    /// Makes a card and places it. Null leaves its place empty.
    virtual SpecialSaleCell* createCell(int index, IAPProduct* product);
    /// Puts a card of any class where the skin has that card.
    SpecialSaleCell* placeCell(SpecialSaleCell* cell);

    void updateProductPrice() override;
    void onDidPurchaseProduct(IAPProduct* product);
    void showLockedInfo(std::string_view textKey);

    const SaleDialogSkin skin_;
    ScopedPictures pictures_;
    std::vector<SpecialSaleCell*> cells_;
    /// What `createTitle` makes.
    std::vector<Node*> titleParts_;
    std::vector<Node*> titleTexts_;
    bool claimedReward_ = false;

    UISpineAnimation* timerAnimation_ = nullptr;
    /// That clock, or the still picture in its place.
    Node* clock_ = nullptr;
    float clockHomeX_ = 0;
    TimerLabel* timerLabel_ = nullptr;
    TimerPanel* timerPanel_ = nullptr;
    /// Under the label, where the skin has one.
    Node* timerPlate_ = nullptr;

private:
    void createCells();
    void updateTimeLabel(int seconds);

    TAPayScene payScene_;
    std::vector<Retained<IAPProduct>> products_;
    LabelExt* lockedInfoLabel_ = nullptr;
};

}  // namespace plumvale
