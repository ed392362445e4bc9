/*
 * Holds the host's settings as one dictionary of sections, parsed from the defaults below and then
 * overlaid by JSON that the caller hands in. New JSON is checked in full against the types of the
 * present values before a single section is changed. Readers take a section by name, while
 * scripted lists are used up from the front, one outcome a call.
 */
#include "host/java/Settings.h"

#include <algorithm>
#include <typeinfo>

#include "core/json/VTJson.h"
#include "core/values/VTArray.h"

using namespace vantor2d;

namespace host {
namespace {

constexpr std::string_view kRemoteConfig = "remoteConfig";

// After a fetch a missing remote key reads as zero or false, so every key whose default is anything else must be here.
constexpr std::string_view kDefaults = R"({
  "device":  {"version": "", "online": true, "userGroup": 1, "safeInsets": []},
  "store":   {"purchases": [], "prices": {}, "answersPrices": true, "pendingSeconds": 20},
  "adverts": {"available": true, "videos": [], "consent": []},
  "time":    {"available": true, "offset": 0, "endpoints": []},
  "fetch":   {"succeeds": true},
  "remoteConfig": {
    "ad_mediation": 1, "ad_anr_cool_hours": 72, "iap_special_offer_enable": true, "PlayOnVideoType": 2,

    "video_ads_life_daily_count": 20, "video_ads_life_cd": 0,
    "video_ads_moves_daily_count": 10,
    "video_ads_spin_limited": 10, "video_ads_spin_cd": 300,
    "video_ads_event_energy_count": 10,
    "video_ads_start_booster_count": 20, "video_ads_fail_booster_count": 20,
    "video_ads_balloon_daily_count": 20, "video_ads_balloon_cd": 0,
    "video_ads_free_coins_count": 10, "video_ads_free_coins_cd": 300,
    "video_ads_game_success_count": 5,
    "video_ads_merge_energy_store": "10,300", "video_ads_merge_store_energy": "10,300",
    "video_ads_merge_store_refresh": "5", "video_ads_merge_unlock_bubble": "5",
    "video_ads_submarine_enable": true, "video_ads_submarine_cd": 120,

    "Rating_Enable": true, "Rating_GoogleRating": true, "Rating_Launchs": 5, "Rating_Events": 1,
    "Rating_InstallDays": 1, "Rating_RemindPeriod": 2.0, "Rating_Levels": 30, "Rating_Prompts": 3
  }
})";

struct Script {
    std::string_view key;
    std::vector<std::string_view> outcomes;
};

// Looked up by key alone, whatever the section. Each of these keys must have a list as its
// default, since `fits` casts the value to an array once its type matches the default's.
const Script kScripts[] = {
    {"purchases", {"completed", "cancelled", "failed", "pending", "redelivered", "silent"}},
    {"videos", {"completed", "skipped", "failed"}},
    {"consent", {"accepted", "rejected"}},
};

VTDictionary* parse(std::string_view json) {
    const VTJsonObject* root = VTJson::parseJson(json, true);
    return root ? root->dictionaryValue() : nullptr;
}

// A key without a default is refused, and so is a value of another type, as a number for `online`.
// What a list or dictionary holds is checked only for the scripted keys: `"purchases": ["paid"]`
// fails, while an empty list passes.
bool fits(std::string_view key, const Object& value, const Object* defaultValue) {
    if (!defaultValue || typeid(value) != typeid(*defaultValue)) return false;
    const auto* script = std::ranges::find(kScripts, key, &Script::key);
    if (script == std::end(kScripts)) return true;
    return std::ranges::all_of(static_cast<const VTArray&>(value).values<std::string>(), [&](const auto& outcome) {
        return std::ranges::find(script->outcomes, outcome) != script->outcomes.end();
    });
}

}  // namespace

// The result is not tested for null, so `kDefaults` must stay valid JSON with an object at its
// root.
Settings::Settings() : sections_(parse(kDefaults)) {}

std::optional<std::string> Settings::apply(std::string_view json) {
    const VTDictionary* changes = parse(json);
    if (!changes) return "it is not a JSON object";
    for (const auto& [section, values] : *changes) {
        const auto* dictionary = dynamic_cast<const VTDictionary*>(values.get());
        if (!dictionary || !sections_->contains(section)) return "\"" + section + "\" is not a section";
        if (auto problem = check(section, *dictionary)) return problem;
    }
    // A second pass, begun only once the first has accepted every section: an error in the last
    // one thus leaves the earlier ones as they were.
    for (const auto& [section, values] : changes->each<VTDictionary>())
        sections_->get<VTDictionary>(section)->set(values);
    return std::nullopt;
}

std::optional<std::string> Settings::check(const std::string& section, const VTDictionary& values) const {
    // Remote keys are taken with any name and type, so a settings file can add ones that the
    // defaults lack.
    if (section == kRemoteConfig) return std::nullopt;
    for (const auto& [key, value] : values) {
        if (!fits(key, *value, (*this)[section][key])) return section + "." + key + " is unknown or has a wrong value";
    }
    return std::nullopt;
}

// The section must be one that `kDefaults` names, since the lookup is dereferenced unchecked.
const VTDictionary& Settings::operator[](std::string_view section) const {
    return *sections_->get<VTDictionary>(section);
}

std::vector<std::string> Settings::texts(std::string_view section, std::string_view key) const {
    return (*this)[section].get<VTArray>(key)->values<std::string>();
}

std::string Settings::takeOutcome(std::string_view section, std::string_view key) {
    // This is the stored list itself, so removing an outcome lasts: `["failed", "completed"]`
    // gives "failed", then "completed", then the empty text, at which `Store::purchase` shows its
    // card instead.
    VTArray& script = *(*this)[section].get<VTArray>(key);
    if (script.empty()) return {};
    std::string outcome = script.tryToGetText(0);
    script.removeAtIndex(0);
    return outcome;
}

}  // namespace host
