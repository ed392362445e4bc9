#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Shows the star chest while it is still filling, and how many stars open it.
class StarChestAlert : public AlertBoard {
public:
    static StarChestAlert* create() { return buildAlert<StarChestAlert>(); }
    StarChestAlert();

    bool createView() override;

protected:
    bool isShowCloseMenuItem() const override { return false; }

private:
    ScopedSheet sheet_{"Alert/StarChestAlert"};
    ScopedPictures pictures_;
};

/// The sentence with '#' marks around the count that it sets, for `LabelExt::setHightLightString`: the number that
/// `count` holds, where the sentence has it on its own, and as much of the words that `count` sets beside it as the
/// sentence sets there too. The sentence as it stands where it has no such number.
std::string markCount(const std::string& sentence, const std::string& count);

}  // namespace plumvale
