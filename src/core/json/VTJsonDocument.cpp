#include "core/json/VTJsonDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/json/HugeNumbers.h"
#include "core/values/VTData.h"
#include "core/values/VTString.h"

namespace vantor2d {
namespace {

using rapidjson::SizeType;

/// Builds the document from the reader's events, and stops at a bracket that opens deeper than `kMaxDepth`. Holds
/// NaN as null and an infinity as the largest double of its sign, which a writer can write again.
class Builder {
public:
    explicit Builder(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(std::int64_t value) { return document_.Int64(value); }
    bool Uint64(std::uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) {
        if (std::isnan(value)) return document_.Null();
        return document_.Double(std::clamp(value, -kLargest, kLargest));
    }
    bool RawNumber(const char* text, SizeType length, bool copy) { return document_.RawNumber(text, length, copy); }
    bool String(const char* text, SizeType length, bool copy) { return document_.String(text, length, copy); }
    bool Key(const char* text, SizeType length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return open() && document_.StartObject(); }
    bool EndObject(SizeType count) { return close() && document_.EndObject(count); }
    bool StartArray() { return open() && document_.StartArray(); }
    bool EndArray(SizeType count) { return close() && document_.EndArray(count); }

private:
    static constexpr double kLargest = std::numeric_limits<double>::max();

    bool open() { return ++depth_ <= VTJsonDocument::kMaxDepth; }
    bool close() { return --depth_ >= 0; }

    rapidjson::Document& document_;
    int depth_ = 0;
};

}  // namespace

VTJsonDocument::VTJsonDocument() = default;
VTJsonDocument::~VTJsonDocument() = default;

VTJsonDocument* VTJsonDocument::create(std::string_view text, bool skipByteOrderMark) {
    auto* document = make<VTJsonDocument>();
    return document->parse(text, skipByteOrderMark) ? document : nullptr;
}

bool VTJsonDocument::parse(std::string_view text, bool skipByteOrderMark, NonFinite nonFinite) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (skipByteOrderMark && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    // Up to the first zero byte, as a text without a length. Iterative, so that a reply from the network cannot
    // overflow the stack with brackets.
    const std::string terminated = withHugeNumbersCapped(text.substr(0, text.find('\0')));
    bool parsed = false;
    const auto read = [&](rapidjson::Document& document) {
        rapidjson::StringStream stream(terminated.c_str());
        Builder builder(document);
        rapidjson::Reader reader;
        constexpr unsigned kStrict = rapidjson::kParseIterativeFlag;
        const rapidjson::ParseResult result =
            nonFinite == NonFinite::Read ? reader.Parse<kStrict | rapidjson::kParseNanAndInfFlag>(stream, builder)
                                         : reader.Parse<kStrict>(stream, builder);
        parsed = !result.IsError();
        return parsed;
    };
    document_ = std::make_unique<rapidjson::Document>();
    document_->Populate(read);
    if (!parsed) document_.reset();
    return document_ != nullptr;
}

bool VTJsonDocument::parse(const VTData* data, NonFinite nonFinite) {
    return data && parse(data->asString(), false, nonFinite);
}

const rapidjson::Value* VTJsonDocument::getJsonRoot() const {
    return document_.get();
}

VTString* VTJsonDocument::writeJson() const {
    VTData data;
    return writeToData(data) ? VTString::create(data.asString()) : nullptr;
}

VTData* VTJsonDocument::writeData() const {
    VTData* data = VTData::create();
    return writeToData(*data) ? data : nullptr;
}

bool VTJsonDocument::writeToData(VTData& data) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    if (!document_ || !document_->Accept(writer)) return false;
    data.setString({buffer.GetString(), buffer.GetSize()});
    return true;
}

}  // namespace vantor2d
