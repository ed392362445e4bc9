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
    /// How deep arrays and objects may nest. The game's own files nest ten deep at most; what is made of a document
    /// (its values, their copies for a record, their release) is made by recursion, which a deeper text could carry
    /// past the end of the stack.
    static constexpr int kMaxDepth = 100;

    /// Whether NaN and the infinities, which JSON has no words for, read: NaN as null, an infinity as the largest
    /// double of its sign, as a number beyond a double always does. A save reads them, so that one damaged number
    /// costs no more than its field.
    enum class NonFinite { Refused, Read };

    /// Null when the text is not JSON, or nests deeper than `kMaxDepth`.
    static VTJsonDocument* create(std::string_view text, bool skipByteOrderMark);

    /// Replaces the document; there is none after a failure.
    bool parse(std::string_view text, bool skipByteOrderMark, NonFinite nonFinite = NonFinite::Refused);
    bool parse(const VTData* data, NonFinite nonFinite = NonFinite::Refused);
    const rapidjson::Value* getJsonRoot() const;

    VTString* writeJson() const;
    VTData* writeData() const;
    bool writeToData(VTData& data) const;

private:
    std::unique_ptr<rapidjson::Document> document_;
};

}  // namespace vantor2d
