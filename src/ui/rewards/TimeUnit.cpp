/*
 * Chooses the frame of a time unit by language: a localized name for the listed ones, otherwise
 * the stem with "-En.png" added.
 */
#include "ui/rewards/TimeUnit.h"

#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/PerLanguage.h"

namespace plumvale {

Node* makeTimeUnit(const std::string& stem) {
    using namespace lang;
    const bool hasOwn = (Cjk | Ru | Tr | Th | Vi | Id | Hi).isCurrent();
    return SpriteExt::createWithSpriteFrameName(
        hasOwn ? VTLocalizedFile::sharedInstance()->getLocalizedFile(stem + ".png", false) : stem + "-En.png");
}

}  // namespace plumvale
