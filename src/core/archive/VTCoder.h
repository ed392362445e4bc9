#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/archive/VTCoding.h"
#include "core/archive/VTDecodeReport.h"
#include "core/values/VTDictionary.h"
#include "core/values/ValueKind.h"

namespace vantor2d {

/// The values of one saved record, by key. Encoding null leaves the key as it was. Decoding a key that is missing,
/// holds null or holds another type gives the fallback; unlike a dictionary, a coder never reads a text or a boolean as
/// a number, nor a number as a boolean. Given a report, a decoding notes there as damage a key that holds null or
/// another type, an int beyond what an int holds, which reads as the nearest that it can, and an int with a fraction,
/// which reads as its whole part. A coder knows where its
/// record lies in the archive, so that each note names the whole path of its key: `"13"."5"."day"`. It also knows
/// whether its readers found any of the keys that they asked it for.
class VTCoder : public Object {
public:
    /// Shares the given dictionary; makes an empty one for null. `path` is the record's place in its archive, as
    /// `pathOf` gives it; empty for the root.
    explicit VTCoder(VTDictionary* values = nullptr, VTDecodeReport* report = nullptr, std::string path = {});
    static VTCoder* create(VTDictionary* values = nullptr, VTDecodeReport* report = nullptr, std::string path = {}) {
        return make<VTCoder>(values, report, std::move(path));
    }

    VTDictionary* getEncodeDic() const { return values_; }
    bool containsKey(std::string_view key) const { return lookUp(key) != nullptr; }
    /// For a reader that finds a value that its field cannot take. `readsAs`, where the reader takes the value into
    /// its field's domain, is what the field then holds, as the log says it.
    void noteDamage(std::string_view key, std::string_view what, std::string_view readsAs = {}) const;
    /// The key's whole path in the archive, as the log names it.
    std::string pathOf(std::string_view key) const;
    /// The same for what lies at the end of the keys and indices given, down from an archive's root through its JSON,
    /// the records' marks included.
    static std::string pathAlong(const std::vector<std::variant<std::string, int>>& steps);

    void encodeIntForKey(int value, std::string_view key);
    void encodeInt64ForKey(std::int64_t value, std::string_view key);
    void encodeBoolForKey(bool value, std::string_view key);
    void encodeFloatForKey(float value, std::string_view key);
    void encodeDoubleForKey(double value, std::string_view key);
    void encodeStringForKey(std::string_view value, std::string_view key);
    void encodeVTStringForKey(VTString* value, std::string_view key);
    /// Containers may hold numbers, texts, containers and records.
    void encodeDictionaryForKey(const VTDictionary* value, std::string_view key);
    void encodeArrayForKey(const VTArray* value, std::string_view key);
    void encodeObjectForKey(VTCoding* record, std::string_view key);

    /// An enumerator is saved as its int.
    void encodeEnumForKey(auto value, std::string_view key) { encodeIntForKey(static_cast<int>(value), key); }
    /// Any range of numbers, enumerators, texts or records is saved as an array.
    void encodeListForKey(const auto& range, std::string_view key) {
        encodeArrayForKey(VTArray::createWithValues(range), key);
    }

    int decodeIntForKey(std::string_view key, int fallback = 0) const;
    std::int64_t decodeInt64ForKey(std::string_view key, std::int64_t fallback = 0) const;
    bool decodeBoolForKey(std::string_view key, bool fallback = false) const;
    float decodeFloatForKey(std::string_view key, float fallback = 0) const;
    double decodeDoubleForKey(std::string_view key, double fallback = 0) const;
    std::string decodeTextForKey(std::string_view key, std::string fallback = {}) const;
    VTString* decodeStringForKey(std::string_view key, VTString* fallback = nullptr) const;
    /// In a decoded container each record is a `VTCoder`.
    VTDictionary* decodeDictionaryForKey(std::string_view key, VTDictionary* fallback = nullptr) const;
    VTArray* decodeArrayForKey(std::string_view key, VTArray* fallback = nullptr) const;
    /// The coder to give to the nested record's `initWithCoder`, or null.
    VTCoder* decodeObjectForKey(std::string_view key) const;

    template <class Enum>
    Enum decodeEnumForKey(std::string_view key, Enum fallback = {}) const {
        return static_cast<Enum>(decodeIntForKey(key, static_cast<int>(fallback)));
    }

    /// A new record filled from this coder.
    template <class Record>
    Record* decodeAs() {
        Record* record = make<Record>();
        record->initWithCoder(this);
        return record;
    }

    /// A new record filled from the one under the key, or null.
    template <class Record>
    Record* decodeRecordForKey(std::string_view key) const {
        VTCoder* nested = decodeObjectForKey(key);
        return nested ? nested->decodeAs<Record>() : nullptr;
    }

    /// New records filled from the array under the key; other elements are skipped, as damage.
    template <class Record>
    std::vector<Retained<Record>> decodeRecordsForKey(std::string_view key) const {
        std::vector<Retained<Record>> records;
        const VTArray* array = decodeArrayForKey(key);
        if (!array) return records;
        const std::vector<VTCoder*> nested = array->each<VTCoder>();
        if (std::ssize(nested) != array->count()) noteDamage(key, "holds something other than a record");
        for (VTCoder* coder : nested) records.push_back(coder->decodeAs<Record>());
        return records;
    }

    // Between records and the plain containers that JSON can hold. Null gives null, or does nothing.

    static VTDictionary* getEncodeObjectDictionary(VTCoding* record);
    static VTDictionary* getEncodeDictionary(const VTDictionary* dictionary);
    static VTArray* getEncodeArray(const VTArray* array);
    static void encodeDictionaryForKey(const VTDictionary* value, std::string_view key, VTDictionary* target);
    static void encodeArrayForKey(const VTArray* value, std::string_view key, VTDictionary* target);
    static void encodeDictionaryToArray(const VTDictionary* value, VTArray* target);
    static void encodeArrayToArray(const VTArray* value, VTArray* target);

    /// For a reader whose writer writes the key in every record that it writes: a record that holds none of those keys
    /// is none that the game wrote.
    void expectKey(std::string_view key) const;
    /// For a reader whose writer writes the record only while it holds something: one that holds none of the keys
    /// asked for is none that the game wrote.
    void expectSomeKey() const;
    /// For a reader that finds a value that its writer may well write, but that only a clock far from the right time
    /// leaves there: `why` says how, as the log says it. In a file whose copies are written alike, such a value that
    /// differs from the other copy's in its place, where that copy's reader doubts nothing there, is the damaged
    /// copy's; where both copies hold it, it is whole.
    void doubt(std::string_view key, std::string why) const;

    /// Whether a record in this decoded archive may have lost what the file's other copy holds in its place: one that
    /// holds keys but none of those that its readers asked for (what a hand or a disk put in its place, which would
    /// read as a record begun anew), one that holds none of the keys that its writer writes it with (`expectKey`,
    /// `expectSomeKey`), or one that holds an empty list or object under a key that its readers asked for, or within
    /// what lies there, which no writer writes: a writer leaves an empty one out. A record that nothing read is not
    /// looked at, nor what lies inside such a record.
    bool mayHaveLostWhatItHeld() const;
    /// How the file's two copies are written.
    enum class Copies {
        /// The other copy is an older one: what the game emptied since may be empty here alone.
        Apart,
        /// Both are written in every commit: the game never leaves one holding less than the other.
        Alike,
    };
    /// Notes as damage the first record here that has lost what the record in its place in `other`, the file's other
    /// copy, holds: keys and none of this one's, some of the keys that it is written with where this holds none, or a
    /// list or an object with something in it where this holds an empty one; and, for copies written `Alike`, a record
    /// that holds a part of the other's, every value of it the same, and no more, or a value that its reader doubts
    /// (`doubt`) where the other's differs and is not doubted. No writer makes one: a reader asks for every key that
    /// its writer writes, an older version's record that holds only keys no longer read is the same in both copies,
    /// and a clock that was wrong when the game wrote left its time in both.
    void noteWhatIsLostBeside(const VTCoder& other, Copies copies) const;

    /// Null unless the root carries the mark of a record. The coders of every record inside share the report.
    /// `path` is where the container lies in its archive, which each record's coder inside it keeps.
    static VTCoder* decodeDictionaryToObject(const VTDictionary* root, VTDecodeReport* report = nullptr,
                                             const std::string& path = {});
    static VTCoder* getDecodeObject(const VTDictionary* values, VTDecodeReport* report = nullptr,
                                    const std::string& path = {});
    static VTDictionary* getDecodeDictionary(const VTDictionary* dictionary, VTDecodeReport* report = nullptr,
                                             const std::string& path = {});
    static VTArray* getDecodeArray(const VTArray* array, VTDecodeReport* report = nullptr,
                                   const std::string& path = {});

private:
    using Visit = std::function<bool(const VTCoder& record, const VTCoder* theirs)>;

    /// The value under the key, as a reader asks for it.
    Object* lookUp(std::string_view key) const;
    bool holdsNoneOfItsKeys() const { return asked_ && !answered_ && !values_->empty(); }
    bool lacksWhatItIsWrittenWith() const;
    bool holdsWhatItIsWrittenWith() const;
    /// Notes the first way in which this record has lost what `theirs` holds, if it has. Gives whether it has.
    bool noteLossBeside(const VTCoder& theirs, Copies copies) const;
    /// Whether every value here is in `theirs` too, under its key, and `theirs` holds more.
    bool holdsAPartOf(const VTCoder& theirs) const;
    struct Doubt {
        std::string key;
        std::string why;
    };
    /// The first value here that a reader doubted, where `theirs` holds another in its place that its reader did not.
    const Doubt* doubtedBeside(const VTCoder& theirs) const;
    /// Calls `visit` with each record here that a reader asked for, and what stands in its place in `theirs`, until
    /// it gives true. Gives true where one did.
    bool visitRecords(const Object* theirs, const Visit& visit) const;
    static bool visitWithin(const Object* mine, const Object* theirs, const Visit& visit);
    /// The value under the key where it is of the kind wanted, else null: as damage where it is there all the same.
    Object* valueOfKind(std::string_view key, ValueKind wanted) const;
    /// Notes a number that the int read from it cannot hold.
    template <class Int>
    Int readInt(std::string_view key, Int fallback) const;

    Retained<VTDictionary> values_;
    Retained<VTDecodeReport> report_;
    std::string path_;
    /// Whether a reader asked for a key, and whether one that it asked for was there.
    mutable bool asked_ = false;
    mutable bool answered_ = false;
    /// Whether a reader expected a key that its writer writes always, and whether one of those was there; and whether
    /// it expected some key.
    mutable bool expects_ = false;
    mutable bool expectedFound_ = false;
    mutable bool expectsSome_ = false;
    /// The keys that a reader asked for that hold a list or an object.
    mutable std::vector<std::string> containers_;
    /// The values that a reader doubted.
    mutable std::vector<Doubt> doubts_;
};

}  // namespace vantor2d
