#pragma once

/// Curves from (0, 0) to (1, 1).
namespace engine::easing {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

/// t to the power of `rate`, its inverse, and the two joined.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

/// These swing about a tenth past their ends.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float elasticOut(float t, float period);
float bounceOut(float t);

}  // namespace engine::easing
