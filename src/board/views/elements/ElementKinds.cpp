// Which view draws each kind of element, and in which layer.

#include "board/views/elements/ItemNode.h"
#include "board/views/obstacles/BigFishBoxNode.h"
#include "board/views/obstacles/PeachPlatterNode.h"

namespace plumvale {
namespace {

template <class Kind>
ElementNode* view(ElementData* data) {
    return buildElement<Kind>(data);
}

struct ElementKind {
    ElementType type;
    TileBoardZOrder layer;
    ElementNode* (*create)(ElementData*);
};

using Type = ElementType;
using Layer = TileBoardZOrder;

constexpr ElementKind kKinds[] = {
    {Type::Item, Layer::Element, view<ItemNode>},
    {Type::Drink, Layer::Element, nullptr},
    {Type::Paw, Layer::Paw, nullptr},
    {Type::Animal, Layer::Animal, nullptr},
    {Type::Chest, Layer::Element, nullptr},
    {Type::Windmill, Layer::Element, view<ItemNode>},
    {Type::Crate, Layer::Element, nullptr},
    {Type::Coconut, Layer::Element, nullptr},
    {Type::GrapeJam, Layer::GrapeJam, nullptr},
    {Type::PeachPlatter, Layer::PeachPlatter, view<PeachPlatterNode>},
    {Type::Cherry, Layer::Element, nullptr},
    {Type::ItemSpawner, Layer::ItemSpawner, nullptr},
    {Type::FireBalloon, Layer::FireBalloon, nullptr},
    {Type::MysteryBox, Layer::MysteryBox, nullptr},
    {Type::Bowknot, Layer::Bowknot, nullptr},
    {Type::Plane, Layer::Plane, nullptr},
    {Type::BubbleSpawner, Layer::BubbleSpawner, nullptr},
    {Type::Jar, Layer::Jar, nullptr},
    {Type::Vacuum, Layer::Vacuum, nullptr},
    {Type::DrinkSpawner, Layer::DrinkSpawner, nullptr},
    {Type::Bucket, Layer::Bucket, nullptr},
    {Type::FlowerBud, Layer::Flower, nullptr},
    {Type::Flower, Layer::Flower, nullptr},
    {Type::Pinata, Layer::Pinata, nullptr},
    {Type::Candy, Layer::Element, nullptr},
    {Type::Rabbit, Layer::Rabbit, nullptr},
    {Type::Firecracker, Layer::Firecracker, nullptr},
    {Type::Soda, Layer::Soda, nullptr},
    {Type::Watch, Layer::Element, nullptr},
    {Type::Spool, Layer::Element, nullptr},
    {Type::BoomBox, Layer::Element, nullptr},
    {Type::Hose, Layer::Hose, nullptr},
    {Type::CrackerBox, Layer::CrackerBox, nullptr},
    {Type::MagicOrb, Layer::MagicOrb, nullptr},
    {Type::Paint, Layer::Paint, nullptr},
    {Type::HoneyJar, Layer::HoneyJar, nullptr},
    {Type::ColoredBox, Layer::ColoredBox, nullptr},
    {Type::Birdhouse, Layer::Element, nullptr},
    {Type::Dice, Layer::Dice, nullptr},
    {Type::FireworkBox, Layer::FireworkBox, nullptr},
    {Type::Mirror, Layer::Mirror, nullptr},
    {Type::Popper, Layer::Popper, nullptr},
    {Type::Popcorn, Layer::Popcorn, nullptr},
    {Type::DoughnutPlatter, Layer::DoughnutPlatter, nullptr},
    {Type::Key, Layer::Key, nullptr},
    {Type::ChemicalShelf, Layer::ChemicalShelf, nullptr},
    {Type::ChemicalBeaker, Layer::ChemicalBeaker, nullptr},
    {Type::PlantSculpture, Layer::PlantSculpture, nullptr},
    {Type::BigFishBox, Layer::BigFishBox, view<BigFishBoxNode>},
    {Type::SmallFishBox, Layer::SmallFishBox, nullptr},
    {Type::ChickKnight, Layer::ChickKnight, nullptr},
};

const ElementKind* findKind(ElementType type) {
    const auto* kind = std::ranges::find(kKinds, type, &ElementKind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

ElementNode* ElementNode::createWithData(ElementData* data) {
    const ElementKind* kind = data ? findKind(data->getElementType()) : nullptr;
    return kind && kind->create ? kind->create(data) : nullptr;
}

TileBoardZOrder ElementNode::getElementZOrder() const {
    const ElementKind* kind = findKind(getElementType());
    return kind ? kind->layer : Layer::Element;
}

}  // namespace plumvale
