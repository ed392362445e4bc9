#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace plumvale {

/// The word of praise, shown and spoken, for a long cascade.
class ComboBanner : public Node {
public:
    static ComboBanner* create(std::function<void()> didFinish) { return build<ComboBanner>(std::move(didFinish)); }
    bool init(std::function<void()> didFinish);

    /// Nothing for a short cascade, or while the last banner is still up.
    void showComboEffect(int comboCount);
    bool isShowing() const { return isVisible(); }

private:
    Skeleton* skeleton_ = nullptr;
};

}  // namespace plumvale
