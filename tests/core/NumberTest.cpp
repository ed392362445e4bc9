/*
 * Pins down the value types: how a VTNumber picks its kind from text, converts, compares and
 * calculates, and how ranges and versions are read and ordered. Most checks are tables of edge
 * cases in which the type of the expected literal matters as much as its value. Some conversions
 * and a division by zero also log warnings, and the tests compare these texts exactly.
 */
#include <gtest/gtest.h>

#include "core/values/VTNumber.h"
#include "core/values/VTRange.h"
#include "core/values/VTVersion.h"
#include "support/LogCapture.h"

namespace vantor2d {
namespace {

using Storage = VTNumber::Storage;
using std::int64_t;
using std::uint64_t;

TEST(VTNumber, TextDecidesTheKind) {
    // A point or an 'e' in the text leads to a double, which is why "hello" gives 0.0 but "abc"
    // gives the int 0. The words true and false must be matched first, in any case and without
    // spaces: " true" falls through to 0.0.
    const std::pair<const char*, Storage> cases[] = {
        {"", 0},
        {"-7", -7},
        {"abc", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", int64_t{2147483648}},
        {"-2147483648", int64_t{INT32_MIN}},
        {"1.5", 1.5},
        {"2E3", 2000.0},
        {"hello", 0.0},
        {"TRUE", true},
        {"false", false},
        {" true", 0.0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(VTNumber::create(text)->storage(), expected) << text;
}

TEST(VTNumber, LossyReadingsClampAndSomeWarn) {
    LogCapture log;
    // These readings clamp without a warning. A float source is silent here where the same value
    // as a double warns further down.
    EXPECT_EQ(VTNumber(3e9f).intValue(), INT32_MAX);
    EXPECT_EQ(VTNumber(-1e30).int64Value(), INT64_MIN);
    EXPECT_EQ(VTNumber(1e30).uint64Value(), UINT64_MAX);
    EXPECT_EQ(VTNumber(std::nan("")).intValue(), 0);
    EXPECT_EQ(VTNumber(-2.9).intValue(), -2);
    // UINT32_MAX has no exact float and rounds up to 2^32.
    EXPECT_EQ(VTNumber(UINT32_MAX).floatValue(), 4294967296.f);
    // As a bool, a float this close to zero counts as false, while a double of the same size does
    // not.
    EXPECT_FALSE(VTNumber(1e-8f).boolValue());
    EXPECT_TRUE(VTNumber(1e-8).boolValue());
    EXPECT_TRUE(VTNumber(std::nan("")).boolValue());
    EXPECT_TRUE(log.infos.empty());

    // A whole number beyond the type reads as the nearest that it holds, as a floating one does.
    EXPECT_EQ(VTNumber(UINT32_MAX).intValue(), INT32_MAX);
    EXPECT_EQ(VTNumber(3e9).intValue(), INT32_MAX);
    EXPECT_EQ(VTNumber(-1.5).uintValue(), 0u);
    EXPECT_EQ(VTNumber(int64_t{INT32_MIN}).intValue(), INT32_MIN);
    EXPECT_EQ(VTNumber(int64_t{-5'000'000'000}).intValue(), INT32_MIN);
    EXPECT_EQ(VTNumber(uint64_t{1} << 63).intValue(), INT32_MAX);
    EXPECT_EQ(VTNumber(uint64_t{1} << 63).int64Value(), INT64_MAX);
    EXPECT_EQ(VTNumber(-1).uint64Value(), 0u);
    // An infinity would make the save that holds it unwritable.
    EXPECT_EQ(VTNumber(-1e300).floatValue(), -FLT_MAX);
    EXPECT_EQ(VTNumber(1e300).floatValue(), FLT_MAX);
    // Ten readings, ten lines, in the order of the calls.
    EXPECT_EQ(log.infos, (std::vector<std::string>{
                             "Warning: VTNumber cast unsigned to int overflow!",
                             "Warning: VTNumber cast double to int overflow!",
                             "Warning: VTNumber cast double to uint overflow!",
                             "Warning: VTNumber cast int64 to int overflow!",
                             "Warning: VTNumber cast int64 to int overflow!",
                             "Warning: VTNumber cast uint64 to int overflow!",
                             "Warning: VTNumber cast uint64 to int64 overflow!",
                             "Warning: VTNumber cast int to uint64 overflow!",
                             "Warning: VTNumber cast double to float overflow!",
                             "Warning: VTNumber cast double to float overflow!",
                         }));
}

TEST(VTNumber, ComparesAcrossKinds) {
    struct Case {
        VTNumber::Operand a, b;
        bool equal, less;
    };
    // Equality and order are separate checks, so a row can be both equal and less: against a float
    // an int is compared with a tolerance, yet 1 < 1.0000001f holds exactly. Signed and unsigned
    // values compare by their true value, so -1 lies below UINT64_MAX. The 2^53 + 1 row would come
    // out equal if it were first rounded to a double.
    const Case cases[] = {
        {1, 1.0000001f, true, true},
        {1, 1.0000001, false, true},
        {1u, 1.0000001f, false, true},
        {0, -1e-17, true, false},
        {0u, -1e-17, false, false},
        {-1, UINT32_MAX, false, true},
        {int64_t{-1}, UINT64_MAX, false, true},
        {16'777'217, 16'777'216, false, false},
        {(int64_t{1} << 53) + 1, 0x1p53, false, false},
        {true, 1, false, false},
        {false, true, false, false},
        {true, true, true, false},
        {NAN, NAN, false, false},
        {1, static_cast<VTNumber*>(nullptr), false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        VTNumber a;
        a.setValue(row.a);
        EXPECT_EQ(a == row.b, row.equal);
        EXPECT_EQ(a < row.b, row.less);
        // Greater means neither equal nor less, so it also holds for true against 1, for NaN and
        // for a null number.
        EXPECT_EQ(a > row.b, !row.equal && !row.less);
        // A number equals itself even when it holds NaN, although two separate NaNs differ.
        EXPECT_TRUE(a == a);
    }
}

TEST(VTNumber, ArithmeticPicksTheResultKindAndWraps) {
    LogCapture log;
    // Integer results wrap: INT32_MAX + 1 gives INT32_MIN, and INT32_MIN / -1 stays as it is,
    // where plain C++ division would be undefined. Unsigned operands move to int64 when the result
    // may be negative, so 3u - 5u is -2. A bool operand leaves a number unchanged, as does a
    // division by zero, which warns.
    const std::pair<VTNumber, Storage> cases[] = {
        {VTNumber(INT32_MAX) + 1, INT32_MIN},
        {VTNumber(INT32_MIN) / -1, INT32_MIN},
        {VTNumber(INT64_MIN) / -1, INT64_MIN},
        {VTNumber(-7) / 2, -3},
        {VTNumber(1u) + -2, int64_t{-1}},
        {VTNumber(3u) - 5u, int64_t{-2}},
        {VTNumber(5u) + uint64_t{1}, uint64_t{6}},
        {VTNumber(3) * 0.5f, 1.5f},
        {VTNumber(1.f) + int64_t{1}, 2.0},
        {VTNumber(false) + true, true},
        {VTNumber(5) + true, 5},
        {VTNumber(true) / 3, true},
        {VTNumber(5) / 0.f, 5},
        {-VTNumber(5u), int64_t{-5}},
        {-VTNumber(2.5f), -2.5f},
    };
    for (const auto& row : cases) EXPECT_EQ(row.first.storage(), row.second) << "case " << &row - cases;
    EXPECT_EQ(log.infos, std::vector<std::string>{"Warning: VTNumber divide 0 is illegal!"});
}

TEST(VTRange, KeepsItsBoundsInOrder) {
    const auto bounds = [](const VTRange& range) { return std::pair(range.floatFrom(), range.floatTo()); };
    // Only the first two parts count and are then sorted; a missing second part is 0.
    EXPECT_EQ(bounds(VTRange("7,2.5,1")), std::pair(2.5f, 7.f));
    EXPECT_EQ(bounds(VTRange("-3")), std::pair(-3.f, 0.f));

    VTRange range(2.5f, 0.f);
    // An int bound makes the whole range an int one: 0 to 2.5 becomes 5 and 2, which are then
    // swapped.
    range.setFrom(5);
    EXPECT_EQ(bounds(range), std::pair(2.f, 5.f));
    range.setTo(1.5f);
    EXPECT_EQ(bounds(range), std::pair(1.5f, 2.f));
    // An int is tested against truncated bounds, here 1 to 2, but a float against 1.5 to 2. Both
    // ends belong to the range.
    EXPECT_TRUE(range.contains(1));
    EXPECT_FALSE(range.contains(1.f));
    EXPECT_TRUE(range.contains(2.f));
}

TEST(VTVersion, ComparesCodeByCode) {
    EXPECT_TRUE(VTVersion("1.10") > "1.9");
    EXPECT_TRUE(VTVersion("1.2") < "1.2.0.1");
    // An empty code counts as 0, digits are read up to the first other character, and a fifth code
    // is dropped.
    EXPECT_TRUE(VTVersion("1..3b.4.5") == VTVersion(1, 0, 3, 4));
    EXPECT_TRUE(VTVersion(0, 0, 0, 1).isHigherThan(static_cast<VTVersion*>(nullptr)));

    VTVersion version(1, 2, 3, 4);
    version = "5.6";
    // Assigning a shorter text replaces only the codes it names; 3 and 4 stay.
    EXPECT_TRUE(version == "5.6.3.4");
}

}  // namespace
}  // namespace vantor2d
