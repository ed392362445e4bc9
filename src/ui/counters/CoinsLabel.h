#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class GridNode;
class SpriteExt;

/// An amount of coins in digit pictures: grouped by thousands, or plain behind the icon "coins.png" of the same prefix.
class CoinsLabel : public Node {
public:
    /// `maxWidth` is in units and applies only when positive.
    static CoinsLabel* create(int coins, float maxWidth, std::string prefix, std::string disabledPrefix = {}) {
        return build<CoinsLabel>(coins, maxWidth, std::move(prefix), std::move(disabledPrefix), Form::Grouped);
    }
    static CoinsLabel* createWithIcon(int coins, float maxWidth, std::string prefix, std::string disabledPrefix = {}) {
        return build<CoinsLabel>(coins, maxWidth, std::move(prefix), std::move(disabledPrefix), Form::WithIcon);
    }

    enum class Form { Grouped, WithIcon };
    bool init(int coins, float maxWidth, std::string prefix, std::string disabledPrefix, Form form);

    void updateCoins(int coins);
    std::string getCoinsString() const;
    void setEnabled(bool enabled);
    /// In points.
    void setPerfectWidth(float width);
    void setOriginalScale(float scale);

private:
    void wrapRow();

    SpriteExt* icon_ = nullptr;
    VTLabelSpriteFrame* digits_ = nullptr;
    GridNode* row_ = nullptr;
    int coins_ = 0;
    std::string prefix_;
    std::string disabledPrefix_;
};

}  // namespace plumvale
