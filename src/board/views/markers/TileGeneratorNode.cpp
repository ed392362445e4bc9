/*
 * Builds a small machine from layered sprites and turns its propeller on request. `init` assembles
 * it once and keeps only the propeller, which `runSpawnAction` needs later.
 */
#include "board/views/markers/TileGeneratorNode.h"

#include "board/views/TilePositionUtil.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kSpinTag = 111;

/// The more there are, the more they overlap.
Node* makeIconRow(const GeneratorTypes& types) {
    NodeList icons;
    for (GeneratorType type : types) {
        // A kind that does not exist drops a plain piece, and has no icon.
        if (type <= GeneratorType::None || type > GeneratorType::ChickKnight) continue;
        icons.emplace_back(SpriteExt::create(util::Format("TileGeneratorNode/element/{0}.png", toInt(type))));
    }
    // The spacing passed on is negative, so neighbours cover each other: by 0 for a single icon, 8
    // units for two and 15 for more.
    const float overlap = icons.size() == 1 ? 0 : icons.size() == 2 ? 8 : 15;
    return GridNode::createWithNodes(units(-overlap), std::move(icons));
}

}  // namespace

bool TileGeneratorNode::init(const GeneratorTypes& types) {
    if (types.empty()) return false;
    ResourceManager::loadTextureForKey("Element/TileGeneratorNode");
    setContentSize(tileArea());
    setCascadeOpacity(true);

    Node* back = place("TileGeneratorNode/generator_2.png", this, {kMid, -10}, anchor::kBottom);
    // The icons are children of the back plate, so the front plate, added after it at the same
    // spot, is drawn over them.
    place(makeIconRow(types), back, {kMid, 60});
    Node* front = place("TileGeneratorNode/generator_1.png", this, {kMid, -10}, anchor::kBottom);
    propeller_ = place("TileGeneratorNode/propeller.png", front, {kMid, 18});
    place("TileGeneratorNode/point.png", front, {kMid, 18});
    return true;
}

void TileGeneratorNode::runSpawnAction() {
    // A spawn during a turn is dropped, so turns neither overlap nor queue up. The tag is how the
    // running turn is found.
    if (propeller_->getActionByTag(kSpinTag)) return;
    propeller_->run(act::sineInOut(act::backOut(act::rotateBy(0.8f, 360))), kSpinTag);
}

}  // namespace plumvale
