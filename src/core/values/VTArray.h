#pragma once

#include <vector>

#include "core/values/TypedGetters.h"
#include "core/values/ValueKind.h"

namespace vantor2d {

class VTDictionary;

/// An ordered list that keeps its objects alive. It never holds null, and an index out of range is harmless: reading
/// gives null and changing does nothing.
class VTArray final : public Object, public TypedGetters<VTArray, int, VTDictionary> {
public:
    using Objects = std::vector<Retained<Object>>;

    VTArray() = default;
    explicit VTArray(int capacity) { objects.reserve(capacity); }
    explicit VTArray(const Objects& elements) { add(elements); }
    explicit VTArray(const VTArray* other) { addObjectsFromArray(other); }
    /// The listed objects, up to the first null.
    explicit VTArray(std::initializer_list<Object*> elements);

    static VTArray* create() { return make<VTArray>(); }
    static VTArray* create(int capacity) { return make<VTArray>(capacity); }
    static VTArray* create(const Objects& elements) { return make<VTArray>(elements); }
    static VTArray* create(const VTArray* other) { return make<VTArray>(other); }
    static VTArray* create(Object* first, Object* second, auto... rest) {
        return make<VTArray>(std::initializer_list<Object*>{first, second, rest...});
    }
    /// From any range of numbers, enumerators, texts or objects.
    static VTArray* createWithValues(const auto& range) {
        VTArray* array = create();
        for (const auto& value : range) array->addValue(value);
        return array;
    }

    int count() const { return static_cast<int>(objects.size()); }
    int size() const { return count(); }
    bool empty() const { return objects.empty(); }

    void add(Object* object) { insert(count(), object); }
    void add(Objects elements);
    /// Boxes a number, an enumerator or a text and appends it.
    void addValue(const auto& value) { add(box(value)); }
    void addObjectsFromArray(const VTArray* other);
    void insert(int index, Object* object);
    void replace(int index, Object* object);
    /// Removes the first occurrence only.
    void remove(const Object* object) { removeAtIndex(getIndex(object)); }
    void removeAtIndex(int index);
    void removeLast() { removeAtIndex(count() - 1); }
    void clear() { objects.clear(); }

    void swap(int a, int b);
    void reverse();
    /// Shuffles, at the cost of one draw less than there are elements.
    void randomSwapObjects();

    Object* objectAtIndex(int index) const { return hasIndex(index) ? objects[index].get() : nullptr; }
    Object* at(int index) const { return objectAtIndex(index); }
    Object* operator[](int index) const { return objectAtIndex(index); }
    /// -1 when the object is absent.
    int getIndex(const Object* object) const;
    bool contains(const Object* object) const { return getIndex(object) >= 0; }
    Object* getRandomObject() const;

    Objects::const_iterator begin() const { return objects.begin(); }
    Objects::const_iterator end() const { return objects.end(); }

    /// The elements of class T, in order: `for (VTDictionary* row : rows->each<VTDictionary>())`.
    template <class T>
    std::vector<T*> each() const {
        std::vector<T*> found;
        for (Object* object : objects) {
            if (auto* element = dynamic_cast<T*>(object)) found.push_back(element);
        }
        return found;
    }

    /// The elements that are numbers of the kind given, in order: `ValueKind::Number` leaves out the booleans, which
    /// `each<VTNumber>` gives too, and `ValueKind::Boolean` takes only them.
    std::vector<VTNumber*> eachNumber(ValueKind kind = ValueKind::Number) const {
        std::vector<VTNumber*> found;
        for (Object* object : objects) {
            if (valueKindOf(object) == kind) found.push_back(static_cast<VTNumber*>(object));
        }
        return found;
    }
    /// The numbers that an int holds as they stand, as counts, ids and enumerators are saved: a fraction, or a number
    /// beyond an int's range, is none that the game wrote there.
    std::vector<VTNumber*> eachInt() const {
        std::vector<VTNumber*> found = eachNumber();
        std::erase_if(found, [](const VTNumber* number) { return !number->isInt(); });
        return found;
    }

    /// Every element as a number or a `std::string`, read as the typed getters read it.
    template <class T>
    std::vector<T> values() const {
        std::vector<T> read;
        for (Object* object : objects) read.push_back(unbox<T>(object));
        return read;
    }

    Objects objects;

private:
    bool hasIndex(int index) const { return index >= 0 && index < count(); }
};

}  // namespace vantor2d
