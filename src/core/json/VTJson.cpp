#include "core/json/VTJson.h"

#include "core/MakeRetained.h"
#include "engine/system/Files.h"

namespace vantor2d {

VTJsonObject* VTJson::parseFile(std::string_view path) {
    const Retained<VTString> text = newJsonStringFromFile(path);
    return text ? parseJson(text->getString(), true) : nullptr;
}

VTJsonObject* VTJson::parseJson(std::string_view text, bool skipByteOrderMark) {
    VTJsonObject* root = VTJsonObject::create();
    return root->parse(text, skipByteOrderMark) ? root : nullptr;
}

VTJsonObject* VTJson::parseJson(const VTData* data, VTJsonDocument::NonFinite nonFinite) {
    VTJsonObject* root = VTJsonObject::create();
    return root->parse(data, nonFinite) ? root : nullptr;
}

Retained<VTString> VTJson::newJsonStringFromFile(std::string_view path) {
    const std::optional<std::string> text = Files::readText(path);
    return text ? makeRetained<VTString>(*text) : nullptr;
}

bool VTJson::writeText(const VTString* text, std::string_view path) {
    return text && Files::write(path, text->getString());
}

}  // namespace vantor2d
