/*
 * Turns JSON text into a tree of values that know their place, hands them out with checks on their
 * kind, and writes them back as compact text. Json::parse runs a RapidJSON reader, whose events
 * the Builder collects on a stack of open containers; a finished value goes into the container on
 * top, or becomes the root when none is open. The Builder has to look at the very stream that the
 * reader advances, since places come from its position.
 */
#include "pack/frame/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <set>

namespace pack {
namespace {

/// Builds values from the reader's events, noting for each its line and the keys that lead to it.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Builder(const rapidjson::StringStream& stream, const std::string& fileName)
        : stream_(stream), fileName_(fileName) {}

    bool Null() { return add(nullptr); }
    bool Bool(bool flag) { return add(flag); }
    bool Int(int number) { return add(std::int64_t{number}); }
    bool Uint(unsigned number) { return add(std::int64_t{number}); }
    bool Int64(std::int64_t number) { return add(number); }
    bool Uint64(std::uint64_t number) {
        // 9223372036854775807 still fits and stays a whole number; one more becomes a double, so
        // that it does not wrap to a negative.
        return number <= INT64_MAX ? add(static_cast<std::int64_t>(number)) : add(static_cast<double>(number));
    }
    bool Double(double number) { return add(number); }
    bool String(const char* text, unsigned length, bool) { return add(std::string(text, length)); }
    bool StartObject() { return open(Json::Members{}); }
    bool StartArray() { return open(Json::Array{}); }
    bool EndObject(unsigned) { return close(); }
    bool EndArray(unsigned) { return close(); }

    bool Key(const char* text, unsigned length, bool) {
        Container& object = open_.back();
        // Stored before the check, so that the message names the repeated key itself.
        object.key.assign(text, length);
        if (!object.keys.insert(object.key).second) throw SourceError(here() + ": this key is repeated");
        return true;
    }

    std::string here() {
        for (; counted_ < stream_.Tell(); ++counted_) line_ += stream_.head_[counted_] == '\n';
        std::string place = fileName_ + ":" + std::to_string(line_);
        const char* separator = ": ";
        for (const Container& container : open_) {
            if (container.key.empty()) continue;
            place += std::exchange(separator, " > ") + container.key;
        }
        return place;
    }

    const Json& root() const { return root_; }

private:
    struct Container {
        Json::Content content;
        std::string where;
        std::string key;
        std::set<std::string> keys;
    };

    bool open(Json::Content content) {
        // Taken here, the place is that of the opening bracket; by the time of `close` the reader
        // has reached the container's end.
        open_.push_back({std::move(content), here()});
        return true;
    }

    bool close() {
        Json finished(std::move(open_.back().content), std::move(open_.back().where));
        // The pop belongs after the moves out of the container, which it destroys, and before
        // `attach`, which must find the parent on top.
        open_.pop_back();
        return attach(std::move(finished));
    }

    bool add(Json::Content content) { return attach(Json(std::move(content), here())); }

    bool attach(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (auto* items = std::get_if<Json::Array>(&open_.back().content)) {
            items->push_back(std::move(value));
        } else {
            std::get<Json::Members>(open_.back().content).emplace_back(open_.back().key, std::move(value));
        }
        return true;
    }

    const rapidjson::StringStream& stream_;
    const std::string& fileName_;
    std::size_t counted_ = 0;
    int line_ = 1;
    std::vector<Container> open_;
    Json root_;
};

/// The reader works on a copy of a plain StringStream, which would leave the builder's view of it behind.
struct WatchedStream : rapidjson::StringStream {
    using rapidjson::StringStream::GenericStringStream;
};

void write(const Json& value, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    if (value.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.members()) {
            writer.Key(key.data(), key.size());
            write(member, writer);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Json& item : value.items()) write(item, writer);
        writer.EndArray();
    } else if (value.isText()) {
        writer.String(value.text().data(), value.text().size());
    } else if (value.isInteger()) {
        // Has to be tested before `isNumber`, which also accepts whole numbers: 5 would otherwise
        // be written as 5.0.
        writer.Int64(value.integer());
    } else if (value.isNumber()) {
        writer.Double(value.number());
    } else if (value.isBool()) {
        writer.Bool(value.boolean());
    } else {
        writer.Null();
    }
}

}  // namespace

Json::Json() : Json(nullptr, "") {}

Json::Json(Content content, std::string where)
    : data_(std::make_shared<const Data>(Data{std::move(content), std::move(where)})) {}

Json Json::parse(std::string_view text, const std::string& fileName) {
    constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                                rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
    // A string_view need not end in a NUL, which is where a StringStream stops, so the reader gets
    // a terminated copy.
    const std::string terminated(text);
    WatchedStream stream(terminated.c_str());
    Builder builder(stream, fileName);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        throw SourceError(builder.here() + ": broken JSON: " + rapidjson::GetParseError_En(result.Code()));
    }
    return builder.root();
}

template <class T>
const T& Json::as(const char* expected) const {
    if (!is<T>()) fail(std::string("expected ") + expected);
    // The reference points into the shared data and lives as long as some copy of this value does.
    return std::get<T>(data_->content);
}

bool Json::boolean() const {
    return as<bool>("true or false");
}
std::int64_t Json::integer() const {
    return as<std::int64_t>("a whole number");
}
double Json::number() const {
    return isInteger() ? static_cast<double>(integer()) : as<double>("a number");
}
const std::string& Json::text() const {
    return as<std::string>("a text");
}

const Json::Array& Json::items() const {
    // Static, so that the reference outlives a temporary, such as the null value that operator[]
    // gives for an absent member.
    static const Array kNone;
    return isNull() ? kNone : as<Array>("a list");
}

const Json::Members& Json::members() const {
    static const Members kNone;
    return isNull() ? kNone : as<Members>("an object");
}

Json Json::operator[](std::string_view key) const {
    for (const auto& [name, member] : members()) {
        if (name == key) return member;
    }
    // The place is extended so that a later fault names the absent member: below "a.json:3:
    // goals", a missing `count` reads "a.json:3: goals > count". As null has no members, lookups
    // can be chained through it.
    return {nullptr, where() + " > " + std::string(key)};
}

void Json::allowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [name, member] : members()) {
        if (std::ranges::find(keys, name) == keys.end()) member.fail("unknown key \"" + name + "\"");
    }
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void Json::fail(const std::string& reason) const {
    throw SourceError(where() + ": " + reason);
}

}  // namespace pack
