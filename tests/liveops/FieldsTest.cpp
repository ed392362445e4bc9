/*
 * Decodes small records from JSON and checks how each kind of field treats values that are absent,
 * malformed or outside its domain. A record's code() declares its fields; initWithCoder() reads
 * them, and a VTDecodeReport notes the first damage found and, where a value was replaced, what it
 * reads as. Reading goes on after damage, so the tests compare both the report and the values that
 * the record ends up with. Most tests are tables whose rows are traced by their JSON.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/archive/VTDecodeReport.h"
#include "core/values/Counts.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/Fields.h"

namespace plumvale {
namespace {

enum class Shape { Round = 1, Square = 2 };

// Stock starts at 7 so that a damaged stock read as 0 can be told from one that was not read at
// all.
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
    double seen = 0;
    Retained<Part> part;

    // The order of these calls matters to the report, which keeps only the first damage: "2" is
    // read before the nested "6", so its damage hides the part's.
    void code(Fields& fields) override {
        fields.count("1", coins);
        fields.positive("7", seen);
        // A number outside the range moves to the nearer end: 0 reads as 1 and 9 as 3.
        fields.bounded("2", level, 1, 3);
        // An unknown name has no nearer neighbour, so it reads as the fallback: 3 becomes 0 here,
        // not 2.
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

    // The members are set up before this body runs, so the decoder can write to both. The report
    // stays beside the sample for a test to inspect after the read.
    explicit Read(const std::string& json) { sample->initWithCoder(VTCoder::getDecodeObject(parse(json), report)); }
};

TEST(Fields, AValueOutsideItsDomainDamagesTheRecordAndReadsWithinIt) {
    // The defaults match the first row's JSON, so a row states only what differs. Values are given
    // by position: a row that changes a late member such as seen must repeat those before it.
    const struct {
        const char* json;
        std::string damage;
        std::string readsAs;
        int coins = 5, level = 2, picture = 1;
        Shape shape = Shape::Square;
        const char* design = "moss";
        double seen = 0;
    } cases[] = {
        {R"({"1": 5, "2": 2, "3": 1, "4": 2, "5": "moss"})", "", ""},
        {R"({"1": 5, "2": 2, "3": 1, "4": 2})", "", "", 5, 2, 1, Shape::Square, ""},
        {R"({"1": null, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" holds null, not a number)", "", 0},
        {R"({"1": -5, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is below 0)", R"("1" as 0)", 0},
        {R"({"1": 1e300, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is beyond what its field holds)",
         R"("1" as 1000000000)", kMostCount},
        {R"({"1": 1000000001, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is above 1000000000)",
         R"("1" as 1000000000)", kMostCount},
        // A fraction is no count, level or name that the game writes, nor its whole part.
        {R"({"1": 1.5, "2": 2, "3": 1, "4": 2, "5": "moss"})", R"("1" is not a whole number)", R"("1" as 1)", 1},
        {R"({"1": 5, "2": 2.5, "3": 1, "4": 2, "5": "moss"})", R"("2" is not a whole number)", R"("2" as 2)"},
        {R"({"1": 5, "2": 2, "3": 1, "4": 2.0, "5": "moss"})", "", ""},
        // A time that a clock ran far ahead to is kept; one that no clock reaches is not.
        {R"({"1": 5, "2": 2, "3": 1, "4": 2, "5": "moss", "7": 1e11})", "", "", 5, 2, 1, Shape::Square, "moss", 1e11},
        {R"({"1": 5, "2": 2, "3": 1, "4": 2, "5": "moss", "7": 1e300})", R"("7" is later than any clock reaches)",
         R"("7" as 253402300799)", 5, 2, 1, Shape::Square, "moss", kLatestTime},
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
        // The damage says what was wrong and readsAs() what was taken instead. They are checked
        // apart because a null has damage but no replacement text, while its count still reads as
        // 0.
        EXPECT_EQ(read.report->damage(), row.damage);
        EXPECT_EQ(read.report->readsAs(), row.readsAs);
        EXPECT_EQ(read.sample->coins, row.coins);
        EXPECT_EQ(read.sample->level, row.level);
        EXPECT_EQ(read.sample->picture, row.picture);
        EXPECT_EQ(read.sample->shape, row.shape);
        EXPECT_EQ(read.sample->design, row.design);
        // Exact comparison holds for a double here, since a time is either kept as parsed or
        // replaced by the limit itself.
        EXPECT_EQ(read.sample->seen, row.seen);
    }
}

/// Fields whose values before a read lie outside their domains, as a record made to be read may hold them.
struct Blank final : Coded<VTCoding> {
    int coins = 0;
    int day = 0;
    int tier = 0;
    // Starts at 1, which its field does not know, so a result of 2 can come only from the read.
    int ladder = 1;
    int building = 0;

    void code(Fields& fields) override {
        fields.count("1", coins);
        // The starting 0 lies below the range, so a save without this key reads as day 1.
        fields.bounded("2", day, 1, 7);
        // The last argument is the usual value, which a save leaves out. It may lie outside 1 to
        // 5: an absent key reads as 0 and is not raised to 1.
        fields.bounded("3", tier, 1, 5, 0);
        fields.known(
            "4", ladder, [](int id) { return id == 2; }, 2);
        // The fallback 0 fails the field's own test, so nothing valid can stand in for an absent
        // key, and that counts as damage. The field above falls back to 2, which it knows, and
        // reports none.
        fields.known(
            "5", building, [](int id) { return id > 0; }, 0);
    }
};

TEST(Fields, AMissingKeyReadsAsWhatTheNextReadTakesWhole) {
    // Building has no column, as its row is judged by the damage alone. The others default to 3, 4
    // and 2, the values that most rows write.
    const struct {
        const char* json;
        std::string damage;
        int day = 3, tier = 4, ladder = 2;
    } cases[] = {
        // A field written always is taken into its domain, as the save that follows writes it.
        {R"({"1": 5, "3": 4, "4": 2, "5": 9})", "", 1},
        // A usual value is not written, wherever it lies.
        {R"({"1": 5, "2": 3, "4": 2, "5": 9})", "", 3, 0},
        // A save from before a key was written names nothing there, which reads as the fallback.
        {R"({"1": 5, "2": 3, "3": 4, "5": 9})", ""},
        // What names the record is missing, and its fallback names nothing.
        {R"({"1": 5, "2": 3, "3": 4, "4": 2})", R"("5" is missing)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const Retained<Blank> blank = make<Blank>();
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        blank->initWithCoder(VTCoder::getDecodeObject(parse(row.json), report));
        EXPECT_EQ(report->damage(), row.damage);
        // The first row has no "2", so the day is 1 where the other rows read 3.
        EXPECT_EQ(blank->day, row.day);
        EXPECT_EQ(blank->tier, row.tier);
        EXPECT_EQ(blank->ladder, row.ladder);
    }
}

// The number starts at 0, outside its range of 1 to 7, so a record saved without one reads as
// number 1.
struct Numbered final : Coded<VTCoding> {
    int number = 0;
    int stock = 0;
    int getNumber() const { return number; }
    void code(Fields& fields) override {
        fields.bounded("1", number, 1, 7);
        fields.count("2", stock);
    }
};

struct Week final : Coded<VTCoding> {
    std::map<int, Retained<Numbered>> days;
    // The saved form is a list; getNumber() supplies the map's key for each record. It can do so
    // only once the record's fields are read, and two records with the same number meet at one
    // key.
    void code(Fields& fields) override { fields.records("1", days, &Numbered::getNumber); }
};

TEST(Fields, TwoRecordsOfOneNumberDamageTheirList) {
    const Retained<Week> week = make<Week>();
    const Retained<VTDecodeReport> report = VTDecodeReport::create();
    // The second lacks its number, which reads as the first's.
    week->initWithCoder(VTCoder::getDecodeObject(parse(R"({"1": [{"VTCK": "VTC", "VTVK": {"1": 1, "2": 4}},
                                                                  {"VTCK": "VTC", "VTVK": {"2": 6}}]})"),
                                                 report));
    EXPECT_EQ(report->damage(), R"("1" holds two records of one number)");
    // The size must be certain before at(1) is asked for, since that throws when the key is
    // absent.
    ASSERT_EQ(week->days.size(), 1u);
    // Of two records with one number the later stays: 6 is the second's stock, 4 was the first's.
    EXPECT_EQ(week->days.at(1)->stock, 6);
}

TEST(Fields, ADamagedFieldIsNamedByItsWholePathAndOnlyTheFirstIsKept) {
    const Read nested(R"({"6": {"VTCK": "VTC", "VTVK": {"1": -1}}})");
    EXPECT_EQ(nested.report->damage(), R"("6"."1" is below 0)");
    EXPECT_EQ(nested.report->readsAs(), R"("6"."1" as 0)");
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_TRUE(nested.sample->part);
    // The damaged -1 became 0; the 7 that a new part holds would mean that the field was skipped.
    EXPECT_EQ(nested.sample->part->stock, 0);

    const Read twice(R"({"2": 7, "6": {"VTCK": "VTC", "VTVK": {"1": -1}}})");
    EXPECT_EQ(twice.report->damage(), R"("2" is above 3)");
    // Only the report stops at the first damage. The part's -1 is still brought to 0, though no
    // message names it.
    EXPECT_EQ(twice.sample->part->stock, 0);

    const Read null(R"({"6": null})");
    EXPECT_EQ(null.report->damage(), R"("6" holds null, not a record)");
    // A null where a record belongs leaves the pointer empty and makes no part with default
    // values.
    EXPECT_FALSE(null.sample->part);
}

struct Joined final : Coded<VTCoding> {
    std::vector<int> ids;
    void code(Fields& fields) override { fields.joined("1", ids, ","); }
};

// Damage costs a piece and not the list: "3,x,4" keeps 3 and 4 in order. A piece must be a whole
// number from end to end, so "3x" and " 7" are dropped. Unlike a count, which reads 1.5 as 1 and
// holds large values to its limit, a fraction or a number too large for an int is left out.
TEST(Fields, APieceOfAJoinedTextThatIsNoWholeNumberIsLeftOutAsDamage) {
    const struct {
        const char* json;
        std::vector<int> ids;
        bool isDamaged;
    } cases[] = {
        {R"({"1": "3,-4,12"})", {3, -4, 12}, false},
        {R"({"1": "3,x,4"})", {3, 4}, true},
        {R"({"1": "3x"})", {}, true},
        {R"({"1": "1.5,2"})", {2}, true},
        {R"({"1": " 7"})", {}, true},
        {R"({"1": "99999999999"})", {}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const Retained<Joined> joined = make<Joined>();
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        joined->initWithCoder(VTCoder::getDecodeObject(parse(row.json), report));
        EXPECT_EQ(joined->ids, row.ids);
        // The message is the same whichever piece failed and however it did, so a flag in the
        // table is enough.
        EXPECT_EQ(report->damage(), row.isDamaged ? R"("1" holds something other than a number)" : "");
    }
}

}  // namespace
}  // namespace plumvale
