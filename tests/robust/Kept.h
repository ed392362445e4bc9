#pragma once

#include <iomanip>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace plumvale {

/// A class whose fields a keeper can write and read: `template <class Keeper> void keep(Keeper& keeper)` hands them to
/// it, the same for both.
template <class T, class Keeper>
concept Keepable = requires(T& value, Keeper& keeper) {
    value.keep(keeper);
};

/// Writes what a run's books hold, so that the next case of a run played in turn goes on from where the last one came
/// to: each number a word, each text quoted, each container its count and then what it holds.
class KeptWriter {
public:
    explicit KeptWriter(std::ostream& out) : out_(out) {}

    template <class... T>
    void operator()(const T&... fields) {
        (put(fields), ...);
    }

private:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void put(T value) {
        if constexpr (std::is_enum_v<T>)
            out_ << static_cast<std::underlying_type_t<T>>(value) << ' ';
        else
            out_ << value << ' ';
    }
    void put(const std::string& text) { out_ << std::quoted(text) << ' '; }
    void put(const std::mt19937& chance) { out_ << chance << ' '; }
    template <class T>
    void put(const std::optional<T>& value) {
        put(value.has_value());
        if (value) put(*value);
    }
    template <class A, class B>
    void put(const std::pair<A, B>& pair) {
        put(pair.first);
        put(pair.second);
    }
    template <class Container>
    requires requires(const Container& all) {
        all.begin();
        all.size();
    }
    void put(const Container& all) {
        put(all.size());
        for (const auto& each : all) put(each);
    }
    template <class T>
    requires Keepable<T, KeptWriter>
    void put(const T& value) {
        // Its fields as it gives them to a reader too; writing changes none of them.
        const_cast<T&>(value).keep(*this);
    }

    std::ostream& out_;
};

/// Reads what `KeptWriter` wrote, into the same fields in the same order.
class KeptReader {
public:
    explicit KeptReader(std::istream& in) : in_(in) {}

    template <class... T>
    void operator()(T&... fields) {
        (get(fields), ...);
    }
    /// Whether everything read so far was there to read.
    bool whole() const { return static_cast<bool>(in_); }

private:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void get(T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            in_ >> number;
            value = static_cast<T>(number);
        } else {
            in_ >> value;
        }
    }
    void get(std::string& text) { in_ >> std::quoted(text); }
    void get(std::mt19937& chance) { in_ >> chance; }
    template <class T>
    void get(std::optional<T>& value) {
        bool present = false;
        get(present);
        value.reset();
        if (present) get(value.emplace());
    }
    template <class T>
    void get(std::vector<T>& all) {
        std::size_t count = 0;
        get(count);
        all.assign(whole() ? count : 0, T{});
        for (T& each : all) get(each);
    }
    template <class T>
    void get(std::set<T>& all) {
        std::size_t count = 0;
        get(count);
        all.clear();
        for (std::size_t i = 0; i < count && whole(); ++i) {
            T each{};
            get(each);
            all.insert(std::move(each));
        }
    }
    template <class K, class V>
    void get(std::map<K, V>& all) {
        std::size_t count = 0;
        get(count);
        all.clear();
        for (std::size_t i = 0; i < count && whole(); ++i) {
            K key{};
            get(key);
            get(all[key]);
        }
    }
    template <class T>
    requires Keepable<T, KeptReader>
    void get(T& value) { value.keep(*this); }

    std::istream& in_;
};

}  // namespace plumvale
