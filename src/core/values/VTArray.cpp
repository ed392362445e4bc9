/*
 * Changes and searches the list of retained objects. Additions of single objects pass through
 * insert, which refuses null, and the index checks here let callers pass an index such as -1
 * without looking first.
 */
#include "core/values/VTArray.h"

#include <algorithm>

#include "core/values/VTRandom.h"

namespace vantor2d {

VTArray::VTArray(std::initializer_list<Object*> elements)
    : objects(elements.begin(), std::ranges::find(elements, nullptr)) {}

// Taken by value, so an array can be appended to itself: the loop walks the copy while insert
// grows the original.
void VTArray::add(Objects elements) {
    for (Object* object : elements) add(object);
}

void VTArray::addObjectsFromArray(const VTArray* other) {
    if (other) add(other->objects);
}

void VTArray::insert(int index, Object* object) {
    // An index equal to the count is allowed and appends, which is how add works.
    if (object && index >= 0 && index <= count()) objects.emplace(objects.begin() + index, object);
}

void VTArray::replace(int index, Object* object) {
    if (object && hasIndex(index)) objects[index] = object;
}

void VTArray::removeAtIndex(int index) {
    if (hasIndex(index)) objects.erase(objects.begin() + index);
}

void VTArray::swap(int a, int b) {
    if (hasIndex(a) && hasIndex(b)) std::swap(objects[a], objects[b]);
}

void VTArray::reverse() {
    std::ranges::reverse(objects);
}

void VTArray::randomSwapObjects() {
    for (auto next = objects.begin(); next != objects.end(); ++next) {
        const auto picked = next + VTRandom::randomInt(static_cast<int>(objects.end() - next) - 1);
        // Moves the picked element to the front of the rest and shifts the ones between up by one.
        // With A, B, C and C picked first, the order becomes C, A, B, and the next draw is between
        // A and B.
        std::rotate(next, picked, picked + 1);
    }
}

int VTArray::getIndex(const Object* object) const {
    const auto found = std::find(begin(), end(), object);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

Object* VTArray::getRandomObject() const {
    return empty() ? nullptr : at(VTRandom::randomInt(count() - 1));
}

}  // namespace vantor2d
