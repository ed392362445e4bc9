#include "core/json/VTJsonDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/values/VTData.h"
#include "core/values/VTString.h"

namespace vantor2d {

VTJsonDocument::VTJsonDocument() = default;
VTJsonDocument::~VTJsonDocument() = default;

VTJsonDocument* VTJsonDocument::create(std::string_view text, bool skipByteOrderMark) {
    auto* document = make<VTJsonDocument>();
    return document->parse(text, skipByteOrderMark) ? document : nullptr;
}

bool VTJsonDocument::parse(std::string_view text, bool skipByteOrderMark) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (skipByteOrderMark && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    // Not the overload with a length, which always skips the mark. Iterative, so that a reply from the network cannot
    // overflow the stack with brackets.
    document_ = std::make_unique<rapidjson::Document>();
    if (document_->Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str()).HasParseError()) document_.reset();
    return document_ != nullptr;
}

bool VTJsonDocument::parse(const VTData* data) {
    return data && parse(data->asString(), false);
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
