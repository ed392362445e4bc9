#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace vantor2d {

/// A boxed text, and the game's rules for reading numbers, truth values and lists out of any text. All work on bytes.
class VTString final : public Object {
public:
    /// The other side of a comparison or a search. A null pointer matches nothing.
    struct Operand {
        Operand(const char* bytes) : text(bytes ? bytes : ""), isNull(!bytes) {}
        Operand(std::string_view bytes) : text(bytes) {}
        Operand(const std::string& bytes) : text(bytes) {}
        Operand(const VTString& other) : text(other.text_) {}
        Operand(const VTString* other) : text(other ? other->text_ : std::string_view()), isNull(!other) {}

        std::string_view text;
        bool isNull = false;
    };

    VTString() = default;
    explicit VTString(std::string_view text) : text_(text) {}

    static VTString* create(std::string_view text) { return make<VTString>(text); }
    static VTString* createWithString(const VTString& other) { return make<VTString>(other); }
    [[gnu::format(printf, 1, 2)]] static VTString* createWithFormat(const char* format, ...);
    /// Output beyond 102,399 bytes is cut off.
    bool initWithFormatAndValist(const char* format, std::va_list arguments);

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    /// The number that the text begins with; zero when there is none.
    static int intValue(std::string_view text);
    static unsigned uintValue(std::string_view text);
    static std::int64_t int64Value(std::string_view text);
    static float floatValue(std::string_view text);
    static double doubleValue(std::string_view text);
    /// Every text is true but the empty one, "0" and "false" in any case.
    static bool boolValue(std::string_view text);

    int intValue() const { return intValue(text_); }
    unsigned uintValue() const { return uintValue(text_); }
    std::int64_t int64Value() const { return int64Value(text_); }
    float floatValue() const { return floatValue(text_); }
    double doubleValue() const { return doubleValue(text_); }
    bool boolValue() const { return boolValue(text_); }

    /// Only ASCII letters change.
    static std::string lowercaseString(std::string_view text);
    static std::string uppercaseString(std::string_view text);
    std::string lowercaseString() const { return lowercaseString(text_); }
    std::string uppercaseString() const { return uppercaseString(text_); }
    VTString* lowercaseVTString() const { return create(lowercaseString()); }
    VTString* uppercaseVTString() const { return create(uppercaseString()); }

    /// Both sides count up to their first NUL.
    bool isEqual(const Operand& other) const;
    bool operator==(const auto& other) const { return isEqual(other); }
    /// Whether the operand's bytes stand as one run in the text. An empty operand is in every text.
    bool containsString(const Operand& other) const {
        return !other.isNull && text_.find(other.text) != std::string::npos;
    }

    /// The pieces between the separators. An empty text or separator gives no pieces.
    static std::vector<std::string> componentsSeparatedByStringV(std::string_view text, std::string_view separator,
                                                                 bool dropEmpty = false);
    /// The flag is a template so that a separator written as a literal can never be taken for it.
    std::vector<std::string> componentsSeparatedByStringV(std::string_view separator,
                                                          std::same_as<bool> auto dropEmpty) const {
        return componentsSeparatedByStringV(text_, separator, dropEmpty);
    }

private:
    std::string text_;
};

}  // namespace vantor2d
