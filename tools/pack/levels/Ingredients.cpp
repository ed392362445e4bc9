/*
 * Holds one constant table of what a derived level can be made of and hands it out as a read-only
 * span. A row joins a display name, a KindKey, a role, a way, a lay function from pack::lays and
 * the moves each piece costs, and some rows add settings for the lay function and a list of
 * further kinds. The KindKey ties a row to the introductions table, where Introductions::knows
 * looks it up, and to the kinds table, which finds the display name by it. The functions
 * scattered, large and locks serve several rows each, so those rows differ by their values, while
 * every other lay function serves a single row.
 */
#include "level/goals/BoardCounts.h"
#include "pack/levels/Lays.h"

namespace pack {
namespace {

using namespace lays;
using plumvale::kCandyInAPinata;
using plumvale::kDoughnutsOnAPlatter;
using plumvale::kPeachesOnAPlatter;

// The key is the element type as plain decimal text without padding, "1" and not "01", because
// Introductions::knows compares it as text. In the scattered and large rows the cell text ends in
// the same type: the firecracker has type 31 and the cell "30000231", and 30000231 % 100 = 31.
// Change both together when a type changes, or the level lays something other than what the
// introductions allowed.
constexpr KindKey element(const char* type) {
    return {"elements", type};
}
// The digit is the one at the ten-thousands place of an element's number, so an element 40012
// carries lock "4" on type 12. The bubble is the exception: it is listed as "locks/bubble" and its
// cell is 100000000, which has a 1 at the hundred-millions place and no lock digit.
constexpr KindKey lock(const char* digit) {
    return {"locks", digit};
}
// Cover numbers are a space of their own: cover("1") is ice while element("1") is the drink, and
// the section name keeps the two keys apart.
constexpr KindKey cover(const char* kind) {
    return {"covers", kind};
}
// Features have names in place of numbers. The spelling must match the introductions file exactly,
// since an unlisted key counts as not introduced and raises no error.
constexpr KindKey feature(const char* name) {
    return {"features", name};
}

// Goal rows that use scattered or large start their settings with the name of the goal that counts
// them, and so does the UFO, which uses locks.
constexpr Role G = Role::Goal;
// Hindrance rows that use scattered or large have nullptr in place of a goal name, as nothing
// counts them.
constexpr Role H = Role::Hindrance;
// Board rows cost 0 moves each. Some hindrances do too, such as the tarp, so a cost of 0 does not
// tell the role.
constexpr Role B = Role::Board;
constexpr Way P = Way::Plain;
// Each row laid by large is upright, and so is each row whose settings end in a piece of JSON. The
// ways without a short name here are written out in the rows that need them.
constexpr Way U = Way::Upright;

// The moves each are what the bot needs on boards of this kind, so that its rates come out near their targets before
// the tuning table corrects them.
constexpr Ingredient kIngredients[] = {
    // Shapes the board
    {"portals", feature("portals"), B, Way::KeepsTile, portals, 0},
    {"pipes", feature("pipes"), B, Way::KeepsTile, pipes, 0},
    {"ropes", feature("ropes"), B, Way::KeepsTile, ropes, 0},
    // In the way                                                       moves each
    {"chain", lock("1"), H, Way::KeepsTile, locks, 0.3, {.strongest = 2}},
    {"cross chain", lock("5"), H, Way::KeepsTile, locks, 0.4, {.strongest = 1}},
    {"ice lock", lock("4"), H, P, locks, 0.35, {.strongest = 2}},
    {"hedge", lock("3"), H, P, locks, 0.4, {.strongest = 1}},
    {"tough grass", lock("2"), H, P, locks, 0.5, {.strongest = 1}},
    {"grape jam", element("13"), H, P, grapeJam, 0.5},
    {"cloud", cover("11"), H, Way::KeepsTile, clouds, 0.3},
    {"ice", cover("1"), H, P, iceCover, 0.3},
    {"louvers", feature("louvers"), H, U, louvers, 0},
    {"tarp", feature("tarps"), H, U, tarp, 0},
    {"blanket", feature("blankets"), H, U, blanket, 0.12},
    {"movable tiles", feature("movableTiles"), H, U, movableTiles, 0},
    {"coffer", feature("coffers"), H, U, coffer, 1.5},
    {"bowknot", element("19"), H, U, bowknots, 0.4},
    {"chemical shelf", element("51"), H, U, shelf, 1.5, {}, {element("52")}},
    //                                                                       goal   cell     most pairs  stage
    {"windmill", element("6"), H, P, scattered, 0.2, {nullptr, "6", 1, 2, 3, 0}},
    {"mystery box", element("18"), H, P, scattered, 0.5, {nullptr, "118", 1, 1, 2, 0}},
    {"item spawner", element("16"), H, P, scattered, 0.5, {nullptr, "{c}016", 1, 1, 1, 0}},
    {"vacuum", element("23"), H, P, scattered, 0.2, {nullptr, "30000023", 1, 1, 1, 0}},
    {"firecracker", element("31"), H, P, scattered, 0.1, {nullptr, "30000231", 1, 1, 2, 0}},
    {"plane", element("20"), H, U, scattered, 0.3, {nullptr, "3000{c}020", 1, 1, 1, 0, 1, R"({"3": {"2": 10}})"}},
    {"watch", element("33"), H, U, scattered, 0.2, {nullptr, "33", 1, 1, 2, 0, 1, R"({"7": {"1": 3}})"}},
    {"magic orb", element("38"), H, P, scattered, 0.2, {nullptr, "38", 1, 1, 1, 0}},
    {"paint", element("39"), H, P, scattered, 0.2, {nullptr, "{c}139", 1, 1, 1, 0}},
    {"mirror", element("45"), H, P, scattered, 0.5, {nullptr, "{s}45", 2, 1, 2, 0.3}},
    {"firework box", element("44"), H, P, scattered, 0.6, {nullptr, "244", 1, 1, 2, 0}},
    {"boom box", element("35"), H, U, large, 1.5, {nullptr, "335", 1, 1, 1, 0}},
    // To collect
    {"crate", element("11"), G, P, crates, 0.55},
    {"drink", element("1"), G, Way::FallsOut, drinks, 4.75},
    {"drink spawner", element("24"), G, Way::FallsOut, drinkSpawner, 5.0},
    {"carpet", cover("2"), G, Way::Spreads, carpet, 0.4},
    {"honey jar", element("40"), G, Way::Spreads, honey, 0.4},
    {"water", cover("3"), G, P, water, 1.1},
    {"bucket", element("25"), G, P, buckets, 1.6},
    {"lawn", cover("4"), G, P, grass, 0.7},
    {"plant sculpture", element("53"), G, U, plantSculpture, 0.8},
    {"bubble spawner", element("21"), G, P, bubbleSpawners, 2.0},
    {"popsicles", feature("popsicles"), G, U, popsicles, 2.0},
    {"animal", element("4"), G, U, animal, 1.2, {}, {element("5"), element("3")}},
    {"soda", element("32"), G, U, sodas, 1.4},
    {"hose", element("36"), G, U, hoses, 5.0},
    {"spool", element("34"), G, U, spools, 6.0},
    {"generators", feature("generators"), G, Way::FallsIn, generator, 1.5},
    {"small fish box", element("55"), G, U, fishBoxes, 2.5, {}, {element("54")}},
    {"UFO", lock("8"), G, P, locks, 1.5, {"ufo", "", 1, 0, 0, 0}},
    //                                                                          goal     cell   most pairs  stage each
    {"coconut", element("12"), G, P, scattered, 0.9, {"coconut", "{s}12", 2, 3, 6, 0.5}},
    {"bubble", lock("bubble"), G, P, scattered, 0.55, {"bubble", "100000000", 1, 5, 10, 0}},
    {"cherry", element("15"), G, P, scattered, 1.0, {"cherry", "{s}15", 2, 3, 5, 0.4}},
    {"jar", element("22"), G, P, scattered, 2.4, {"jar", "7{s}22", 3, 2, 4, 0.6}},
    {"flower bud", element("26"), G, P, scattered, 1.2, {"flower", "{c}026", 1, 3, 5, 0}, {element("27")}},
    {"fire balloon", element("17"), G, P, scattered, 5.0, {"balloon", "17", 1, 1, 3, 0}},
    {"rabbit", element("30"), G, P, scattered, 2.0, {"rabbit", "{s}30", 2, 2, 4, 0.5}},
    {"pinata", element("28"), G, P, scattered, 6.0, {"candy", "228", 1, 1, 2, 0, kCandyInAPinata}, {element("29")}},
    {"popper", element("46"), G, P, scattered, 12.0, {"popcorn", "46", 1, 1, 1, 0, 3}, {element("47")}},
    {"cracker box", element("37"), G, P, scattered, 5.5, {"crackers", "337", 1, 1, 2, 0, 3}},
    {"coloured box", element("41"), G, P, scattered, 1.2, {"coloredBox", "{c}141", 1, 2, 4, 0}},
    {"birdhouse", element("42"), G, P, scattered, 6.5, {"bird", "42", 1, 1, 1, 0, 4}},
    {"dice", element("43"), G, U, scattered, 2.5, {"dice", "{c}043", 1, 1, 3, 0, 1, R"({"11": {"1": 3}})"}},
    {"chick knight", element("56"), G, P, scattered, 3.0, {"knight", "{s}56", 2, 2, 3, 0.5}},
    {"peach platter", element("14"), G, U, large, 10.0, {"peach", "14", 1, 1, 1, 0, kPeachesOnAPlatter}},
    {"doughnut platter",
     element("48"),
     G,
     U,
     large,
     5.0,
     {"doughnut", "48", 1, 1, 1, 0, kDoughnutsOnAPlatter, R"({"13": {"1": ["{c}", "{c}", "{c}", "{c}"]}})"}},
};

}  // namespace

// The span points into the constant array, so it stays valid for the whole run and callers may
// keep it. Give each KindKey one row only: a second row with the same key would be counted again
// among a section's known kinds, while a search for its name would stop at the first.
std::span<const Ingredient> ingredients() {
    return kIngredients;
}

}  // namespace pack
