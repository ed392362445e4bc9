#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace plumvale {

class LabelExt;

/// The canvas's labels: fixed Chinese texts in the system font, never translated.
LabelExt* canvasLabel(const std::string& text, float fontSize, Color color = color::kWhite);

}  // namespace plumvale
