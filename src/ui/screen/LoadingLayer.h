#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The page between two screens, with one of seven tips. Its pictures leave the cache with it.
class LoadingLayer : public Node {
public:
    static constexpr float kDismissSeconds = 0.4f;

    static LoadingLayer* create() { return build<LoadingLayer>(); }
    ~LoadingLayer() override;
    bool init();

    /// Fades the page away.
    void dismiss();

private:
    Node* background_ = nullptr;
    Node* tip_ = nullptr;
    Node* label_ = nullptr;
};

}  // namespace plumvale
