/*
 * Checks the containers' treatment of null, bad indices and missing values, how long they keep
 * their objects alive, and how values are converted on reading. Random results are made repeatable
 * by seeding the shared generator. Draining the release pool removes the temporary hold on new
 * objects, after which only the containers keep them alive.
 */
#include <gtest/gtest.h>

#include "core/values/VTDictionary.h"
#include "core/values/VTGeometry.h"
#include "engine/system/Random.h"

namespace vantor2d {
namespace {

TEST(VTArray, IgnoresNullAndIndicesOutOfRange) {
    Object* one = box(1);
    // The null ends the argument list, so the 9 after it is never added and the array starts as 1,
    // 2.
    VTArray* array = VTArray::create(one, box(2), nullptr, box(9));
    array->add(nullptr);
    array->insert(3, box(9));
    array->insert(-1, box(9));
    array->replace(2, box(9));
    array->swap(0, 2);
    array->removeAtIndex(2);
    // Removal goes by identity: this is a new object with an equal value, so the 1 in the array
    // stays.
    array->remove(box(1));
    EXPECT_EQ(array->values<int>(), (std::vector{1, 2}));
    EXPECT_EQ(array->at(-1), nullptr);
    EXPECT_EQ(array->at(2), nullptr);

    // Appending the array to itself gives 1, 2, 1, 2 and must stop there. Removing one then takes
    // only its first occurrence, though the same object is in the array twice.
    array->addObjectsFromArray(array);
    array->remove(one);
    EXPECT_EQ(array->values<int>(), (std::vector{2, 1, 2}));
}

TEST(VTArray, ShuffleDrawsEachNextElementFromThoseLeft) {
    std::vector left{0, 1, 2, 3, 4, 5, 6, 7};
    VTArray* array = VTArray::createWithValues(left);
    Random::shared().seed(7);
    array->randomSwapObjects();

    // A second generator with the same seed repeats the draws. Each picks an index among the
    // elements left, and the comparison at the end shows that the shuffle used exactly as many
    // draws.
    Random twin(7);
    for (int element : array->values<int>()) {
        const auto picked = left.begin() + twin.index(left.size());
        EXPECT_EQ(element, *picked);
        left.erase(picked);
    }
    EXPECT_EQ(Random::shared().next(), twin.next());
}

TEST(VTRandom, IncludesBothBounds) {
    Random::shared().seed(1);
    std::set<int> upTo, around;
    for (int draw = 0; draw < 200; ++draw) {
        upTo.insert(VTRandom::randomInt(3));
        // The second argument is the distance to either side, and its sign does not matter: 10 and
        // -1 give 9 to 11.
        around.insert(VTRandom::randomIntRange(10, -1));
    }
    EXPECT_EQ(upTo, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(around, (std::set{9, 10, 11}));
}

TEST(Containers, KeepAnObjectExactlyAsLongAsTheyHoldIt) {
    VTArray array;
    VTDictionary dictionary;
    const Weak<Object> object = box("kept");
    array.add(object);
    dictionary.set(object, "key");
    ReleasePool::drain();

    array.replace(0, object);
    array.clear();
    // The dictionary is now the only owner. If it released the old object before keeping the new
    // one, storing the same object again would destroy it.
    dictionary.set(object, "key");
    // Setting null does not remove the entry.
    dictionary.set(nullptr, "key");
    EXPECT_EQ(dictionary.tryToGetText("key"), "kept");

    dictionary.setValueForKey(1, "key");
    EXPECT_EQ(object, nullptr);
}

TEST(GeometryValues, ReadAPointFromTextAndTravelInContainers) {
    // A missing or unreadable part counts as 0, and anything after the second number is ignored.
    const std::pair<const char*, Vec2> texts[] = {{"3,4", {3, 4}}, {"3", {3, 0}}, {",4", {0, 4}},
                                                  {"a,b", {0, 0}}, {"", {0, 0}},  {"1,2,3", {1, 2}}};
    for (const auto& [text, point] : texts) EXPECT_EQ(VTVec2::create(text)->getPoint(), point) << text;

    VTRect* rect = VTRect::create({});
    rect->setRect(1, 2, 3, 4);
    EXPECT_EQ(rect->getRect(), Rect(Vec2(1, 2), Size(3, 4)));

    VTDictionary shapes;
    shapes.set(VTVec3::create(1, 2, 3), "point");
    shapes.set(VTSize::create(5, 6), "size");
    ReleasePool::drain();
    EXPECT_EQ(shapes.get<VTVec3>("point")->getPoint3D(), (Vec3{1, 2, 3}));
    EXPECT_EQ(shapes.get<VTSize>("size")->getSize(), Size(5, 6));
    EXPECT_EQ(shapes.get<VTVec2>("size"), nullptr);
}

TEST(VTDictionary, GettersReadNumbersAndTextsAndOtherwiseFallBack) {
    VTDictionary values;
    values.setValueForKey(std::uint64_t{1} << 40, "big");
    values.setValueForKey("2.5 moves", "text");
    // The word is understood as a truth value, so even the integer getter gives 0 and not its
    // fallback.
    values.setValueForKey("False", "word");
    values.set(VTArray::create(), "list");

    EXPECT_EQ(values.tryToGetUInt64Value("big"), std::uint64_t{1} << 40);
    EXPECT_EQ(values.tryToGetFloatValue("text"), 2.5f);
    EXPECT_EQ(values.tryToGetIntValue("word", 3), 0);
    EXPECT_FALSE(values.tryToGetBoolValue("word", true));
    EXPECT_EQ(values.tryToGetIntValue("list", 3), 3);
    EXPECT_EQ(values.tryToGetIntValue("absent", 3), 3);
    EXPECT_EQ(VTDictionary::tryToGetIntValue(nullptr, "big", 3), 3);

    EXPECT_EQ(values.tryToGetStringValue("big"), nullptr);
    EXPECT_EQ(values.tryToGetDictionaryValue("list"), nullptr);
    // The flag decides whether text may be turned into a number; without it only real numbers are
    // returned.
    EXPECT_EQ(values.tryToGetNumberValue("text", false), nullptr);
    EXPECT_EQ(VTDictionary::tryToGetNumberValue(&values, "text", true)->doubleValue(), 2.5);
}

TEST(VTDictionary, MergesAndWalksInKeyOrder) {
    VTDictionaryInt mine, theirs;
    for (int key : {30, 4}) mine.setValueForKey("mine", key);
    for (int key : {4, -1}) theirs.setValueForKey("theirs", key);
    // On a shared key the incoming value wins, so 4 changes to "theirs". The walk is in numeric
    // order, with -1 first and 4 before 30, which text keys would reverse.
    mine.set(&theirs);

    std::string walk;
    for (const auto& [key, text] : mine.each<VTString>()) walk += std::to_string(key) + text->getString() + " ";
    EXPECT_EQ(walk, "-1theirs 4theirs 30mine ");
}

}  // namespace
}  // namespace vantor2d
