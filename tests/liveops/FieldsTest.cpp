#include <gtest/gtest.h>

#include "core/archive/VTDecodeReport.h"
#include "core/values/Counts.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/Fields.h"

namespace plumvale {
namespace {

enum class Shape { Round = 1, Square = 2 };

struct Part final : Coded<VTCoding> {
    int stock = 7;
    void code(Fields& fields) override { fields.count("1", stock); }
};

/// A record of one field of each domain, and a part inside it, whose keys nest.
struct Sample final : Coded<VTCoding> {
    int coins = 0;
    int level = 1;
    int picture = 0;
    Shape shape = Shape::Round;
    std::string design;
    Retained<Part> part;

    void code(Fields& fields) override {
        fields.count("1", coins);
        fields.bounded("2", level, 1, 3);
        fields.known(
            "3", picture, [](int id) { return id >= 0 && id < 3; }, 0);
        fields.known(
            "4", shape, [](Shape each) { return each == Shape::Round || each == Shape::Square; }, Shape::Round);
        fields.known(
            "5", design, [](const std::string& name) { return name == "fern" || name == "moss"; }, "fern");
        fields.record("6", part);
    }
};

struct Read {
    Retained<Sample> sample = make<Sample>();
    Retained<VTDecodeReport> report = VTDecodeReport::create();

    explicit Read(const std::string& json) { sample->initWithCoder(VTCoder::getDecodeObject(parse(json), report)); }
};

TEST(Fields, AValueOutsideItsDomainDamagesTheRecordAndReadsWithinIt) {
    const struct {
        const char* json;
        std::string damage;
        std::string readsAs;
        int coins = 5, level = 2, picture = 1;
        Shape shape = Shape::Square;
        const char* design = "moss";
    } cases[] = {
        {R"({"1": 5, "2": 2, "3": 1, "4": 2, "5": "moss"})", "", ""},
        {R"({"1": 5, "2": 2, "3": 1, "4": 2})", "", "", 5, 2, 1, Shape::Square, ""},
        {R"({"1": null, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" holds null, not a number)", "", 0},
        {R"({"1": -5, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is below 0)", R"("1" as 0)", 0},
        {R"({"1": 1e300, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is beyond what its field holds)",
         R"("1" as 1000000000)", kMostCount},
        {R"({"1": 1000000001, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is above 1000000000)",
         R"("1" as 1000000000)", kMostCount},
        {R"({"1": 5, "2": 0, "3": 1, "4": 2, "5": "moss"})", R"("2" is below 1)", R"("2" as 1)", 5, 1},
        {R"({"1": 5, "2": 9, "3": 1, "4": 2, "5": "moss"})", R"("2" is above 3)", R"("2" as 3)", 5, 3},
        {R"({"1": 5, "2": 2, "3": 3, "4": 2, "5": "moss"})", R"("3" names nothing that exists)", R"("3" as 0)", 5, 2,
         0},
        {R"({"1": 5, "2": 2, "3": 1, "4": 7, "5": "moss"})", R"("4" names nothing that exists)", R"("4" as 1)", 5, 2, 1,
         Shape::Round},
        {R"({"1": 5, "2": 2, "3": 1, "4": 2, "5": "oak"})", R"("5" names nothing that exists)", R"("5" as "fern")", 5,
         2, 1, Shape::Square, "fern"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const Read read(row.json);
        EXPECT_EQ(read.report->damage(), row.damage);
        EXPECT_EQ(read.report->readsAs(), row.readsAs);
        EXPECT_EQ(read.sample->coins, row.coins);
        EXPECT_EQ(read.sample->level, row.level);
        EXPECT_EQ(read.sample->picture, row.picture);
        EXPECT_EQ(read.sample->shape, row.shape);
        EXPECT_EQ(read.sample->design, row.design);
    }
}

TEST(Fields, ADamagedFieldIsNamedByItsWholePathAndOnlyTheFirstIsKept) {
    const Read nested(R"({"6": {"VTCK": "VTC", "VTVK": {"1": -1}}})");
    EXPECT_EQ(nested.report->damage(), R"("6"."1" is below 0)");
    EXPECT_EQ(nested.report->readsAs(), R"("6"."1" as 0)");
    ASSERT_TRUE(nested.sample->part);
    EXPECT_EQ(nested.sample->part->stock, 0);

    const Read twice(R"({"2": 7, "6": {"VTCK": "VTC", "VTVK": {"1": -1}}})");
    EXPECT_EQ(twice.report->damage(), R"("2" is above 3)");
    EXPECT_EQ(twice.sample->part->stock, 0);

    const Read null(R"({"6": null})");
    EXPECT_EQ(null.report->damage(), R"("6" holds null, not a record)");
    EXPECT_FALSE(null.sample->part);
}

}  // namespace
}  // namespace plumvale
