#include "host/player/PictureSizes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace player {
namespace {

/// The folders of the picture sets, a set's own and those that the sets share.
constexpr std::string_view kSetFolders[] = {"480P/", "720P/", "1080P/", "1620P/", "480P-R/", "720P-R/"};
/// Apart by more than this, in points or as a share of the larger size, a picture stands at another size.
constexpr float kRoundingPoints = 1;
constexpr float kRoundingShare = 0.02f;

std::string nameInEverySet(std::string name) {
    for (const std::string_view folder : kSetFolders) {
        if (const std::size_t at = name.find(folder); at != std::string::npos && (at == 0 || name[at - 1] == '/'))
            return name.substr(at + folder.size());
    }
    return name;
}

bool apart(float one, float other) {
    const float gap = std::abs(one - other);
    return gap > kRoundingPoints && gap > kRoundingShare * std::max(one, other);
}

using SizesByName = std::map<std::string, std::vector<Size>>;

SizesByName byName(const std::vector<ShownPicture>& pictures) {
    SizesByName sizes;
    for (const ShownPicture& picture : pictures) sizes[picture.name].push_back(picture.points);
    for (auto& [name, each] : sizes) {
        std::ranges::sort(each, [](Size a, Size b) { return a.width * a.height < b.width * b.height; });
    }
    return sizes;
}

std::string listed(const std::vector<Size>& sizes) {
    std::ostringstream out;
    for (const Size size : sizes)
        out << (out.tellp() > 0 ? ", " : "") << std::lround(size.width) << "x" << std::lround(size.height);
    return out.str();
}

}  // namespace

std::vector<ShownPicture> shownPictures() {
    std::vector<ShownPicture> shown;
    for (Node* node : visibleNodes()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || sprite->caption().empty()) continue;
        // Along its own sides, so that a picture turned by another angle, as on a wheel that stopped elsewhere, is the
        // same size.
        const Transform world = sprite->toWorldTransform();
        const Size size = sprite->getContentSize();
        shown.push_back({nameInEverySet(sprite->caption()),
                         {world.xAxis.length() * size.width, world.yAxis.length() * size.height}});
    }
    return shown;
}

std::string picturesSizedApart(const std::vector<ShownPicture>& one, const std::vector<ShownPicture>& other) {
    const SizesByName others = byName(other);
    std::string lines;
    for (const auto& [name, sizes] : byName(one)) {
        const auto found = others.find(name);
        if (found == others.end()) continue;
        const std::vector<Size>& otherSizes = found->second;
        bool same = sizes.size() == otherSizes.size();
        for (std::size_t i = 0; same && i < sizes.size(); ++i) {
            same = !apart(sizes[i].width, otherSizes[i].width) && !apart(sizes[i].height, otherSizes[i].height);
        }
        if (!same) lines += name + ": " + listed(sizes) + " against " + listed(otherSizes) + "\n";
    }
    return lines;
}

}  // namespace player
