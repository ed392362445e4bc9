#include "words/PhraseModel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/Utf8.h"

namespace words {
namespace {

/// A feature's name and its window around the place `i`, as [i + begin, i + end).
struct Feature {
    const char* name;
    int begin;
    int end;
};

constexpr Feature kFeatures[] = {
    {"UW1", -3, -2}, {"UW2", -2, -1}, {"UW3", -1, 0}, {"UW4", 0, 1},  {"UW5", 1, 2},  {"UW6", 2, 3}, {"BW1", -2, 0},
    {"BW2", -1, 1},  {"BW3", 0, 2},   {"TW1", -3, 0}, {"TW2", -2, 1}, {"TW3", -1, 2}, {"TW4", 0, 3},
};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The package ships each model as a script that assigns one object: its weights, as JSON.
std::string modelObjectOf(const std::string& script, const std::string& path) {
    const std::size_t assignment = script.rfind("exports.model =");
    const std::size_t begin = script.find('{', assignment == std::string::npos ? 0 : assignment);
    const std::size_t end = script.rfind('}');
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        throw std::runtime_error(path + ": holds no phrase model");
    }
    return script.substr(begin, end + 1 - begin);
}

}  // namespace

PhraseModel PhraseModel::read(const std::string& path) {
    static_assert(std::size(kFeatures) == kFeatureCount);
    rapidjson::Document json;
    json.Parse(modelObjectOf(readFile(path), path).c_str());
    if (json.HasParseError() || !json.IsObject()) throw std::runtime_error(path + ": holds no phrase model");
    // Read through a constant view: clang takes the comparison of two mutable member iterators for an ambiguous one.
    const rapidjson::Value& root = json;
    PhraseModel model;
    long long total = 0;
    for (int feature = 0; feature < kFeatureCount; ++feature) {
        const auto group = root.FindMember(kFeatures[feature].name);
        if (group == root.MemberEnd() || !group->value.IsObject()) continue;
        for (const auto& [key, weight] : group->value.GetObject()) {
            if (!weight.IsInt()) throw std::runtime_error(path + ": a weight is not a whole number");
            model.weights_[feature][engine::toUtf32(key.GetString())] = weight.GetInt();
            total += weight.GetInt();
        }
    }
    model.totalWeight_ = total;
    return model;
}

std::vector<PhraseModel::Place> PhraseModel::places(std::u32string_view text) const {
    const auto length = static_cast<int>(text.size());
    std::vector<Place> places(text.size(), Place::Inside);
    for (int place = 1; place < length; ++place) {
        long long score = 0;
        for (int feature = 0; feature < kFeatureCount; ++feature) {
            // A window that runs over an end of the text is cut there, as the model was trained.
            const int begin = std::clamp(place + kFeatures[feature].begin, 0, length);
            const int end = std::clamp(place + kFeatures[feature].end, 0, length);
            if (begin >= end) continue;
            const auto weight = weights_[feature].find(std::u32string(text.substr(begin, end - begin)));
            if (weight != weights_[feature].end()) score += weight->second;
        }
        // A phrase starts where the weights of the place's features pass half of all weights.
        if (2 * score > totalWeight_) {
            places[place] = Place::Start;
        } else if (score > 0) {
            places[place] = Place::Loose;
        }
    }
    return places;
}

}  // namespace words
