#pragma once

#include <string_view>

#include "ui/text/LabelExt.h"
#include "ui/text/LabelStyle.h"

namespace plumvale {

/// Tells why a card of a sale cannot be taken yet: the text rises from below the dialog's middle and fades. It takes
/// the place of the last one, which `label` holds.
void floatLockedInfo(Node* dialog, LabelExt*& label, std::string_view textKey, const LabelStyle& style, int zOrder);

}  // namespace plumvale
