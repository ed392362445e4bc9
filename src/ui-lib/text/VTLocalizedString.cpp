/*
 * Finds texts by key in string tables that are read from .plist or .json files and kept in a cache
 * as plain strings. A lookup takes the table from the cache or loads the localized variant of its
 * file, all under one mutex. The other ways in, for counted strings, for reported gaps and for
 * Java, end in the same `find`.
 */
#include "ui-lib/text/VTLocalizedString.h"

#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"
#include "core/values/VTDictionary.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Jni.h"
#include "ui-lib/text/VTLocalizedFile.h"

namespace vantor2d {
namespace {

// An extension other than these two gives null, just as a JSON file without a root does.
VTDictionary* readDictionary(const std::string& file) {
    const std::string extension = Files::extension(file);
    if (extension == ".plist") return VTPlistHelper::createDictionaryWithPlist(file);
    const VTJsonObject* root = extension == ".json" ? VTJson::parseFile(file) : nullptr;
    return root ? root->dictionaryValue() : nullptr;
}

}  // namespace

VTLocalizedString* VTLocalizedString::sharedInstance() {
    static auto* instance = new VTLocalizedString;
    return instance;
}

std::optional<std::string> VTLocalizedString::find(std::string_view key, std::string_view table) {
    if (key.empty()) return {};
    if (table.empty()) table = kVTLocalizedDefaultPlist;

    // Held through the load as well, so two threads cannot read the same table at once, and
    // `loadLocalizedStringFile` may write to the cache without locking.
    std::lock_guard lock(mutex_);
    // The key is the name asked for, not the localized file, so texts already read stay after a
    // change of language until the cache is cleared.
    const auto cached = cache_.find(table);
    const Table* texts = cached != cache_.end() ? &cached->second : loadLocalizedStringFile(table);
    if (!texts) return {};
    const auto entry = texts->find(key);
    // The text is copied while the lock is held, because `clearCacheData` on another thread would
    // destroy the table that `texts` points to.
    return entry != texts->end() ? std::optional(entry->second) : std::nullopt;
}

VTString* VTLocalizedString::getLocalizedString(std::string_view key, std::string_view table) {
    return VTString::create(getLocalizedStringThreadSafe(key, table));
}

const VTLocalizedString::Table* VTLocalizedString::loadLocalizedStringFile(std::string_view table) {
    const ReleasePool pool;
    const VTDictionary* root =
        readDictionary(VTLocalizedFile::sharedInstance()->getLocalizedFile(std::string(table), true));
    if (!root) return nullptr;

    // The entry is made only after a successful read, since `operator[]` inserts at once and an
    // empty table would then pass for a loaded one. The address stays valid when other tables are
    // added, as map nodes do not move.
    Table& texts = cache_[std::string(table)];
    for (const auto& [key, text] : root->each<VTString>()) texts[key] = text->getString();
    return &texts;
}

void VTLocalizedString::clearCacheData() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::string localized(std::string_view key, std::string_view table) {
    const auto text = VTLocalizedString::sharedInstance()->find(key, table);
    // A key that is present with an empty text is not reported, and neither is an empty key.
    if (!text && !key.empty()) Log::missingContent(ContentKind::Text, key);
    return text.value_or("");
}

extern "C" JNIEXPORT jstring JNICALL Java_Vantor2D_Localization_VTLocalizedString_jniGetLocalizedString(JNIEnv* env,
                                                                                                        jclass,
                                                                                                        jstring key,
                                                                                                        jstring table) {
    return jni::newString(env, VTLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(
                                   jni::toString(env, key), jni::toString(env, table)));
}

}  // namespace vantor2d
