#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

class VTData;
class VTString;

/// One parsed JSON text, shared by all the `VTJsonObject` views into it.
class VTJsonDocument : public Object {
public:
    VTJsonDocument();
    ~VTJsonDocument() override;
    /// Null when the text is not JSON.
    static VTJsonDocument* create(std::string_view text, bool skipByteOrderMark);

    /// Replaces the document; there is none after a failure.
    bool parse(std::string_view text, bool skipByteOrderMark);
    bool parse(const VTData* data);
    const rapidjson::Value* getJsonRoot() const;

    VTString* writeJson() const;
    VTData* writeData() const;
    bool writeToData(VTData& data) const;

private:
    std::unique_ptr<rapidjson::Document> document_;
};

}  // namespace vantor2d
