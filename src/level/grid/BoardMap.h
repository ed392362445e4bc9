#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "level/grid/TilePoint.h"

namespace plumvale {

/// The record under a key, or null.
template <class Key, class T>
T* recordFor(const std::map<Key, Retained<T>>& records, Key key) {
    const auto entry = records.find(key);
    return entry == records.end() ? nullptr : entry->second.get();
}

/// Records by tile key, visited in ascending key order as `[key, record]`. A record that covers several cells stands
/// under each of them. One that is replaced or erased lives to the end of the step, so a plain pointer stays good.
template <class T>
class BoardMap {
public:
    T* find(int key) const { return recordFor(entries_, key); }
    T* find(int row, int col) const { return find(tileKey(row, col)); }
    /// The first record, in key order, that passes the test.
    T* findFirst(auto test) const {
        for (const auto& [key, record] : entries_) {
            if (test(*record)) return record;
        }
        return nullptr;
    }
    bool contains(int key) const { return entries_.contains(key); }

    void put(int key, T* record) {
        Retained<T>& entry = entries_[key];
        if (entry) ReleasePool::hold(entry.get());
        entry = record;
    }
    void put(const TilePoints& cells, T* record) {
        for (TilePoint cell : cells) put(cell.getTilePointKey(), record);
    }
    /// Under every cell that the record covers now. Null is ignored.
    void putOverArea(T* record) {
        if (record) put(record->getTileAreaVector(), record);
    }

    void erase(int key) {
        if (auto entry = entries_.extract(key)) ReleasePool::hold(entry.mapped().get());
    }
    void erase(const TilePoints& cells) {
        for (TilePoint cell : cells) erase(cell.getTilePointKey());
    }
    void eraseArea(const T* record) {
        if (record) erase(record->getTileAreaVector());
    }
    void clear() {
        while (!empty()) erase(begin()->first);
    }

    /// Each record once, in the order of its first key. A copy: the loop over it may change the map.
    std::vector<T*> records() const {
        std::vector<T*> distinct;
        for (const auto& [key, record] : entries_) {
            if (std::ranges::find(distinct, record.get()) == distinct.end()) distinct.push_back(record);
        }
        return distinct;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<int, Retained<T>> entries_;
};

}  // namespace plumvale
