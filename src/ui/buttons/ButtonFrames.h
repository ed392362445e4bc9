/*
 * Names the pictures for the states of a stretched button and gathers the standard sets, so that
 * buttons of one kind share them.
 */
#pragma once

namespace plumvale {

/// The pictures of a button that is stretched to its width.
struct ButtonFrames {
    const char* normal = "";
    const char* selected = "";
    // Left empty, it means that there is no such picture; dialog buttons then grey the normal one.
    const char* disabled = "";
};

namespace button_frames {
constexpr ButtonFrames kGreenSmall{"Common/buttonGreen_S_1.png", "Common/buttonGreen_S_2.png",
                                   "Common/buttonDisable_S.png"};
constexpr ButtonFrames kGreenMedium{"Common/buttonGreen_M_1.png", "Common/buttonGreen_M_2.png",
                                    "Common/buttonDisable_M.png"};
constexpr ButtonFrames kGreenBig{"Common/buttonGreen_L_1.png", "Common/buttonGreen_L_2.png",
                                 "Common/buttonDisable_L.png"};
// Green and blue of the same size share one disabled picture, so replacing that file changes both
// colours.
constexpr ButtonFrames kBlueSmall{"Common/buttonBlue_S_1.png", "Common/buttonBlue_S_2.png",
                                  "Common/buttonDisable_S.png"};
constexpr ButtonFrames kBlueBig{"Common/buttonBlue_L_1.png", "Common/buttonBlue_L_2.png", "Common/buttonDisable_L.png"};
constexpr ButtonFrames kGreenDialog{"Common/buttonBg_7_1.png", "Common/buttonBg_7_2.png", "Common/buttonBg_8_3.png"};
constexpr ButtonFrames kBlueDialog{"Common/buttonBg_8_1.png", "Common/buttonBg_8_2.png", "Common/buttonBg_8_3.png"};
}  // namespace button_frames

}  // namespace plumvale
