#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace zarn::inline engine {

/// A map that keeps the order its keys were added in, for those whose order reaches the wire, a file or the screen.
/// It is a plain list, so it suits up to a few hundred entries, and adding or erasing moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    template <class K = Key>
    iterator find(const K& key) {
        return begin() + IndexOf(key);
    }
    template <class K = Key>
    const_iterator find(const K& key) const {
        return begin() + IndexOf(key);
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    /// Throws when the key is absent.
    template <class K = Key>
    const Value& at(const K& key) const {
        const auto found = find(key);
        if (found == end()) throw Error("The map has no such key");
        return found->second;
    }
    template <class K = Key>
    Value& at(const K& key) {
        return const_cast<Value&>(std::as_const(*this).at(key));
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(Key key, Args&&... args) {
        if (const auto found = find(key); found != end()) return {found, false};
        entries_.emplace_back(std::move(key), Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }
    std::pair<iterator, bool> emplace(Key key, Value value) { return try_emplace(std::move(key), std::move(value)); }

    /// A key that is already there keeps its place.
    std::pair<iterator, bool> insert_or_assign(Key key, Value value) {
        const auto found = find(key);
        if (found == end()) return emplace(std::move(key), std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) { return entries_.erase(position); }
    size_t erase(const Key& key) {
        return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; });
    }

    /// Order counts.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    template <class K>
    std::ptrdiff_t IndexOf(const K& key) const {
        std::ptrdiff_t index = 0;
        for (const value_type& entry : entries_) {
            if constexpr (std::is_integral_v<K> && std::is_integral_v<Key>) {
                if (std::cmp_equal(entry.first, key)) break;
            } else {
                if (entry.first == key) break;
            }
            ++index;
        }
        return index;
    }

    std::vector<value_type> entries_;
};

}  // namespace zarn::inline engine
