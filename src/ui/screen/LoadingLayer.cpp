/*
 * Lays out the loading page, a background with one random tip and a label, and fades it on
 * request. dismiss starts the fades but leaves the page in place. LoadingTransitionScene waits
 * kDismissSeconds, the longest of them, before it finishes.
 */
#include "ui/screen/LoadingLayer.h"

#include "core/values/VTRandom.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr const char* kBackgroundFile = "LoadingLayer/LoadingLayerBg.webp";
constexpr int kTipCount = 7;
constexpr float kContentFadeSeconds = 0.25f;

constexpr LabelStyle kLoadingStyle{
    .size = 100,
    .color = {79, 141, 255},
    .outline = {color::kWhite, 10},
    .shadow = {color::kBlack.withAlpha(100), 0, -4},
    .letterSpacing = 4,
};

std::string tipFile(int number) {
    return formatText("LoadingLayer/LoadingTip_%d.webp", number);
}

}  // namespace

LoadingLayer::~LoadingLayer() {
    ResourceManager::removeTextureForKey(kBackgroundFile);
    // The number of the tip shown is not kept, so all seven keys are dropped.
    for (int number = 1; number <= kTipCount; ++number) ResourceManager::removeTextureForKey(tipFile(number));
}

bool LoadingLayer::init() {
    setContentSize(View::size());
    {
        // The scope ends before the tip is loaded, so the format without alpha applies to the
        // background alone.
        const ScopedPixelFormat opaque(PixelFormat::Rgb888);
        background_ = place(kBackgroundFile, this);
    }
    // A background without width keeps its scale, which avoids a division by zero; one 1500 wide
    // on a page of 750 gets 0.5.
    if (background_->width() > 0) background_->setScale(width() / background_->width());

    tip_ = place(tipFile(VTRandom::randomIntBetween(1, kTipCount)), this, {kMid, kMid + 320});
    tip_->setScale(VTResolutionManager::getFitBackgroundNodeScale());
    label_ = place(makeText(gameText("Common.Loading") + "...", kLoadingStyle), this, {kMid, kMid - 615});
    return true;
}

void LoadingLayer::dismiss() {
    background_->run(act::fadeOut(kDismissSeconds));
    tip_->run(act::fadeOut(kContentFadeSeconds));
    label_->run(act::fadeOut(kContentFadeSeconds));
}

}  // namespace plumvale
