/*
 * Turns a picture's table lines into letterings, with font sizes scaled from shares of its height
 * to the node's own units.
 */
#include "ui/layout/PictureLettering.h"

#include <sstream>

#include "engine/graphics/Sprite.h"
#include "ui/layout/LetteringTable.h"
#include "ui/layout/PackageTable.h"

namespace plumvale {

std::vector<Lettering> letteringOf(const Node& picture) {
    std::vector<Lettering> letterings;
    const auto* sprite = dynamic_cast<const Sprite*>(&picture);
    const std::vector<TableLine>* lines =
        sprite ? linesOf(std::string(kPictureLettering), tableNameOf(*sprite), true) : nullptr;
    if (!lines) return letterings;
    const float height = picture.getContentSize().height;
    for (const TableLine& line : *lines) {
        // Without a first field, `front()` and `begin() + 1` below would be invalid.
        if (line.empty()) continue;
        Lettering& lettering = letterings.emplace_back();
        std::istringstream(line.front()) >> lettering.em >> lettering.englishEm;
        // A share of 0.25 on a picture 80 high gives 20.
        lettering.em *= height;
        lettering.englishEm *= height;
        lettering.lines.assign(line.begin() + 1, line.end());
    }
    return letterings;
}

}  // namespace plumvale
