#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "merge/items/ItemTimer.h"

namespace plumvale {

/// The saved state of a producer, a box or a bubble: "key=value#key=value", in the order of the keys.
class StateText {
public:
    StateText() = default;
    explicit StateText(std::string_view text);
    std::string str() const;

    std::optional<std::string> find(const std::string& key) const;
    // A missing key leaves the field as it is.
    void read(const std::string& key, int& field) const;
    void read(const std::string& key, bool& field) const;
    void read(const std::string& key, ItemTimer& timer) const;
    /// Whether each key that the text holds was asked for: a key that no field of the part reads is not one that the
    /// game wrote.
    bool isWhollyRead() const { return asked_.size() == values_.size(); }

    void write(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void write(const std::string& key, int value) { write(key, std::to_string(value)); }
    /// Writes nothing for a timer that is not running.
    void write(const std::string& key, const ItemTimer& timer);

private:
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> asked_;
};

}  // namespace plumvale
