#pragma once

namespace plumvale {

/// Who opened a rating prompt: the map's button, or the hub by itself.
enum class RateSource { None, Map, Auto };

using RateAlertSource = RateSource;
using GoogleRateSource = RateSource;
using GoogleFeedbackSource = RateSource;

}  // namespace plumvale
