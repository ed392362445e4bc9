/*
 * Turns records into nested dictionaries and arrays and back, and judges afterwards whether a
 * loaded record has lost something. Saving wraps each record's values in a marked dictionary;
 * loading makes a coder of each marked dictionary, innermost first, with its path and the report.
 * While a record reads itself, its coder notes damage and remembers which keys were asked for,
 * whether any answered and which containers were met. The checks for loss work from these traces,
 * so they belong after the reading.
 */
#include "core/archive/VTCoder.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/Log.h"

namespace vantor2d {
namespace {

// A record is saved as {"VTCK": "VTC", "VTVK": {its values}}.
constexpr std::string_view kMarkKey = "VTCK";
constexpr std::string_view kMark = "VTC";
constexpr std::string_view kValuesKey = "VTVK";

// Null stays null, so a missing array does not turn into an empty one. The source is left as it
// is.
VTArray* mapArray(const VTArray* array, auto transform) {
    if (!array) return nullptr;
    VTArray* copy = VTArray::create(array->count());
    for (Object* object : *array) copy->add(transform(object));
    return copy;
}

VTDictionary* mapDictionary(const VTDictionary* dictionary, auto transform) {
    if (!dictionary) return nullptr;
    VTDictionary* copy = VTDictionary::create();
    for (const auto& [key, object] : *dictionary) copy->set(transform(object), key);
    return copy;
}

/// Null, with a log line, for an object that cannot be saved.
Object* encodeElement(Object* object, const char* container) {
    switch (valueKindOf(object)) {
        case ValueKind::Number:
        case ValueKind::Boolean:
        // Plain values are returned as the same object, not as a copy.
        case ValueKind::Text: return object;
        case ValueKind::Array: return VTCoder::getEncodeArray(static_cast<const VTArray*>(object));
        case ValueKind::Dictionary: return VTCoder::getEncodeDictionary(static_cast<const VTDictionary*>(object));
        default: break;
    }
    // A record has no value kind of its own and is told by its VTCoding base.
    if (auto* record = dynamic_cast<VTCoding*>(object)) return VTCoder::getEncodeObjectDictionary(record);
    Log::error(formatText("VTCoder unsupport object found in %s!", container));
    return nullptr;
}

Object* decodeElement(Object* object, VTDecodeReport* report, const std::string& path) {
    if (const auto* array = dynamic_cast<VTArray*>(object)) return VTCoder::getDecodeArray(array, report, path);
    if (const auto* dictionary = dynamic_cast<VTDictionary*>(object)) {
        // The mark is tried first. A dictionary without it, or with the mark but no values, is
        // decoded as a plain one.
        if (VTCoder* record = VTCoder::decodeDictionaryToObject(dictionary, report, path)) return record;
        return VTCoder::getDecodeDictionary(dictionary, report, path);
    }
    return object;
}

std::string keyPath(const std::string& path, std::string_view key) {
    // Path "a" with key b gives "a"."b"; an empty path gives just the quoted key.
    return (path.empty() ? "\"" : path + ".\"") + std::string(key) + "\"";
}

std::string elementPath(const std::string& path, int index) {
    return path + "[" + std::to_string(index) + "]";
}

/// As the log names what a key holds, or should.
std::string nameOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Number: return "a number";
        case ValueKind::Boolean: return "a boolean";
        case ValueKind::Text: return "a text";
        case ValueKind::Dictionary: return "an object";
        case ValueKind::Array: return "an array";
        case ValueKind::Null: return "null";
        case ValueKind::Other: break;
    }
    return "a record";
}

std::string holdsInstead(const Object* value, ValueKind wanted) {
    return "holds " + nameOf(valueKindOf(value)) + ", not " + nameOf(wanted);
}

/// Whether a container holds nothing: what no writer writes under a key, since it leaves an empty one out.
bool isEmptyContainer(const Object* value) {
    switch (valueKindOf(value)) {
        case ValueKind::Dictionary: return static_cast<const VTDictionary*>(value)->empty();
        case ValueKind::Array: return static_cast<const VTArray*>(value)->count() == 0;
        default: return false;
    }
}

bool isFilledContainer(const Object* value) {
    // A record's coder counts by its values, since its value kind is neither dictionary nor array.
    if (const auto* record = dynamic_cast<const VTCoder*>(value)) return !record->getEncodeDic()->empty();
    const ValueKind kind = valueKindOf(value);
    return (kind == ValueKind::Dictionary || kind == ValueKind::Array) && !isEmptyContainer(value);
}

/// Whether a plain container, or one within it, is empty; the records inside are left to their own coders.
bool holdsAnEmptyContainer(const Object* value) {
    // Searches all the way down: {"a": {"b": []}} counts because of the innermost array.
    switch (valueKindOf(value)) {
        case ValueKind::Dictionary: {
            const auto& dictionary = *static_cast<const VTDictionary*>(value);
            return dictionary.empty() || std::ranges::any_of(dictionary, [](const auto& entry) {
                       return holdsAnEmptyContainer(entry.second);
                   });
        }
        case ValueKind::Array: {
            const auto& array = *static_cast<const VTArray*>(value);
            return array.count() == 0 || std::ranges::any_of(array, holdsAnEmptyContainer);
        }
        default: return false;
    }
}

/// The path of the first empty container in `mine`, itself or within, where `theirs` holds something in its place.
std::optional<std::string> emptiedBeside(const Object* mine, const Object* theirs, const std::string& path) {
    // An empty container is a loss only where the other copy has something. If that is empty too,
    // or has nothing there, this one passes.
    if (isEmptyContainer(mine)) return isFilledContainer(theirs) ? std::optional(path) : std::nullopt;
    if (const auto* dictionary = dynamic_cast<const VTDictionary*>(mine)) {
        const auto* other = dynamic_cast<const VTDictionary*>(theirs);
        for (const auto& [key, value] : *dictionary) {
            // Once the other side lacks a key, null is passed on, and nothing below it can be
            // reported.
            if (auto found = emptiedBeside(value, other ? other->at(key) : nullptr, keyPath(path, key))) return found;
        }
    } else if (const auto* array = dynamic_cast<const VTArray*>(mine)) {
        const auto* other = dynamic_cast<const VTArray*>(theirs);
        for (int index = 0; index < array->count(); ++index) {
            if (auto found =
                    emptiedBeside(array->at(index), other ? other->at(index) : nullptr, elementPath(path, index)))
                return found;
        }
    }
    return std::nullopt;
}

bool sameValue(const Object* mine, const Object* theirs);

bool sameDictionary(const VTDictionary& mine, const VTDictionary& theirs) {
    // With equal counts, finding each of my keys on the other side is enough: there is no room for
    // an extra one there.
    if (mine.count() != theirs.count()) return false;
    for (const auto& [key, value] : mine) {
        if (!sameValue(value, theirs.at(key))) return false;
    }
    return true;
}

bool sameArray(const VTArray& mine, const VTArray& theirs) {
    if (mine.count() != theirs.count()) return false;
    for (int index = 0; index < mine.count(); ++index) {
        if (!sameValue(mine.at(index), theirs.at(index))) return false;
    }
    return true;
}

/// Whether two decoded values are the same, as their JSON would be.
bool sameValue(const Object* mine, const Object* theirs) {
    const ValueKind kind = valueKindOf(mine);
    // Null equals nothing, not even null, so a key that one side lacks makes the two differ.
    if (!mine || !theirs || kind != valueKindOf(theirs)) return false;
    switch (kind) {
        case ValueKind::Number:
        case ValueKind::Boolean:
            // Booleans are held in a VTNumber too; the comparison of kinds above keeps true apart
            // from 1.
            return static_cast<const VTNumber*>(mine)->isEqual(*static_cast<const VTNumber*>(theirs));
        case ValueKind::Text:
            return static_cast<const VTString*>(mine)->getString() == static_cast<const VTString*>(theirs)->getString();
        case ValueKind::Dictionary:
            return sameDictionary(*static_cast<const VTDictionary*>(mine), *static_cast<const VTDictionary*>(theirs));
        case ValueKind::Array:
            return sameArray(*static_cast<const VTArray*>(mine), *static_cast<const VTArray*>(theirs));
        case ValueKind::Null: return true;
        case ValueKind::Other: break;
    }
    // Two records are the same when their values are, whatever they were asked for.
    const auto* record = dynamic_cast<const VTCoder*>(mine);
    const auto* other = dynamic_cast<const VTCoder*>(theirs);
    return record && other && sameDictionary(*record->getEncodeDic(), *other->getEncodeDic());
}

}  // namespace

// Without values the coder starts on an empty dictionary, so values_ is never null. The report may
// be null, and then damage goes unnoted.
VTCoder::VTCoder(VTDictionary* values, VTDecodeReport* report, std::string path)
    : values_(values ? values : VTDictionary::create()), report_(report), path_(std::move(path)) {}

std::string VTCoder::pathOf(std::string_view key) const {
    return keyPath(path_, key);
}

// Builds the same form of path as decoding does. The steps user, VTVK, items, 2 give
// "user"."items"[2]; a VTVK in last place is kept, since there it is what the path points at.
std::string VTCoder::pathAlong(const std::vector<std::variant<std::string, int>>& steps) {
    std::string path;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (const int* index = std::get_if<int>(&steps[step])) {
            path = elementPath(path, *index);
            continue;
        }
        const std::string& key = std::get<std::string>(steps[step]);
        // A record's coder holds its values: the key that leads to them is no step of its path.
        if (key != kValuesKey || step + 1 == steps.size()) path = keyPath(path, key);
    }
    return path;
}

void VTCoder::noteDamage(std::string_view key, std::string_view what, std::string_view readsAs) const {
    if (report_) report_->noteDamage(pathOf(key), std::string(what), std::string(readsAs));
}

// Reads go through here, because it leaves the traces for the loss checks: that something was
// asked, whether any key has answered so far, and each container's key, once. A missing key counts
// as asked.
Object* VTCoder::lookUp(std::string_view key) const {
    Object* value = values_->at(key);
    asked_ = true;
    answered_ = answered_ || value;
    const ValueKind kind = valueKindOf(value);
    const bool isContainer = kind == ValueKind::Dictionary || kind == ValueKind::Array;
    if (isContainer && std::ranges::find(containers_, key) == containers_.end()) containers_.emplace_back(key);
    return value;
}

Object* VTCoder::valueOfKind(std::string_view key, ValueKind wanted) const {
    Object* value = lookUp(key);
    // A missing key is no damage: the caller gets null and takes its fallback.
    if (!value || valueKindOf(value) == wanted) return value;
    // A null, as NaN reads, is damage too: the game never writes one.
    noteDamage(key, holdsInstead(value, wanted));
    return nullptr;
}

// The fallback serves for a missing key or a value that is no number. A number that does not fit
// its field is noted as damage, but its converted value is still returned.
template <class Int>
Int VTCoder::readInt(std::string_view key, Int fallback) const {
    auto* number = static_cast<VTNumber*>(valueOfKind(key, ValueKind::Number));
    if (!number) return fallback;
    const Int value = unbox(number, fallback);
    // Compared as doubles, in which the bounds of every int are exact or a step beyond.
    const double held = number->doubleValue();
    // For an int, 3000000000 is noted as beyond the field and 2.5 as not whole. The range comes
    // first, so a number with both faults is noted once.
    if (held > static_cast<double>(std::numeric_limits<Int>::max()) ||
        held < static_cast<double>(std::numeric_limits<Int>::min()))
        noteDamage(key, "is beyond what its field holds", std::to_string(value));
    else if (!number->isWhole())
        noteDamage(key, "is not a whole number", std::to_string(value));
    return value;
}

void VTCoder::encodeIntForKey(int value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeInt64ForKey(std::int64_t value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeBoolForKey(bool value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeFloatForKey(float value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeDoubleForKey(double value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeStringForKey(std::string_view value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeVTStringForKey(VTString* value, std::string_view key) {
    values_->set(value, key);
}

void VTCoder::encodeDictionaryForKey(const VTDictionary* value, std::string_view key) {
    encodeDictionaryForKey(value, key, values_);
}

void VTCoder::encodeArrayForKey(const VTArray* value, std::string_view key) {
    encodeArrayForKey(value, key, values_);
}

// The record goes in with its mark, which is how decoding tells it from a plain dictionary.
void VTCoder::encodeObjectForKey(VTCoding* record, std::string_view key) {
    values_->set(getEncodeObjectDictionary(record), key);
}

int VTCoder::decodeIntForKey(std::string_view key, int fallback) const {
    return readInt(key, fallback);
}

std::int64_t VTCoder::decodeInt64ForKey(std::string_view key, std::int64_t fallback) const {
    return readInt(key, fallback);
}

bool VTCoder::decodeBoolForKey(std::string_view key, bool fallback) const {
    return unbox(valueOfKind(key, ValueKind::Boolean), fallback);
}

// A whole number is of the same kind as a fraction, so it is read here without a note.
float VTCoder::decodeFloatForKey(std::string_view key, float fallback) const {
    return unbox(valueOfKind(key, ValueKind::Number), fallback);
}

double VTCoder::decodeDoubleForKey(std::string_view key, double fallback) const {
    return unbox(valueOfKind(key, ValueKind::Number), fallback);
}

std::string VTCoder::decodeTextForKey(std::string_view key, std::string fallback) const {
    return unbox(valueOfKind(key, ValueKind::Text), std::move(fallback));
}

VTString* VTCoder::decodeStringForKey(std::string_view key, VTString* fallback) const {
    return unbox(valueOfKind(key, ValueKind::Text), fallback);
}

VTDictionary* VTCoder::decodeDictionaryForKey(std::string_view key, VTDictionary* fallback) const {
    return unbox(valueOfKind(key, ValueKind::Dictionary), fallback);
}

VTArray* VTCoder::decodeArrayForKey(std::string_view key, VTArray* fallback) const {
    return unbox(valueOfKind(key, ValueKind::Array), fallback);
}

// Looks the value up without a wanted kind, since Other covers more than coders; the cast decides.
// Nested records became coders when the outer one was decoded, so nothing is decoded here.
VTCoder* VTCoder::decodeObjectForKey(std::string_view key) const {
    Object* value = lookUp(key);
    auto* record = dynamic_cast<VTCoder*>(value);
    // A record's coder is of no value kind: `Other`.
    if (value && !record) noteDamage(key, holdsInstead(value, ValueKind::Other));
    return record;
}

// One expected key is enough: after calls for a and b, a record that holds just b lacks nothing.
// The look goes straight to the values, so it does not count as asking.
void VTCoder::expectKey(std::string_view key) const {
    expects_ = true;
    expectedFound_ = expectedFound_ || values_->at(key);
}

// Asks for less than expectKey: any of the keys that are read will do.
void VTCoder::expectSomeKey() const {
    expectsSome_ = true;
}

// A doubt is no damage yet. It is kept until another copy of the record can be set beside this
// one.
void VTCoder::doubt(std::string_view key, std::string why) const {
    doubts_.push_back({std::string(key), std::move(why)});
}

// A record that was never asked for anything is not blamed for giving no answer.
bool VTCoder::lacksWhatItIsWrittenWith() const {
    return (expects_ && !expectedFound_) || (expectsSome_ && asked_ && !answered_);
}

// Not the opposite of the check above: a record that expects nothing neither lacks nor holds what
// it is written with.
bool VTCoder::holdsWhatItIsWrittenWith() const {
    return expectedFound_ || (expectsSome_ && answered_);
}

// Judges this copy alone, with null in place of another, and stops at the first suspicious record.
// Of the containers, those that were asked for are examined.
bool VTCoder::mayHaveLostWhatItHeld() const {
    return visitRecords(nullptr, [](const VTCoder& record, const VTCoder*) {
        return record.holdsNoneOfItsKeys() || record.lacksWhatItIsWrittenWith() ||
               std::ranges::any_of(record.containers_, [&record](const std::string& key) {
                   return holdsAnEmptyContainer(record.values_->at(key));
               });
    });
}

// Walks both copies side by side. Records without a counterpart or without a report are passed
// over, and the first loss that is noted ends the walk, so one call notes one loss at most.
void VTCoder::noteWhatIsLostBeside(const VTCoder& other, Copies copies) const {
    visitRecords(&other, [copies](const VTCoder& record, const VTCoder* theirs) {
        return theirs && record.report_ && record.noteLossBeside(*theirs, copies);
    });
}

// Tests from the gravest loss to the smallest and notes the first that applies. True ends the
// walk; false lets it go on into the records within.
bool VTCoder::noteLossBeside(const VTCoder& theirs, Copies copies) const {
    const std::string path = path_.empty() ? "the record" : path_;
    const auto isTheirs = [&theirs](const auto& entry) { return theirs.values_->contains(entry.first); };
    std::string loss;
    // Beside a copy that is damaged itself, what the game kept of it may be what this one holds.
    const bool isTheirsWhole = !theirs.report_ || !theirs.report_->isDamaged();
    // This test alone also counts beside a damaged copy: not one key of this record is its own,
    // and none is shared with the other, which does hold something.
    if (holdsNoneOfItsKeys() && !theirs.values_->empty() && std::ranges::none_of(*values_, isTheirs)) {
        loss = "holds none of its own keys";
    } else if (!isTheirsWhole) {
        return false;
    } else if (lacksWhatItIsWrittenWith() && theirs.holdsWhatItIsWrittenWith()) {
        loss = "holds none of the keys that it is written with";
    } else if (copies == Copies::Alike && holdsAPartOf(theirs)) {
        // Being smaller, or differing in a doubted value, is a loss only when both copies should
        // hold the same; otherwise one may simply be older or newer.
        loss = "holds only a part of what its backup holds";
    } else if (const Doubt* doubted = copies == Copies::Alike ? doubtedBeside(theirs) : nullptr) {
        // Noted under the doubted key rather than under the record, hence the return before the
        // common note.
        report_->noteDamage(pathOf(doubted->key), doubted->why + ", and its backup's is not");
        return true;
    }
    if (!loss.empty()) {
        report_->noteDamage(path, loss);
        return true;
    }
    // What remains is a container that was read and is empty, itself or deeper down, where the
    // other copy has content. Its own path is noted.
    for (const std::string& key : containers_) {
        if (auto emptied = emptiedBeside(values_->at(key), theirs.values_->at(key), pathOf(key))) {
            report_->noteDamage(*emptied, "is empty");
            return true;
        }
    }
    return false;
}

// True when this record has fewer keys and each has the same value there: {a: 1} is a part of {a:
// 1, b: 2}, but {a: 2} is not. A record without keys is a part of any that has some.
bool VTCoder::holdsAPartOf(const VTCoder& theirs) const {
    if (values_->count() >= theirs.values_->count()) return false;
    return std::ranges::all_of(
        *values_, [&theirs](const auto& entry) { return sameValue(entry.second, theirs.values_->at(entry.first)); });
}

// Finds a doubted value that the other copy holds differently and without a doubt of its own. Both
// copies must have been read, since doubts arise in reading. The pointer leads into doubts_ and
// holds until that list changes.
const VTCoder::Doubt* VTCoder::doubtedBeside(const VTCoder& theirs) const {
    for (const Doubt& doubt : doubts_) {
        const Object* their = theirs.values_->at(doubt.key);
        const bool isDoubtedThere =
            std::ranges::any_of(theirs.doubts_, [&doubt](const Doubt& other) { return other.key == doubt.key; });
        if (their && !isDoubtedThere && !sameValue(values_->at(doubt.key), their)) return &doubt;
    }
    return nullptr;
}

bool VTCoder::visitRecords(const Object* theirs, const Visit& visit) const {
    const auto* other = dynamic_cast<const VTCoder*>(theirs);
    // The record itself comes before what lies in it, and the first visit that returns true stops
    // the whole walk.
    if (visit(*this, other)) return true;
    for (const auto& [key, value] : *values_) {
        // The partner is looked up under the same key. Where there is none the walk still goes on,
        // with null beside it.
        if (visitWithin(value, other ? other->values_->at(key) : nullptr, visit)) return true;
    }
    return false;
}

// Passes through plain containers to the records in them. Array elements are paired by position:
// the third here is set beside the third there.
bool VTCoder::visitWithin(const Object* mine, const Object* theirs, const Visit& visit) {
    if (const auto* record = dynamic_cast<const VTCoder*>(mine)) {
        // Nothing asked for what lies in a record that nothing read.
        return record->asked_ && record->visitRecords(theirs, visit);
    }
    if (const auto* dictionary = dynamic_cast<const VTDictionary*>(mine)) {
        const auto* other = dynamic_cast<const VTDictionary*>(theirs);
        for (const auto& [key, value] : *dictionary) {
            if (visitWithin(value, other ? other->at(key) : nullptr, visit)) return true;
        }
    } else if (const auto* array = dynamic_cast<const VTArray*>(mine)) {
        const auto* other = dynamic_cast<const VTArray*>(theirs);
        for (int index = 0; index < array->count(); ++index) {
            if (visitWithin(array->at(index), other ? other->at(index) : nullptr, visit)) return true;
        }
    }
    return false;
}

// The record writes itself into a fresh coder, whose values then go under the mark. A record
// inside it comes back here through encodeObjectForKey or a container, so each level has its own
// mark.
VTDictionary* VTCoder::getEncodeObjectDictionary(VTCoding* record) {
    if (!record) return nullptr;
    VTCoder* coder = create();
    record->encodeWithCoder(coder);
    VTDictionary* marked = VTDictionary::create();
    marked->setValueForKey(kMark, kMarkKey);
    marked->set(coder->getEncodeDic(), kValuesKey);
    return marked;
}

VTDictionary* VTCoder::getEncodeDictionary(const VTDictionary* dictionary) {
    // The word for the container serves only the log line about an object that cannot be saved.
    return mapDictionary(dictionary, [](Object* object) { return encodeElement(object, "dictionary"); });
}

VTArray* VTCoder::getEncodeArray(const VTArray* array) {
    return mapArray(array, [](Object* object) { return encodeElement(object, "array"); });
}

void VTCoder::encodeDictionaryForKey(const VTDictionary* value, std::string_view key, VTDictionary* target) {
    // Without a target nothing is encoded. The same holds for the three functions below.
    if (target) target->set(getEncodeDictionary(value), key);
}

void VTCoder::encodeArrayForKey(const VTArray* value, std::string_view key, VTDictionary* target) {
    if (target) target->set(getEncodeArray(value), key);
}

void VTCoder::encodeDictionaryToArray(const VTDictionary* value, VTArray* target) {
    if (target) target->add(getEncodeDictionary(value));
}

void VTCoder::encodeArrayToArray(const VTArray* value, VTArray* target) {
    if (target) target->add(getEncodeArray(value));
}

// Null tells the caller that this is no record, and decodeElement then reads it as a plain
// dictionary.
VTCoder* VTCoder::decodeDictionaryToObject(const VTDictionary* root, VTDecodeReport* report, const std::string& path) {
    if (VTDictionary::tryToGetText(root, kMarkKey) != kMark) return nullptr;
    // The path is passed on without the key of the values, as pathAlong leaves it out.
    return getDecodeObject(root->get<VTDictionary>(kValuesKey), report, path);
}

VTCoder* VTCoder::getDecodeObject(const VTDictionary* values, VTDecodeReport* report, const std::string& path) {
    // The values are decoded before their coder is made, so the records in them are coders by the
    // time someone asks for them.
    return values ? create(getDecodeDictionary(values, report, path), report, path) : nullptr;
}

VTDictionary* VTCoder::getDecodeDictionary(const VTDictionary* dictionary, VTDecodeReport* report,
                                           const std::string& path) {
    if (!dictionary) return nullptr;
    VTDictionary* copy = VTDictionary::create();
    // The path grows by a key at each level, so damage noted deep inside names its whole way from
    // the root.
    for (const auto& [key, object] : *dictionary) copy->set(decodeElement(object, report, keyPath(path, key)), key);
    return copy;
}

VTArray* VTCoder::getDecodeArray(const VTArray* array, VTDecodeReport* report, const std::string& path) {
    if (!array) return nullptr;
    VTArray* copy = VTArray::create(array->count());
    int index = 0;
    // The index counts positions in the source array, so the path names the element as it was
    // saved.
    for (Object* object : *array) copy->add(decodeElement(object, report, elementPath(path, index++)));
    return copy;
}

}  // namespace vantor2d
