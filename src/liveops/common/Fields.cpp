/*
 * Moves single values between a record and its coder in the direction the Fields object was made
 * with, and converts lists of numbers to and from text. Readers keep what they can: a bad value is
 * replaced or left out and the coder told through noteDamage, while a merely suspicious time stays
 * as read and goes to doubt. Number texts pass from splitting through strict parsing to a caller's
 * take, which may still refuse an entry.
 */
#include "liveops/common/Fields.h"

#include <charconv>

#include "app/DeviceTime.h"
#include "core/time/VTDateOnline.h"

namespace plumvale {

void Fields::text(Key key, std::string& field) {
    if (isReading()) {
        field = coder_->decodeTextForKey(key);
    } else if (!field.empty()) {
        coder_->encodeStringForKey(field, key);
    }
}

void Fields::texts(Key key, std::set<std::string>& field) {
    if (!isReading()) return writeList(key, field);
    field.clear();
    const VTArray* array = coder_->decodeArrayForKey(key);
    if (!array) return;
    const std::vector<VTString*> texts = array->each<VTString>();
    // The list holds just the texts, so a size below the array's count reveals an element of
    // another kind. Empty texts count on both sides and drop out below without damage.
    if (std::ssize(texts) != array->count()) coder_->noteDamage(key, "holds something other than a text");
    for (const VTString* text : texts) {
        if (!text->empty()) field.insert(text->getString());
    }
}

void Fields::joined(Key key, std::vector<int>& field, std::string_view separator) {
    std::string saved = joinNumbers(field, separator);
    text(key, saved);
    if (!isReading()) return;
    field.clear();
    const auto take = [&field](const std::vector<int>& entry) {
        field.push_back(entry.front());
        return true;
    };
    // One separator serves for entries and fields, with one field to an entry: "3,x,4" keeps 3 and
    // 4 and notes damage once. It also means that front() has a number to return.
    takeWholeEntries(*coder_, key, saved, {separator, separator, 1}, take, "holds something other than a number");
}

void Fields::refuseBeforeAnyServer(Key key, double& field) {
    if (!isReading() || field <= 0 || field >= VTDateOnline::kEarliestTime || !coder_->containsKey(key)) return;
    // Replaced before the note, so describe gives the value now read, not the saved one.
    field = 0;
    coder_->noteDamage(key, "is earlier than any time server answers", describe(field));
}

void Fields::doubtFarFromNow(Key key, double field) {
    if (!isReading() || !coder_->containsKey(key)) return;
    if (std::optional<std::string> why = whyFarFromNow(field)) coder_->doubt(key, std::move(*why));
}

std::optional<std::string> whyFarFromNow(double time) {
    if (time <= 0) return std::nullopt;
    const double now = deviceNow();
    if (isFarAhead(time, now)) return "is further ahead than any clock set back reaches";
    if (isBeforeAnyPhone(time, now)) return "is from before any phone that runs the game";
    return std::nullopt;
}

// The caller finds isSaved before decoding. With a range of 0 to 5, a saved 9 becomes 5 with a
// note, while a 9 left by a missing key becomes 5 silently.
void Fields::holdWithin(Key key, int& field, int least, int most, bool isSaved) {
    if (field < least) {
        field = least;
        if (isSaved) coder_->noteDamage(key, "is below " + std::to_string(least), std::to_string(field));
    } else if (field > most) {
        field = most;
        if (isSaved) coder_->noteDamage(key, "is above " + std::to_string(most), std::to_string(field));
    }
}

void Fields::code(Key key, int& field) {
    if (!isReading()) return coder_->encodeIntForKey(field, key);
    // The current value goes in as the fallback, so a missing key keeps it; value() relies on this
    // by assigning the usual value first.
    field = coder_->decodeIntForKey(key, field);
}

void Fields::code(Key key, double& field) {
    if (!isReading()) return coder_->encodeDoubleForKey(field, key);
    field = decodeTime(*coder_, key, field);
}

double decodeTime(const VTCoder& coder, std::string_view key, double fallback) {
    const double time = coder.decodeDoubleForKey(key, fallback);
    // One that a clock can reach keeps what the far clock's rules make of it; one beyond any clock is no time that the
    // game wrote.
    if (time <= kLatestTime) return time;
    // A NaN also ends up here, since its comparison above is false. Low times pass through;
    // refuseBelow and refuseBeforeAnyServer judge those afterwards.
    coder.noteDamage(key, "is later than any clock reaches", std::to_string(static_cast<long long>(kLatestTime)));
    return kLatestTime;
}

void Fields::code(Key key, bool& field) {
    if (!isReading()) return coder_->encodeBoolForKey(field, key);
    field = coder_->decodeBoolForKey(key, field);
}

std::vector<int> splitNumbers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : VTString::componentsSeparatedByStringV(text, separator, true)) {
        numbers.push_back(VTString::intValue(piece));
    }
    return numbers;
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12a" leaves stop short of end
    // and is refused. A leading space or plus, or a number beyond an int, sets error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

namespace {

/// None where a piece is not a whole number.
std::optional<std::vector<int>> wholeNumbers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : VTString::componentsSeparatedByStringV(text, separator)) {
        const std::optional<int> number = wholeNumber(piece);
        // One bad piece rejects the whole entry, so later numbers cannot shift into the wrong
        // field.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

NumberEntries wholeEntries(std::string_view text, std::string_view entrySeparator, std::string_view fieldSeparator,
                           std::size_t fields) {
    NumberEntries read;
    for (const std::string& entry : VTString::componentsSeparatedByStringV(text, entrySeparator, true)) {
        std::optional<std::vector<int>> numbers = wholeNumbers(entry, fieldSeparator);
        // With three fields, "1_4_40,2_6" keeps {1, 4, 40} and drops the second entry for its
        // size. Good entries after a bad one are still read.
        if (numbers && numbers->size() == fields) {
            read.entries.push_back(std::move(*numbers));
        } else {
            read.isWhole = false;
        }
    }
    return read;
}

void takeWholeEntries(const VTCoder& coder, std::string_view key, std::string_view text, const EntryForm& form,
                      const std::function<bool(const std::vector<int>& entry)>& take, std::string_view damage) {
    const NumberEntries read = wholeEntries(text, form.entrySeparator, form.fieldSeparator, form.fields);
    bool isTaken = read.isWhole;
    for (const std::vector<int>& entry : read.entries) {
        // The loop goes on after a refusal, so later entries still reach take, and damage is noted
        // once however many fail.
        if (!take(entry)) isTaken = false;
    }
    if (!isTaken) coder.noteDamage(key, damage);
}

std::string joinNumbers(const std::vector<int>& numbers, std::string_view separator) {
    std::string text;
    for (const int number : numbers) {
        // A number's text is never empty, so an empty result marks the first number, which gets no
        // separator.
        if (!text.empty()) text += separator;
        text += std::to_string(number);
    }
    return text;
}

}  // namespace plumvale
