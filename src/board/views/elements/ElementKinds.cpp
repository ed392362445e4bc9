// Which view draws each kind of element, and in which layer.

#include "board/views/elements/ItemNode.h"
#include "board/views/obstacles/AnimalNode.h"
#include "board/views/obstacles/BigFishBoxNode.h"
#include "board/views/obstacles/BowknotNode.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "board/views/obstacles/DiceNode.h"
#include "board/views/obstacles/DoughnutPlatterNode.h"
#include "board/views/obstacles/FireBalloonNode.h"
#include "board/views/obstacles/GardenKinds.h"
#include "board/views/obstacles/GrapeJamNode.h"
#include "board/views/obstacles/HoseNode.h"
#include "board/views/obstacles/IconKinds.h"
#include "board/views/obstacles/JarNode.h"
#include "board/views/obstacles/PeachPlatterNode.h"
#include "board/views/obstacles/PlaneNode.h"
#include "board/views/obstacles/SodaNode.h"
#include "board/views/obstacles/SpawnerKinds.h"
#include "board/views/obstacles/StagedKinds.h"

namespace plumvale {
namespace {

// Gives the builder of every kind the same signature, so that the table can hold them as plain
// function pointers. Each view's header must be included above, since its class is built here.
template <class Kind>
ElementNode* view(ElementData* data) {
    return buildElement<Kind>(data);
}

// One row of the table: what the record calls itself, the layer its view belongs in, and the
// function that makes the view.
struct ElementKind {
    ElementType type;
    TileBoardZOrder layer;
    ElementNode* (*create)(ElementData*);
};

using Type = ElementType;
using Layer = TileBoardZOrder;

// A new element type needs a row here, or it gets no view. Rows are found by type, so their order
// has no meaning as long as no type appears twice; the first match would win. Types may share a
// view, as Item and Windmill share ItemNode, and Coconut and Cherry share BarrierNode. Layer and
// view are chosen separately: Drink has its own view but lies in the common Element layer.
constexpr ElementKind kKinds[] = {
    {Type::Item, Layer::Element, view<ItemNode>},
    {Type::Drink, Layer::Element, view<DrinkNode>},
    {Type::Paw, Layer::Paw, view<PawNode>},
    {Type::Animal, Layer::Animal, view<AnimalNode>},
    {Type::Chest, Layer::Element, view<ChestNode>},
    {Type::Windmill, Layer::Element, view<ItemNode>},
    {Type::Crate, Layer::Element, view<CrateNode>},
    {Type::Coconut, Layer::Element, view<BarrierNode>},
    {Type::GrapeJam, Layer::GrapeJam, view<GrapeJamNode>},
    {Type::PeachPlatter, Layer::PeachPlatter, view<PeachPlatterNode>},
    {Type::Cherry, Layer::Element, view<BarrierNode>},
    {Type::ItemSpawner, Layer::ItemSpawner, view<ItemSpawnNode>},
    {Type::FireBalloon, Layer::FireBalloon, view<FireBalloonNode>},
    {Type::MysteryBox, Layer::MysteryBox, view<MysteryBoxNode>},
    {Type::Bowknot, Layer::Bowknot, view<BowknotNode>},
    {Type::Plane, Layer::Plane, view<PlaneNode>},
    {Type::BubbleSpawner, Layer::BubbleSpawner, view<BubbleSpawnNode>},
    {Type::Jar, Layer::Jar, view<JarNode>},
    {Type::Vacuum, Layer::Vacuum, view<VacuumNode>},
    {Type::DrinkSpawner, Layer::DrinkSpawner, view<DrinkSpawnNode>},
    {Type::Bucket, Layer::Bucket, view<BucketNode>},
    {Type::FlowerBud, Layer::Flower, view<FlowerNode>},
    {Type::Flower, Layer::Flower, view<FlowerNode>},
    {Type::Pinata, Layer::Pinata, view<PinataNode>},
    {Type::Candy, Layer::Element, view<CandyNode>},
    {Type::Rabbit, Layer::Rabbit, view<RabbitNode>},
    {Type::Firecracker, Layer::Firecracker, view<FirecrackerNode>},
    {Type::Soda, Layer::Soda, view<SodaNode>},
    {Type::Watch, Layer::Element, view<WatchNode>},
    {Type::Spool, Layer::Element, view<SpoolNode>},
    {Type::BoomBox, Layer::Element, view<BoomBoxNode>},
    {Type::Hose, Layer::Hose, view<HoseNode>},
    {Type::CrackerBox, Layer::CrackerBox, view<CrackerBoxNode>},
    {Type::MagicOrb, Layer::MagicOrb, view<MagicOrbNode>},
    {Type::Paint, Layer::Paint, view<PaintNode>},
    {Type::HoneyJar, Layer::HoneyJar, view<HoneyJarNode>},
    {Type::ColoredBox, Layer::ColoredBox, view<ColoredBoxNode>},
    {Type::Birdhouse, Layer::Element, view<BirdhouseNode>},
    {Type::Dice, Layer::Dice, view<DiceNode>},
    {Type::FireworkBox, Layer::FireworkBox, view<FireworkBoxNode>},
    {Type::Mirror, Layer::Mirror, view<MirrorNode>},
    {Type::Popper, Layer::Popper, view<PopperNode>},
    {Type::Popcorn, Layer::Popcorn, view<PopcornNode>},
    {Type::DoughnutPlatter, Layer::DoughnutPlatter, view<DoughnutPlatterNode>},
    {Type::Key, Layer::Key, view<KeyNode>},
    {Type::ChemicalShelf, Layer::ChemicalShelf, view<ChemicalShelfNode>},
    {Type::ChemicalBeaker, Layer::ChemicalBeaker, view<ChemicalBeakerNode>},
    {Type::PlantSculpture, Layer::PlantSculpture, view<PlantSculptureNode>},
    {Type::BigFishBox, Layer::BigFishBox, view<BigFishBoxNode>},
    {Type::SmallFishBox, Layer::SmallFishBox, view<SmallFishBoxNode>},
    {Type::ChickKnight, Layer::ChickKnight, view<ChickKnightNode>},
};

// Searches the rows one by one and answers null for a type without one, so callers must check. The
// row lives as long as the program, so the pointer may be kept.
const ElementKind* findKind(ElementType type) {
    const auto* kind = std::ranges::find(kKinds, type, &ElementKind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

// Answers null both for a null record and for a type without a row. The portal jump also comes
// through here for its copy, and goes on without one when it gets null. For a Windmill record the
// row found leads to view<ItemNode>, which builds an ItemNode on that record.
ElementNode* ElementNode::createWithData(ElementData* data) {
    const ElementKind* kind = data ? findKind(data->getElementType()) : nullptr;
    return kind ? kind->create(data) : nullptr;
}

// Looks the layer up by the element's type at each call rather than storing it. A type without a
// row falls back to the common Element layer, so unlike createWithData this has an answer for
// every type.
TileBoardZOrder ElementNode::getElementZOrder() const {
    const ElementKind* kind = findKind(getElementType());
    return kind ? kind->layer : Layer::Element;
}

}  // namespace plumvale
