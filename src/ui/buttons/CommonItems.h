#pragma once

#include "ui/buttons/StretchedButton.h"

namespace plumvale {

class CoinsLabel;

/// The small green button with a price in coins. The width is in points.
class CommonCoinsItem : public StretchedButton {
public:
    static CommonCoinsItem* create(int coins, MenuCallback callback, float width) {
        return build<CommonCoinsItem>(coins, std::move(callback), width);
    }
    bool init(int coins, MenuCallback callback, float width);

    void updateCoins(int coins);
    void setEnabled(bool enabled) override;

private:
    CoinsLabel* coinsLabel_ = nullptr;
};

/// The small green button with a title. The width is in points.
class CommonTitleItem : public StretchedButton {
public:
    static CommonTitleItem* create(const std::string& title, MenuCallback callback, float width) {
        return build<CommonTitleItem>(title, std::move(callback), width);
    }
    bool init(const std::string& title, MenuCallback callback, float width);

    void updateTitle(const std::string& title);
    void setEnabled(bool enabled) override;

private:
    LabelExt* titleLabel_ = nullptr;
};

}  // namespace plumvale
