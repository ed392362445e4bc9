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

/// The text with '#' marks around the first place where `part` occurs, for `LabelExt::setHightLightString`; the text
/// as it stands when `part` is empty or missing.
std::string markFirst(const std::string& text, const std::string& part);

}  // namespace plumvale
