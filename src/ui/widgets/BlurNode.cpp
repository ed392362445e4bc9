/*
 * Shows the node's contents blurred by drawing them off screen once and then drawing the resulting
 * picture in their place. A visit that finds no picture takes one in two passes, first sharp and
 * then through the blur shader; later visits reuse it. Children that change meanwhile do not show
 * until `setBlurInfo` gets new values and drops the picture.
 */
#include "ui/widgets/BlurNode.h"

#include "engine/graphics/RenderTarget.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

Sprite* pictureOf(const RenderTarget& target, Size size) {
    Sprite* picture = Sprite::createWithTexture(target.texture());
    picture->setAnchorPoint(anchor::kBottomLeft);
    picture->setContentSize(size);
    return picture;
}

}  // namespace

bool BlurNode::init() {
    setContentSize(View::size());
    // Small screens come with slow chips, so they blur fewer pixels.
    const VTDefinitionType definition = VTResolutionManager::sharedInstance()->getDefinition();
    if (definition == kDefinition480P) radius_ = 5;
    // At 2 the blurred target has half the width and half the height, so a quarter of the pixels.
    downsampling_ = definition == kDefinition480P ? 2 : definition == kDefinition720P ? 1.5f : 1;
    return true;
}

void BlurNode::setBlurInfo(float radius, float sigma) {
    if (radius < 1 || sigma <= 0 || (radius == radius_ && sigma == sigma_)) return;
    radius_ = radius;
    sigma_ = sigma;
    picture_ = nullptr;
}

void BlurNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    if (!picture_) takePicture(renderer);
    // The picture is not a child, so the node's opacity and transform are handed to it at each
    // draw.
    picture_->setOpacity(displayedColor().a);
    picture_->visit(renderer, parentToWorld * toParentTransform());
}

void BlurNode::takePicture(Renderer& renderer) {
    RenderTarget* sharp = RenderTarget::create(getContentSize());
    sharp->capture(renderer, [&] { visitContents(renderer, {}); });

    result_ = RenderTarget::create(getContentSize() / downsampling_);
    Sprite* blurred = pictureOf(*sharp, result_->size());
    blurred->setMaterial(VTShaders::createShader(ShaderType::Blur));
    VTShaders::updateBlur({1 / View::frameSize().width, 1 / View::frameSize().height}, radius_, sigma_,
                          blurred->getMaterial());
    result_->capture(renderer, [&] { blurred->visit(renderer, {}); });
    // Back at the node's full size, which stretches a target that was made smaller.
    picture_ = pictureOf(*result_, getContentSize());
}

}  // namespace plumvale
