#pragma once

#include <string>

namespace engine {
class Label;
struct TextFormat;
}  // namespace engine

namespace player {

/// How wide a text would be on one line of that label, in its font, size and letter spacing.
float widthOnOneLine(const engine::Label& label, const std::string& text);

/// How wide the label's lines may be; zero or less when they do not wrap.
float lineLimitOf(const engine::Label& label);

}  // namespace player
