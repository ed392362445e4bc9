#include "engine/system/Preferences.h"

#include <tuple>

#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace engine {
namespace {

std::string storePath() {
    return Files::writableFolder() + "Preferences.plist";
}

Value readStore() {
    return PropertyList::read(storePath()).value_or(Value());
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) {
    const Value store = readStore();
    return store[key].isNone() ? fallback : store[key].asInt();
}

void Preferences::setInt(const std::string& key, int value) {
    Value::Map store = readStore().asMap();
    store[key] = value;
    // A failure is logged, and nothing here is worth more than that.
    std::ignore = PropertyList::write(storePath(), std::move(store));
}

}  // namespace engine
