#pragma once

#include "liveops/sales/PiggyBankDeposit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class AnimateLabel;

/// The banner after a won level that poured coins into the piggy bank: the win has put them in, and the bank's count
/// goes up from what it held to what it holds. It closes by itself.
class PiggyBankCollectCoinsAlert : public AlertBoard {
public:
    static PiggyBankCollectCoinsAlert* createWithLevel(const PiggyBankDeposit& deposit) {
        return buildAlert<PiggyBankCollectCoinsAlert>(deposit);
    }
    explicit PiggyBankCollectCoinsAlert(const PiggyBankDeposit& deposit);

    bool createView() override;
    void dismissAlert() override { dismiss(Animation::Left); }

protected:
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    SoundEffect showSoundEffect() const override { return SoundEffect::None; }
    void showActionDone() override;

private:
    void createCoinsBubble();
    void countCoins();
    void onAnimateLabelDidUpdated();
    void colelctCoinsActionDone();
    void dismissWhenDone();

    ScopedSpine pigFile_{UISpineFileID::PiggyBankCollectCoins};
    PiggyBankDeposit deposit_;
    AnimateLabel* coinsLabel_ = nullptr;
    Node* addCoinsLabel_ = nullptr;
    UISpineAnimation* piggyAnimation_ = nullptr;
    bool isCollectActionDone_ = false;
    bool isLabelUpdateDone_ = false;
};

}  // namespace plumvale
