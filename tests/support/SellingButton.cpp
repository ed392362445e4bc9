/*
 * Checks that a button's taking taps and its colours agree, telling grey by the shader of its
 * pictures.
 */
#include "support/SellingButton.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

bool hasGreyPicture(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        const Material* worn = sprite->getMaterial();
        if (worn && worn->shader() == VTShaders::getShader(ShaderType::Grey)) return true;
    }
    // One grey sprite at any depth is enough, so a button that sells must have none below it.
    return std::ranges::any_of(node->getChildren(), [](const Node* child) { return hasGreyPicture(child); });
}

}  // namespace

void expectSells(const MenuItem* button, bool sells) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isEnabled(), sells);
    EXPECT_EQ(hasGreyPicture(button), !sells);
}

}  // namespace plumvale
