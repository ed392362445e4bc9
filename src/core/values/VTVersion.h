/*
 * Holds a version as four ints and ranks them as numbers, not as text, so "1.12" is higher than
 * "1.9". Each comparison first turns its other side into an Operand, so that versions, pointers
 * and texts all meet the same three tests on the codes.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/archive/VTCoding.h"

namespace vantor2d {

/// A version number of four codes, such as 1.12.3.0, compared code by code.
class VTVersion : public VTCoding {
public:
    using Codes = std::array<int, 4>;

    /// The other side of a comparison: a version or a dotted text. A null pointer counts as 0.0.0.0.
    struct Operand {
        Operand(const VTVersion& version) : codes(version.codes_) {}
        Operand(const VTVersion* version) : codes(version ? version->codes_ : Codes{}) {}
        Operand(const Retained<VTVersion>& version) : Operand(version.get()) {}
        // Parsed into a new version, so pieces that the text lacks count as 0 here: "1.2" equals
        // 1.2.0.0.
        Operand(const std::convertible_to<std::string_view> auto& text) : Operand(VTVersion(text)) {}

        // A copy, so it stays valid after the temporary version that a text is parsed into is
        // gone.
        Codes codes;
    };

    VTVersion() = default;
    explicit VTVersion(std::string_view text) { setVersion(text); }
    VTVersion(int code1, int code2, int code3, int code4) : codes_{code1, code2, code3, code4} {}

    static VTVersion* create(std::string_view text) { return make<VTVersion>(text); }
    static VTVersion* create(int code1, int code2, int code3, int code4) {
        return make<VTVersion>(code1, code2, code3, code4);
    }

    /// A code for which the text has no piece keeps its value: "5.6" read into 1.2.3.4 gives 5.6.3.4.
    void setVersion(std::string_view text);
    VTVersion& operator=(std::string_view text);
    // Null sets all four codes to 0, unlike a short text, which leaves the rest alone.
    VTVersion& operator=(const VTVersion* other);

    int getVersionCode1() const { return codes_[0]; }
    int getVersionCode2() const { return codes_[1]; }
    int getVersionCode3() const { return codes_[2]; }
    int getVersionCode4() const { return codes_[3]; }
    void setVersionCode1(int code) { codes_[0] = code; }
    void setVersionCode2(int code) { codes_[1] = code; }
    void setVersionCode3(int code) { codes_[2] = code; }
    void setVersionCode4(int code) { codes_[3] = code; }

    bool isEqual(const Operand& other) const { return codes_ == other.codes; }
    bool isHigherThan(const Operand& other) const { return codes_ > other.codes; }
    bool isSmallerThan(const Operand& other) const { return codes_ < other.codes; }
    bool operator==(const auto& other) const { return isEqual(other); }
    bool operator>(const Operand& other) const { return isHigherThan(other); }
    bool operator<(const Operand& other) const { return isSmallerThan(other); }
    bool operator>=(const Operand& other) const { return !isSmallerThan(other); }
    bool operator<=(const Operand& other) const { return !isHigherThan(other); }

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    // The braces zero the codes. The text constructor needs that, because setVersion leaves codes
    // without a piece untouched.
    Codes codes_{};
};

}  // namespace vantor2d
