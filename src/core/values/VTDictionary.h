#pragma once

#include <map>

#include "core/values/VTArray.h"
#include "core/values/VTRandom.h"

namespace vantor2d {

/// A map that keeps its objects alive and never holds null. It is walked in the order of its keys, so a run can be
/// repeated. Keys are stored as `StoredKey` and passed as `Key`.
template <class Self, class StoredKey, class Key>
class KeyedObjects : public Object, public TypedGetters<Self, Key, Self> {
public:
    using Entries = std::map<StoredKey, Retained<Object>, std::less<>>;

    KeyedObjects() = default;
    explicit KeyedObjects(const Entries& other) { set(other); }
    explicit KeyedObjects(const Self* other) { set(other); }

    static Self* create() { return make<Self>(); }
    static Self* create(const Entries& other) { return make<Self>(other); }
    static Self* create(const Self* other) { return make<Self>(other); }

    int count() const { return static_cast<int>(entries.size()); }
    int size() const { return count(); }
    bool empty() const { return entries.empty(); }

    /// A null object is ignored, and what was under the key stays.
    void setObjectForKey(Object* object, Key key) {
        if (object) entries.insert_or_assign(StoredKey(key), object);
    }
    void set(Object* object, Key key) { setObjectForKey(object, key); }
    void insert(Object* object, Key key) { setObjectForKey(object, key); }
    /// Boxes a number, an enumerator or a text and stores it.
    void setValueForKey(const auto& value, Key key) { setObjectForKey(box(value), key); }

    /// Merges: the other's objects replace those under the same keys.
    void set(const Entries& other) {
        for (const auto& [key, object] : other) setObjectForKey(object, key);
    }
    void set(const Self* other) {
        if (other) set(other->entries);
    }

    void removeObjectForKey(Key key) {
        if (const auto entry = entries.find(key); entry != entries.end()) entries.extract(entry);
    }
    void remove(Key key) { removeObjectForKey(key); }
    void removeAllObjects() { entries.clear(); }
    void clear() { removeAllObjects(); }

    Object* objectForKey(Key key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : entry->second.get();
    }
    Object* at(Key key) const { return objectForKey(key); }
    Object* operator[](Key key) const { return objectForKey(key); }
    bool contains(Key key) const { return entries.contains(key); }
    Object* getRandomObject() const {
        return empty() ? nullptr : std::next(begin(), VTRandom::randomInt(count() - 1))->second.get();
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    /// The entries of class T, in key order: `for (const auto& [id, row] : table->each<VTDictionary>())`.
    template <class T>
    std::vector<std::pair<StoredKey, T*>> each() const {
        std::vector<std::pair<StoredKey, T*>> found;
        for (const auto& [key, object] : entries) {
            if (auto* entry = dynamic_cast<T*>(object.get())) found.emplace_back(key, entry);
        }
        return found;
    }

    /// The entries that are numbers of the kind given, in key order, as `VTArray::eachNumber` gives them.
    std::vector<std::pair<StoredKey, VTNumber*>> eachNumber(ValueKind kind = ValueKind::Number) const {
        std::vector<std::pair<StoredKey, VTNumber*>> found;
        for (const auto& [key, object] : entries) {
            if (valueKindOf(object.get()) == kind) found.emplace_back(key, static_cast<VTNumber*>(object.get()));
        }
        return found;
    }
    /// The same for the numbers that an int holds, as `VTArray::eachInt` gives them.
    std::vector<std::pair<StoredKey, VTNumber*>> eachInt() const {
        std::vector<std::pair<StoredKey, VTNumber*>> found = eachNumber();
        std::erase_if(found, [](const auto& entry) { return !entry.second->isInt(); });
        return found;
    }

    Entries entries;
};

/// Objects by text: what JSON objects, property lists and saved records are read into.
class VTDictionary final : public KeyedObjects<VTDictionary, std::string, std::string_view> {
public:
    using KeyedObjects::KeyedObjects;
};

/// Objects by number. It cannot be saved, and its dictionary getter finds only a `VTDictionaryInt`.
class VTDictionaryInt : public KeyedObjects<VTDictionaryInt, int, int> {
public:
    using KeyedObjects::KeyedObjects;
};

}  // namespace vantor2d
