/*
 * Adds up signed amounts for each currency type in a map, until Reset empties it.
 */
#pragma once

#include <map>

#include "engine/core/object.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::model {

/// A running tally of currencies, apart from the profile.
class CurrencyRegister : public Object {
public:
    // A type's first change starts from 0, and a negative `count` subtracts: 5, then -2, leaves 3.
    void Modify(protocol::CurrencyType type, int count) { currencyStore_[type] += count; }
    void Reset() { currencyStore_.clear(); }

    // Uses find, so that asking about an unknown type adds no entry.
    int GetCount(protocol::CurrencyType type) const {
        const auto found = currencyStore_.find(type);
        return found == currencyStore_.end() ? 0 : found->second;
    }

private:
    std::map<protocol::CurrencyType, int> currencyStore_;
};

}  // namespace zarn::model
