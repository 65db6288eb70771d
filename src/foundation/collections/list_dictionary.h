/*
 * Keeps keys and values in two parallel vectors, where the same index in both makes one entry.
 * Look-ups by key go through the binary search in IndexOf, while access by position goes straight
 * to the vectors. Every insertion and removal must therefore touch both vectors at the same index
 * and keep the keys sorted.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/collections/compatibility.h"

namespace zarn::inline foundation {

/// A map sorted by key whose entries can also be reached by position.
template <class Key, class Value>
class ListDictionary {
public:
    /// Without `replace`, setting a key a second time throws.
    explicit ListDictionary(bool reversed = false, bool replace = true) : reversed_(reversed), replace_(replace) {}

    size_t Count() const { return keys_.size(); }
    bool ContainsKey(const Key& key) const { return IndexOf(key) >= 0; }
    /// A default value when the key is absent.
    Value Get(const Key& key) const { return ContainsKey(key) ? values_[IndexOf(key)] : Value(); }

    void Set(const Key& key, Value value) {
        const int index = IndexOf(key);
        if (index >= 0 && !replace_) throw Error("Replace constraint violation for key " + ToText(key));
        if (index >= 0) return SetValueAt(index, std::move(value));
        // A negative index is the complement of the insertion place. With keys 10, 20 and 30,
        // setting 25 finds place 2, so index is -3 and ~index is 2 again.
        keys_.insert(keys_.begin() + ~index, key);
        values_.insert(values_.begin() + ~index, std::move(value));
    }

    bool Remove(const Key& key) {
        const int index = IndexOf(key);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    Value GetAndRemove(const Key& key) { return ContainsKey(key) ? RemoveAt(IndexOf(key)) : Value(); }

    // An index past the end throws on the keys, before either vector has changed.
    Value RemoveAt(size_t index) {
        Compatibility::getAndRemove(keys_, index);
        return Compatibility::getAndRemove(values_, index);
    }

    // Assigns a fresh dictionary with the same two settings, so order and replace rule survive.
    void Clear() { *this = ListDictionary(reversed_, replace_); }

    // The reference is good only until the next insertion or removal, which may move the elements.
    const Key& KeyAt(size_t index) const { return keys_.at(index); }
    const Value& ValueAt(size_t index) const { return values_.at(index); }
    // Does not consult `replace_`, so it overwrites even where Set would throw.
    void SetValueAt(size_t index, Value value) { values_.at(index) = std::move(value); }
    // Appends, leaving what the target already holds.
    void CopyKeysTo(std::vector<Key>& target) const { target.insert(target.end(), keys_.begin(), keys_.end()); }
    void CopyValuesTo(std::vector<Value>& target) const { target.insert(target.end(), values_.begin(), values_.end()); }

    std::string ToString() const {
        std::vector<std::string> entries;
        for (size_t i = 0; i < Count(); ++i) entries.push_back(Format("{0}->{1}", keys_[i], values_[i]));
        return '[' + Join(entries, ", ") + ']';
    }

private:
    // Less than zero always means absent, even at the front, where the complement of 0 is -1.
    // Searching with the order used for inserting is what keeps reversed lists searchable.
    int IndexOf(const Key& key) const {
        return Compatibility::binarySearch(keys_, key,
                                           [this](const Key& a, const Key& b) { return reversed_ ? b < a : a < b; });
    }

    std::vector<Key> keys_;
    std::vector<Value> values_;
    bool reversed_;
    bool replace_;
};

}  // namespace zarn::inline foundation
