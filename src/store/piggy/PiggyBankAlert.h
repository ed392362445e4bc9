/*
 * Everything the dialog shows or decides about the bank rests on one snapshot, which `offer_`
 * takes during construction, before `createView` can run. Neither a close item nor a tap outside
 * ends the dialog.
 */
#pragma once

#include "store/IAPAlert.h"
#include "store/piggy/PiggyBankOffer.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

class PiggyBankBuyItem;
class TipNode;

enum class TAPiggyBankSource { Hub = 1 };

/// Shows the piggy bank as it was when the dialog opened, and sells it. The opener then has it broken open.
class PiggyBankAlert : public OfferAlert {
public:
    static PiggyBankAlert* create(TAPiggyBankSource source = TAPiggyBankSource::Hub) {
        return buildAlert<PiggyBankAlert>(source);
    }
    explicit PiggyBankAlert(TAPiggyBankSource source);

    bool createView() override;
    bool onTouchBegan(Touch& touch) override;

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void showActionDone() override;

    bool isCanHandleProduct(IAPProductCfg* cfg) override { return cfg->isPiggyBank(); }
    void updateProductPrice() override;

private:
    // The minimum counts as enough: with `minCoins` at 100, 100 saved coins can be bought and 99
    // cannot.
    bool canPurchase() const { return offer_.savedCoins >= offer_.minCoins; }
    void createTitle();
    void createPig();
    void createProgress();
    std::string infoText() const;

    void buyMenuItemAction();
    void infoMenuItemAction();
    void showTipNode();
    void hiddenTipNode();

    ScopedSheet sheet_{"Alert/PiggyBank/PiggyBankAlert"};
    ScopedPictures pictures_;
    TAPiggyBankSource source_;
    // Const on purpose of the snapshot: coins saved or a discount ended while the dialog is open
    // do not change it. Read the bank itself through `piggyBank()` where the live state matters.
    const PiggyBankOffer offer_ = PiggyBankOffer::current();
    PiggyBankBuyItem* buyMenuItem_ = nullptr;
    TipNode* tipNode_ = nullptr;
};

}  // namespace plumvale
