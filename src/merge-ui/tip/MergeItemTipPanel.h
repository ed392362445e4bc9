#pragma once

#include <functional>

#include "ui/tips/TipNode.h"

namespace engine {
class Menu;
class Touch;
class TouchListener;
}  // namespace engine

namespace plumvale {

class CommonCoinsItem;
class CommonTitleItem;
class CommonVideoItem;
class LabelExt;
class MergeItemNode;
class SpriteExt;
class TimerLabel;

/// The bubble over a board item that keeps the player waiting, or that can be collected: what there is to do, the
/// time left, and the ways to end the wait (coins, a video for a bubble) or to collect it. It decides nothing: the
/// scene's callbacks act, and close it.
class MergeItemTipPanel : public TipNode {
public:
    /// True when a video has started.
    std::function<bool()> onShowVideo;
    std::function<void(MergeItemNode*)> onCoinsSkip;
    std::function<void(MergeItemNode*)> onCollect;
    std::function<void()> onTouchOutside;

    static MergeItemTipPanel* create(MergeItemNode* node);
    MergeItemTipPanel();
    bool initPanel(MergeItemNode* node);

    void showAction(Vec2 point) override;
    void hiddenAction() override;
    void setEnabled(bool enabled);
    virtual bool onTouchBegan(Touch& touch);
    virtual MergeItemNode* getItemNode() const { return itemNode_; }

    void updateTitle(const std::string& text);
    void showTime();
    void hiddenTime();
    void showVideo();
    void hiddenVideo();
    void showCoins();
    void showCollect();
    void hiddenCollect();
    int getCoins() const;
    void updateCoins();
    /// Whether a video is loaded shows on the video button.
    void onUpdateVideoAdStatus();
    bool isVideoShown() const { return videoShown_; }
    const std::string& getTitle() const { return title_; }

private:
    void updateTime();

    Retained<MergeItemNode> itemNode_;
    std::string title_;
    bool videoShown_ = false;
    bool timeShown_ = false;
    int shownCoins_ = -1;
    Menu* menu_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    CommonVideoItem* videoItem_ = nullptr;
    CommonCoinsItem* coinsItem_ = nullptr;
    CommonTitleItem* collectItem_ = nullptr;
    SpriteExt* timeBackground_ = nullptr;
    TimerLabel* timerLabel_ = nullptr;
    Retained<TouchListener> touchListener_;
};

}  // namespace plumvale
