#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/archive/VTCoder.h"
#include "core/values/Counts.h"

namespace plumvale {

/// The numbers in an array that an int holds, as ints or enumerators. Other elements, booleans, fractions and numbers
/// beyond an int among them, are skipped, and null gives none.
template <class T>
std::vector<T> numbersOf(const VTArray* array) {
    std::vector<T> numbers;
    if (!array) return numbers;
    for (const VTNumber* number : array->eachInt()) numbers.push_back(static_cast<T>(number->intValue()));
    return numbers;
}

/// A record that tracks its changes (`TrackedRecord`).
template <class Record>
concept NotesChanges = requires(Record& record) {
    record.noteRead();
};

/// A record that keeps its saved form between saves (`CachedRecord`).
template <class Record>
concept KeepsSavedForm = requires(Record& record) {
    { record.savedForm() } -> std::same_as<VTDictionary*>;
};

/// Writes or reads the saved fields of a record, so that one list of keys serves both directions. Each operation is
/// named for when it writes its key. A missing key leaves a number or a flag as it is, unless a comment says otherwise,
/// and empties a list.
class Fields {
public:
    enum class Direction { Write, Read };
    using Key = std::string_view;

    Fields(VTCoder* coder, Direction direction) : coder_(coder), direction_(direction) {}

    bool isReading() const { return direction_ == Direction::Read; }
    /// For the keys that have a form of their own.
    VTCoder* coder() const { return coder_; }

    /// An int, a double, a bool or an enumerator. A double is a time, in seconds since 1970, or an amount far below
    /// one (the most that the player paid, in dollars): one later than any clock reaches (`kLatestTime`) damages its
    /// record, and reads as that latest time.
    template <class T>
    void always(Key key, T& field) {
        if (isReading()) coder_->expectKey(key);
        codeIf(true, key, field);
    }

    /// A count, an id or a time, written when above zero. One saved below zero is none that the game wrote: it
    /// damages its record, and reads as zero, which is none.
    template <class T>
    void positive(Key key, T& field) {
        codeIf(field > T{}, key, field);
        refuseBelow(key, field, T{}, T{});
    }

    /// An int or an enumerator that the game never writes below zero: a count that it adds to, an id, a code that it
    /// is given. One saved below zero damages its record, and reads as zero. Written always, or, given its usual value,
    /// as `value` writes it.
    template <class T>
    void fromZero(Key key, T& field) {
        always(key, field);
        refuseBelow(key, field, T{}, T{});
    }
    template <class T>
    void fromZero(Key key, T& field, std::type_identity_t<T> usual) {
        value(key, field, usual);
        refuseBelow(key, field, T{}, T{});
    }

    /// The one rule for a saved value below the least that its writer writes, zero for most: it damages its record,
    /// and reads as `readsAs`. A missing key is no such value.
    template <class T>
    void refuseBelow(Key key, T& field, std::type_identity_t<T> least, std::type_identity_t<T> readsAs) {
        if (!isReading() || !(field < least) || !coder_->containsKey(key)) return;
        field = readsAs;
        coder_->noteDamage(key, "is below " + describe(least), describe(field));
    }

    /// The rule for a time that the server's clock gave, coded as its record writes it (`always`, `positive` or
    /// `value`). No time server answers with one before `VTDateOnline::kEarliestTime`: one saved above zero and before
    /// it is none that the game wrote: it damages its record, and reads as zero, which is none. A missing key is no
    /// such value.
    void refuseBeforeAnyServer(Key key, double& field);

    /// The rule for a time that the device's clock gave, which its player may set anywhere. One further ahead of now
    /// than any clock set back reaches, or, on a clock that stands after `VTDateOnline::kEarliestTime`, one before it,
    /// only a clock far from the right time writes: it reads as it stands, but beside a copy that differs there and
    /// holds no such time it is the damaged copy's (`VTCoder::doubt`). A missing key is no such value.
    void doubtFarFromNow(Key key, double field);

    void flag(Key key, bool& field, bool usual = false) { codeIf(field != usual, key, field); }

    /// A count, such as lives, stars or items: `bounded` from zero to `kMostCount`. Written always, or, given its
    /// usual value, as `value` writes it.
    void count(Key key, int& field) { bounded(key, field, 0, kMostCount); }
    void count(Key key, int& field, int usual) { bounded(key, field, 0, kMostCount, usual); }

    /// A count that the store pays into, such as coins: `bounded` from zero to `kMostPurse`, so that what payments put
    /// above play's most reads whole. Written always, or, given its usual value, as `value` writes it.
    void purse(Key key, int& field) { bounded(key, field, 0, kMostPurse); }
    void purse(Key key, int& field, int usual) { bounded(key, field, 0, kMostPurse, usual); }

    /// An int that the game can use only from `least` to `most`. One saved outside damages its record, and reads as
    /// the nearer of the two where nothing better can be read. Written always, so a missing key that leaves the field
    /// outside takes it to the nearer too, without a word: else the next launch would read what this one writes as
    /// damage.
    void bounded(Key key, int& field, int least, int most) {
        const bool isSaved = isReading() && coder_->containsKey(key);
        always(key, field);
        if (isReading()) holdWithin(key, field, least, most, isSaved);
    }
    /// The same, written unless it is its usual value, which a missing key reads as, whole, wherever it lies: it is
    /// not written while it stays so.
    void bounded(Key key, int& field, int least, int most, int usual) {
        const bool isSaved = isReading() && coder_->containsKey(key);
        value(key, field, usual);
        if (isSaved) holdWithin(key, field, least, most, isSaved);
    }

    /// An int, an enumerator or a text that names something that must exist: a design, an item, a picture, a level of
    /// a table that the configuration holds. One saved that `exists` refuses damages its record, and reads as
    /// `fallback`, which must exist itself unless its owner leaves the record out for it: it is what the next save
    /// writes. A number is written always, and a missing key leaves it as it is where that exists, and else reads as
    /// `fallback`, as a save from before the key was written; where that names nothing either, the record lacks what
    /// names it, and is damaged. A text is written unless empty, and a missing key leaves it as it is. Given its usual
    /// value, either is written as `value` writes it.
    template <class T, class Exists>
    void known(Key key, T& field, Exists exists, std::type_identity_t<T> fallback) {
        if constexpr (std::is_same_v<T, std::string>) {
            text(key, field);
        } else {
            always(key, field);
        }
        if (!isReading()) return;
        if (coder_->containsKey(key)) return refuseUnknown(key, field, exists, std::move(fallback));
        // An empty text is not written: its missing key reads as it was written.
        if constexpr (!std::is_same_v<T, std::string>) {
            if (exists(std::as_const(field))) return;
            field = std::move(fallback);
            if (!exists(std::as_const(field))) coder_->noteDamage(key, "is missing");
        }
    }
    template <class T, class Exists>
    void known(Key key, T& field, Exists exists, std::type_identity_t<T> fallback, std::type_identity_t<T> usual) {
        const bool isSaved = isReading() && coder_->containsKey(key);
        value(key, field, usual);
        if (isSaved) refuseUnknown(key, field, exists, std::move(fallback));
    }

    /// Written unless it is the usual value, which a missing key reads as.
    template <class T>
    void value(Key key, T& field, std::type_identity_t<T> usual = {}) {
        if (isReading()) field = usual;
        codeIf(field != usual, key, field);
    }

    /// Written unless empty, as are all that follow.
    void text(Key key, std::string& field);
    /// Numbers in one text: "3,1,4". A piece that is not a whole number is left out, as damage.
    void joined(Key key, std::vector<int>& field, std::string_view separator);

    /// Ints or enumerators in an array. An element of another kind, a fraction or a number beyond an int, is left out,
    /// as damage.
    template <class T>
    void numbers(Key key, std::vector<T>& field) {
        if (!isReading()) return writeList(key, field);
        const VTArray* array = coder_->decodeArrayForKey(key);
        field = numbersOf<T>(array);
        if (array && std::ssize(field) != array->count()) coder_->noteDamage(key, "holds something other than an int");
    }

    template <class Record>
    void record(Key key, Retained<Record>& field) {
        if (isReading()) {
            field = coder_->decodeRecordForKey<Record>(key);
        } else {
            coder_->encodeObjectForKey(field, key);
        }
    }

    /// A part that its owner makes at once, saved as a record under the key. A missing key, or one that holds
    /// something else, leaves the part as it was made. False where no record was read.
    template <class Part>
    bool part(Key key, Retained<Part>& field) {
        if (!isReading()) {
            coder_->encodeObjectForKey(field, key);
            return true;
        }
        Part* saved = coder_->decodeRecordForKey<Part>(key);
        if (saved) field = saved;
        return saved != nullptr;
    }

    /// Texts in an array, each one not empty. An element of another kind is left out, as damage; an empty one is left
    /// out.
    void texts(Key key, std::set<std::string>& field);

    template <class Record>
    void records(Key key, std::vector<Retained<Record>>& field) {
        if (isReading()) {
            field = coder_->decodeRecordsForKey<Record>(key);
        } else if constexpr (KeepsSavedForm<Record>) {
            writeSavedForms(key, field);
        } else {
            writeList(key, field);
        }
    }

    /// Saved as an array; each record that is read goes under the number that `idOf` gives for it. Of two under one
    /// number, as where one lacks its own, the later is kept, and the record is damaged.
    template <class Record>
    void records(Key key, std::map<int, Retained<Record>>& field, int (Record::*idOf)() const) {
        std::vector<Retained<Record>> list;
        for (const auto& [id, record] : field) list.push_back(record);
        records(key, list);
        if (!isReading()) return;
        field.clear();
        for (Record* record : list) {
            if (!field.insert_or_assign((record->*idOf)(), record).second)
                coder_->noteDamage(key, "holds two records of one number");
        }
    }

private:
    template <class T>
    void codeIf(bool isWritten, Key key, T& field) {
        if (!isReading() && !isWritten) return;
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(field);
            code(key, number);
            field = static_cast<T>(number);
        } else {
            code(key, field);
        }
    }

    void writeList(Key key, const auto& list) {
        if (!list.empty()) coder_->encodeListForKey(list, key);
    }

    /// What `writeList` writes for them, from the forms that they keep. A null record is left out, as there.
    template <class Record>
    void writeSavedForms(Key key, const std::vector<Retained<Record>>& list) {
        if (list.empty()) return;
        VTArray* forms = VTArray::create(static_cast<int>(list.size()));
        for (Record* record : list) {
            if (record) forms->add(record->savedForm());
        }
        coder_->getEncodeDic()->set(forms, key);
    }

    /// Takes a field into its domain, noting what it was as damage where the save held it.
    void holdWithin(Key key, int& field, int least, int most, bool isSaved);

    template <class T, class Exists>
    void refuseUnknown(Key key, T& field, Exists& exists, T fallback) {
        if (exists(std::as_const(field))) return;
        field = std::move(fallback);
        coder_->noteDamage(key, "names nothing that exists", describe(field));
    }

    static std::string describe(const std::string& text) { return "\"" + text + "\""; }
    template <class T>
    static std::string describe(T number) {
        return std::to_string(static_cast<long long>(number));
    }

    void code(Key key, int& field);
    void code(Key key, double& field);
    void code(Key key, bool& field);

    VTCoder* coder_;
    Direction direction_;
};

/// Gives a saved record both directions of coding from its one `code`. The base is `VTCoding`, `TrackedRecord` or
/// `FileRecord`.
template <class Base>
class Coded : public Base {
public:
    void encodeWithCoder(VTCoder* coder) final { run(Fields(coder, Fields::Direction::Write)); }
    void initWithCoder(VTCoder* coder) final {
        if constexpr (NotesChanges<Base>) this->noteRead();
        run(Fields(coder, Fields::Direction::Read));
    }

protected:
    using Base::Base;

private:
    virtual void code(Fields& fields) = 0;

    void run(Fields fields) {
        if (fields.coder()) code(fields);
    }
};

/// How a time that the device's clock gave lies where only a clock far from the right time leaves one, as the log says
/// it (`Fields::doubtFarFromNow`); nothing for none, or for no time.
std::optional<std::string> whyFarFromNow(double time);

/// A time saved under the key, in seconds since 1970, as `Fields` reads every double: one later than any clock reaches
/// (`kLatestTime`) is damage, and reads as that latest time.
double decodeTime(const VTCoder& coder, std::string_view key, double fallback);

/// The leading number of each non-empty piece of a text.
std::vector<int> splitNumbers(std::string_view text, std::string_view separator);

/// The int that a text of decimal digits, perhaps after a minus, writes; none for any other text.
std::optional<int> wholeNumber(std::string_view text);

/// The entries of a text that a record writes as whole numbers, `fields` of them to an entry: "1_4_40,2_6_60".
/// `isWhole` is false where an entry was of another form, which is left out.
struct NumberEntries {
    std::vector<std::vector<int>> entries;
    bool isWhole = true;
};
NumberEntries wholeEntries(std::string_view text, std::string_view entrySeparator, std::string_view fieldSeparator,
                           std::size_t fields);
/// How a text of whole numbers writes its entries: "1_4_40,2_6_60" is {",", "_", 3}.
struct EntryForm {
    std::string_view entrySeparator;
    std::string_view fieldSeparator;
    std::size_t fields;
};
/// Reads such a text, saved under the key, into its record: `take` is handed each entry and keeps it where the game can
/// hold it. An entry of another form, or one that `take` refuses, is left out, and damages the record with the reason.
void takeWholeEntries(const VTCoder& coder, std::string_view key, std::string_view text, const EntryForm& form,
                      const std::function<bool(const std::vector<int>& entry)>& take, std::string_view damage);
std::string joinNumbers(const std::vector<int>& numbers, std::string_view separator);

}  // namespace plumvale
