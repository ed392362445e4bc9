#pragma once

#include "core/json/VTJsonObject.h"
#include "core/json/VTJsonWriter.h"

namespace vantor2d {

/// The way in and out of JSON. Parsing is strict, unless asked to read NaN and the infinities, and gives null, without
/// a message, for a text that is not JSON. A number beyond a double reads as the largest of its sign.
class VTJson : public VTJsonWriter {
public:
    /// Skips a byte-order mark. The name resolves through the search paths and the package.
    static VTJsonObject* parseFile(std::string_view path);
    static VTJsonObject* parseJson(std::string_view text, bool skipByteOrderMark = false);
    static VTJsonObject* parseJson(const VTData* data,
                                   VTJsonDocument::NonFinite nonFinite = VTJsonDocument::NonFinite::Refused);
    static Retained<VTString> newJsonStringFromFile(std::string_view path);

    /// Leaves the file alone when the text cannot be made.
    static bool writeFile(const VTJsonObject* root, std::string_view path) { return writeText(writeJson(root), path); }
    static bool writeFile(const VTDictionary* root, std::string_view path) { return writeText(writeJson(root), path); }
    static bool writeFile(const VTArray* root, std::string_view path) { return writeText(writeJson(root), path); }

private:
    static bool writeText(const VTString* text, std::string_view path);
};

}  // namespace vantor2d
