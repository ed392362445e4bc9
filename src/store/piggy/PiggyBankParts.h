#pragma once

#include <string>

#include "liveops/sales/PiggyBankData.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"
#include "ui/text/LabelStyle.h"

namespace plumvale {

class ScopedPictures;
struct PiggyBankOffer;

// What the piggy bank's dialogs and adverts have in common.

PiggyBankData* piggyBank();

std::string piggyPictureFile(int tier);
/// One of the pig's skeletons in the bank's skin, playing a clip once. Null when its file is missing.
UISpineAnimation* makePig(UISpineFileID file, std::string_view clip);

/// The number in the pig's speech bubble.
inline constexpr LabelStyle kPiggyCoinsStyle = kInfoStyle.sized(100).inFace(Typeface::Latin).colored({185, 80, 49});
/// The texts below the pig.
inline constexpr LabelStyle kPiggyInfoStyle{
    .size = {80, {{lang::Cjk | lang::Vi, 75}, {lang::Th, 90}}}, .shadow = {{163, 46, 0}, 0, -4}, .lineSpacing = -10};

Node* makeCoinsBubble(int coins);

struct PiggyBankAdvertLayout {
    Spot pig;
    Spot coins;
    Spot info;
    Spot badge;
};

/// The full bank as a row of the coin store and a page of the promotion strip show it.
void addPiggyBankAdvert(const PiggyBankOffer& offer, Node* parent, ScopedPictures& pictures,
                        const PiggyBankAdvertLayout& layout);

}  // namespace plumvale
