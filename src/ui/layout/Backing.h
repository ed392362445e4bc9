#pragma once

#include "ui/layout/Place.h"

namespace plumvale {

/// Puts a picture behind a widget, which takes its size and fades with all that is on it.
inline void fillWith(Node* widget, Node* picture) {
    widget->setContentSize(picture->getContentSize());
    widget->setCascadeOpacity(true);
    place(picture, widget);
}

}  // namespace plumvale
