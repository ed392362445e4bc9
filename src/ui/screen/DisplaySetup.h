#pragma once

namespace plumvale {

/// Readies the engine for the package and the window: the texture key, the languages, the resolution and the search
/// paths. Call it once the window has its size, before anything is loaded.
void setUpDisplay();

/// The steps of that.
void setSupportLanguage();
void setSupportResolutions();
void fitResolution();

}  // namespace plumvale
