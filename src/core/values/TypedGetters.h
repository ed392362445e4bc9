/*
 * Gives a container typed reads on top of its own at method. The container passes itself as the
 * first template argument, so find can cast this to it and call at without a virtual call. Each
 * getter then hands the object found to unbox, where the type of the fallback decides which class
 * or number is wanted. The static twins go through findIn, which turns a null container into a
 * null object and so into the fallback.
 */
#pragma once

#include "core/values/Boxing.h"

namespace vantor2d {

// Declared only, because the array's header includes this one. The getters here need no more than
// pointers to it.
class VTArray;

/// Unlike a plain pointer parameter, this never takes the index 0 for a null container.
template <class T, class Pointee>
concept PointerTo = std::convertible_to<const T&, const Pointee*>;

/// The typed getters that arrays and dictionaries share. An absent entry, or one of another class, gives the fallback.
/// Number getters also read a text ("12ab" is 12, "ab" is 0); the others convert nothing.
/// Each has a static twin that takes the container first and accepts null.
template <class Container, class Key, class Dictionary>
class TypedGetters {
public:
    /// The entry if it is an object of class T, else null.
    template <class T>
    T* get(Key key) const {
        // An object under the key that is of another class gives null, just as a missing one does.
        return dynamic_cast<T*>(find(key));
    }

    int tryToGetIntValue(Key key, int fallback = 0) const { return unbox(find(key), fallback); }
    unsigned tryToGetUIntValue(Key key, unsigned fallback = 0) const { return unbox(find(key), fallback); }
    std::int64_t tryToGetInt64Value(Key key, std::int64_t fallback = 0) const { return unbox(find(key), fallback); }
    std::uint64_t tryToGetUInt64Value(Key key, std::uint64_t fallback = 0) const { return unbox(find(key), fallback); }
    float tryToGetFloatValue(Key key, float fallback = 0) const { return unbox(find(key), fallback); }
    double tryToGetDoubleValue(Key key, double fallback = 0) const { return unbox(find(key), fallback); }
    bool tryToGetBoolValue(Key key, bool fallback = false) const { return unbox(find(key), fallback); }
    // A stored number is not turned into text: an entry that holds the number 12 gives the
    // fallback, not "12".
    std::string tryToGetText(Key key, std::string fallback = {}) const { return unbox(find(key), fallback); }
    VTString* tryToGetStringValue(Key key, VTString* fallback = nullptr) const { return unbox(find(key), fallback); }
    Dictionary* tryToGetDictionaryValue(Key key, Dictionary* fallback = nullptr) const {
        // Only the container's own Dictionary class matches. An array names VTDictionary, so a
        // VTDictionaryInt among its elements gives the fallback.
        return unbox(find(key), fallback);
    }
    VTArray* tryToGetArrayValue(Key key, VTArray* fallback = nullptr) const { return unbox(find(key), fallback); }
    // A bool in third place would otherwise leave no room for a fallback, so this form uses null.
    VTNumber* tryToGetNumberValue(Key key, bool fromString) const {
        return tryToGetNumberValue(key, nullptr, fromString);
    }
    VTNumber* tryToGetNumberValue(Key key, VTNumber* fallback, bool fromString) const {
        // A text takes part only when fromString is set. The result is then a number created from
        // the text, not the entry in the container, so changing it leaves the entry as it was.
        // Without the flag a text counts as another class and gives the fallback.
        const VTString* text = fromString ? get<VTString>(key) : nullptr;
        return text ? VTNumber::create(text->getString()) : unbox(find(key), fallback);
    }

    static int tryToGetIntValue(const PointerTo<Container> auto& from, Key key, int fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    // On an array, tryToGetUIntValue(0, 5) can only mean index 0 with fallback 5, since an int
    // does not satisfy PointerTo. Passing nullptr does satisfy it and gives the fallback.
    static unsigned tryToGetUIntValue(const PointerTo<Container> auto& from, Key key, unsigned fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    static std::int64_t tryToGetInt64Value(const PointerTo<Container> auto& from, Key key, std::int64_t fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    static std::uint64_t tryToGetUInt64Value(const PointerTo<Container> auto& from, Key key,
                                             std::uint64_t fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    static float tryToGetFloatValue(const PointerTo<Container> auto& from, Key key, float fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    static double tryToGetDoubleValue(const PointerTo<Container> auto& from, Key key, double fallback = 0) {
        return unbox(findIn(from, key), fallback);
    }
    static bool tryToGetBoolValue(const PointerTo<Container> auto& from, Key key, bool fallback = false) {
        return unbox(findIn(from, key), fallback);
    }
    static std::string tryToGetText(const PointerTo<Container> auto& from, Key key, std::string fallback = {}) {
        return unbox(findIn(from, key), fallback);
    }
    static VTString* tryToGetStringValue(const PointerTo<Container> auto& from, Key key, VTString* fallback = nullptr) {
        return unbox(findIn(from, key), fallback);
    }
    static Dictionary* tryToGetDictionaryValue(const PointerTo<Container> auto& from, Key key,
                                               Dictionary* fallback = nullptr) {
        return unbox(findIn(from, key), fallback);
    }
    static VTArray* tryToGetArrayValue(const PointerTo<Container> auto& from, Key key, VTArray* fallback = nullptr) {
        return unbox(findIn(from, key), fallback);
    }
    static VTNumber* tryToGetNumberValue(const PointerTo<Container> auto& from, Key key, bool fromString) {
        return tryToGetNumberValue(from, key, nullptr, fromString);
    }
    // No member overload takes four arguments, so a plain pointer cannot be confused with a key
    // here.
    static VTNumber* tryToGetNumberValue(const Container* from, Key key, VTNumber* fallback, bool fromString) {
        return from ? from->tryToGetNumberValue(key, fallback, fromString) : fallback;
    }

private:
    // The cast holds only while Container derives from this very instantiation. Its at must return
    // null for an absent key instead of failing.
    Object* find(Key key) const { return static_cast<const Container*>(this)->at(key); }
    static Object* findIn(const Container* from, Key key) { return from ? from->at(key) : nullptr; }
};

}  // namespace vantor2d
