/*
 * Keeps every version by its definition and chooses among them at the time of reading, so the
 * result follows the definition that the resolution manager reports then. The chosen value is
 * divided by the content scale of its own definition, which gives points, or by its ratio to the
 * device's scale, which gives pixels of the device. Versions come in one by one or from a
 * dictionary with a key for each definition.
 */
#pragma once

#include <map>

#include "core/values/VTDictionary.h"
#include "core/values/Vec2Text.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/values/FittedValue.h"

namespace vantor2d {
namespace fitted {

/// Chooses the version of the current definition. Failing that, a number takes the highest definition that it has,
/// and every other kind the version given last.
template <class T>
class ByDefinition {
public:
    using Tag = VTDefinitionType;
    static constexpr bool kNoTextIsNull = false;

    void add(T value, VTDefinitionType definition) {
        versions_.insert_or_assign(definition, std::move(value));
        // Set even when a version is replaced, so giving an old tag again makes it the fallback.
        latest_ = definition;
    }

    void addAll(const VTDictionary* versions) {
        // The order matters for kinds other than numbers: the last key that is present becomes the
        // latest version and so the fallback.
        constexpr std::pair<const char*, Tag> kKeys[] = {{"D480P", kDefinition480P},
                                                         {"D720P", kDefinition720P},
                                                         {"D1080P", kDefinition1080P},
                                                         {"D1620P", kDefinition1620P}};
        for (const auto& [key, definition] : kKeys) {
            // A null dictionary adds nothing, and an absent key is skipped so that it does not
            // count as a version.
            if (versions && versions->contains(key)) add(readFrom(*versions, key), definition);
        }
    }

    std::optional<T> chosen() const { return chosenAtScale(1); }
    std::optional<T> chosenInPixels() const {
        // With a version scale of 2 and a device scale of 4, a written 100 is divided by 2/4 and
        // gives 200 pixels, while `chosen` gives 50 points.
        return chosenAtScale(VTResolutionManager::sharedInstance()->getFitContentScale());
    }
    static void warn(const char* kind, const char* noun) { warnOfNoVersion("VTDef", kind, noun, "definition"); }

private:
    static constexpr bool kIsNumber = std::is_same_v<T, VTNumber>;

    static T readFrom(const VTDictionary& versions, const char* key) {
        // Decided at compile time, so a number is never put through the parsing of a pair.
        if constexpr (kIsNumber) {
            return VTNumber(versions.tryToGetFloatValue(key));
        } else {
            // Written as "{480,800}".
            std::string text = versions.tryToGetText(key);
            std::erase(text, '{');
            const Vec2 pair = parseVec2(text);
            return T(pair.x, pair.y);
        }
    }

    std::optional<T> chosenAtScale(float pixelsPerPoint) const {
        // Must come first, since `rbegin` and `at` below need at least one version.
        if (versions_.empty()) return {};
        Tag definition = VTResolutionManager::sharedInstance()->getDefinition();
        // Replaces the tag as well, so the scale below belongs to the version taken and not to the
        // device's definition. With versions for 480P and then 720P on a 1080P device, the 720P
        // one is divided by the 720P scale.
        if (!versions_.contains(definition)) definition = kIsNumber ? versions_.rbegin()->first : latest_;
        return Kind<T>::divided(versions_.at(definition),
                                VTResolutionManager::getFitContentScale(definition) / pixelsPerPoint);
    }

    // Sorted by tag, which is what lets `rbegin` find the highest definition.
    std::map<Tag, T> versions_;
    Tag latest_ = kDefinitionNone;
};

}  // namespace fitted

/// Values written in the pixels of a definition and read in points.
using VTDefNumber = fitted::NumberFront<fitted::ByDefinition>;
using VTDefVec2 = fitted::Vec2Front<fitted::ByDefinition>;
using VTDefSize = fitted::SizeFront<fitted::ByDefinition>;
using VTDefRect = fitted::RectFront<fitted::ByDefinition>;
using VTDefString = fitted::StringFront<fitted::ByDefinition>;

}  // namespace vantor2d
