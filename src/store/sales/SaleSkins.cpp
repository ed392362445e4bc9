/*
 * Makes a node from a skin's picture name, choosing by its ending between the given ScopedPictures
 * and a sprite.
 */
#include "store/sales/SaleSkins.h"

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

Node* makeSalePicture(const std::string& picture, ScopedPictures& pictures) {
    Node* node = picture.ends_with(".webp") ? pictures.show(picture) : SpriteExt::create(picture);
    // Whatever is placed on the picture fades with it.
    node->setCascadeOpacity(true);
    return node;
}

}  // namespace plumvale
