#pragma once

#include "ui/animation/UISpineLoader.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class AnimateLabel;

/// The banner after a won level that pours coins into the piggy bank. Creating it adds them, without saving; it closes
/// by itself.
class PiggyBankCollectCoinsAlert : public AlertBoard {
public:
    static PiggyBankCollectCoinsAlert* createWithLevel(int collectCoins) {
        return buildAlert<PiggyBankCollectCoinsAlert>(collectCoins);
    }
    explicit PiggyBankCollectCoinsAlert(int collectCoins);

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
    int collectCoins_;
    int coinsBefore_ = 0;
    int coinsAfter_ = 0;
    AnimateLabel* coinsLabel_ = nullptr;
    Node* addCoinsLabel_ = nullptr;
    UISpineAnimation* piggyAnimation_ = nullptr;
    bool isCollectActionDone_ = false;
    bool isLabelUpdateDone_ = false;
};

}  // namespace plumvale
