/*
 * Turns a save's text into a broken variant by random draws, so that a test can see how the game
 * takes it. The text is either cut or bit-flipped as raw bytes, or parsed, changed at a few values
 * and written out as JSON again. Each draw comes from the mutator's one generator, so the result
 * depends on the seed and on the order of the calls before it.
 */
#include "robust/Mutator.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>
#include <vector>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

using rapidjson::Value;

constexpr int kMostFlips = 8;
constexpr int kMostChanges = 3;

/// Every value in the tree, the root first.
void collect(Value& value, std::vector<Value*>& values) {
    // A container comes before what it holds: {"a":[1,2]} gives the object, the array, 1 and 2.
    // Keys are not listed.
    values.push_back(&value);
    if (value.IsObject()) {
        // By index: under C++20, comparing two of rapidjson's mutable member iterators is ambiguous.
        for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i) collect(value.MemberBegin()[i].value, values);
    } else if (value.IsArray()) {
        for (Value& element : value.GetArray()) collect(element, values);
    }
}

/// Removes one member or element of a container, if it has any.
void dropOne(Value& container, engine::Random& random) {
    // Numbers, strings and empty containers pass through unchanged, so a change may alter nothing.
    if (container.IsObject() && container.MemberCount() > 0) {
        container.EraseMember(container.MemberBegin() + random.index(container.MemberCount()));
    } else if (container.IsArray() && !container.Empty()) {
        container.Erase(container.Begin() + random.index(container.Size()));
    }
}

Value& setExtremeNumber(Value& value, engine::Random& random) {
    switch (random.index(8)) {
        case 0: return value.SetInt(std::numeric_limits<int>::max());
        case 1: return value.SetInt(std::numeric_limits<int>::min());
        case 2: return value.SetInt64(std::numeric_limits<std::int64_t>::max());
        case 3: return value.SetUint64(std::numeric_limits<std::uint64_t>::max());
        // Both doubles are extreme but finite, as rapidjson's writer refuses infinity and NaN by
        // default.
        case 4: return value.SetDouble(std::numeric_limits<double>::max());
        case 5: return value.SetDouble(-1e300);
        case 6: return value.SetInt(-1);
        default: return value.SetInt(0);
    }
}

Value& setOtherKind(Value& value, rapidjson::Document::AllocatorType& allocator, engine::Random& random) {
    switch (random.index(6)) {
        case 0: return value.SetString("x", allocator);
        case 1: return value.SetString("", allocator);
        case 2: return value.SetBool(random.index(2) == 0);
        case 3: return value.SetNull();
        case 4: return value.SetArray();
        default: return value.SetObject();
    }
}

}  // namespace

std::string Mutator::damaged(std::string bytes) {
    if (bytes.empty()) return bytes;
    // The length drawn is below the size, so a cut loses at least one byte and may leave none.
    if (random_.index(2) == 0) return bytes.substr(0, random_.index(bytes.size()));
    // Flips may fall on the same bit, and a second one there undoes the first.
    for (int flips = random_.intBetween(1, kMostFlips); flips > 0; --flips)
        bytes[random_.index(bytes.size())] ^= static_cast<char>(1 << random_.index(8));
    return bytes;
}

std::string Mutator::reshaped(const std::string& json) {
    rapidjson::Document document;
    if (document.Parse(json.c_str(), json.size()).HasParseError()) return json;
    for (int changes = random_.intBetween(1, kMostChanges); changes > 0; --changes) {
        // Listed afresh for each change, since the one before may have erased or moved values that
        // the old pointers name.
        std::vector<Value*> values;
        collect(document, values);
        // The root can be drawn too, which may leave a bare number or string as the whole
        // document.
        Value& chosen = *values[random_.index(values.size())];
        switch (random_.index(3)) {
            case 0: dropOne(chosen, random_); break;
            case 1: setOtherKind(chosen, document.GetAllocator(), random_); break;
            default: setExtremeNumber(chosen, random_); break;
        }
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    // The writer escapes a NUL inside a string, so the text does not end early here.
    return text.GetString();
}

std::string Mutator::anyway(const std::string& json) {
    return random_.index(3) == 0 ? damaged(json) : reshaped(json);
}

void mutateSave(const std::string& path, Mutator& mutator) {
    // The deciphered text is what changes, so the damage reaches the reader of the JSON rather
    // than the cipher.
    const std::string mutated = mutator.anyway(VTKeyedArchiver::unarchiveStringWithFile(path, kGameEncryptKey));
    // An archive of nothing cannot be written, but an empty file can.
    if (!VTKeyedArchiver::archiveStringToFile(mutated, path, kGameEncryptKey))
        std::ignore = engine::Files::write(path, "");
}

}  // namespace plumvale
