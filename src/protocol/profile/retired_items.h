#pragma once

#include <type_traits>

#include "foundation/record/shapes.h"
#include "protocol/profile/awards.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/profile/item_kinds.h"

// Four potion families, from 8400 to 8705, were once the game's own and are no part of the protocol: a server knows
// none of them. Tables on a device or a server that still name one are read as naming the family of the same kind
// of weapon 400 below it, in the same grade. Heavy: include it only where a stored table is read.

namespace zarn::protocol {

inline constexpr int kFirstRetiredCurrency = 8400;
inline constexpr int kRetiredCurrencyEnd = 8800;
inline constexpr int kRetiredCurrencyShift = 400;
/// The highest grade of a family's six: `_LEGENDARY`.
inline constexpr int kLastGrade = 5;

/// The item that stands in for a retired one; any other value as it is.
constexpr int ReplaceRetiredCurrency(int value) {
    const bool retired = value >= kFirstRetiredCurrency && value < kRetiredCurrencyEnd && value % 100 <= kLastGrade;
    return retired ? value - kRetiredCurrencyShift : value;
}

/// Rewrites every retired item that `value` names, in records, lists, maps and optionals at any depth.
template <class T>
void ReplaceRetiredItems(T& value) {
    const auto replace = [](int16_t& id) { id = static_cast<int16_t>(ReplaceRetiredCurrency(id)); };
    if constexpr (std::is_same_v<T, CurrencyType>) {
        value = static_cast<CurrencyType>(ReplaceRetiredCurrency(static_cast<int>(value)));
    } else if constexpr (std::is_same_v<T, ChapterRunDrop>) {
        replace(value.currency);
    } else if constexpr (std::is_same_v<T, GenericAwardStructure>) {
        if (value.awardKind == AwardKindEnum::EQUIPMENT) replace(value.itemId);
    } else if constexpr (std::is_same_v<T, GenericWithdrawStructure>) {
        if (value.withdrawKind == WithdrawKindEnum::EQUIPMENT) replace(value.itemId);
    } else if constexpr (Record<T>) {
        ForEachField(value, [](auto, auto& field) { ReplaceRetiredItems(field); });
    } else if constexpr (OptionalField<T>) {
        if (value) ReplaceRetiredItems(*value);
    } else if constexpr (MapField<T>) {
        for (auto& entry : value) ReplaceRetiredItems(entry.second);
    } else if constexpr (SequenceField<T>) {
        // A set's elements are its keys and stay as they are; no set of a stored record holds items.
        using Element = std::remove_reference_t<std::ranges::range_reference_t<T>>;
        if constexpr (!std::is_arithmetic_v<std::ranges::range_value_t<T>> && !std::is_const_v<Element>) {
            for (auto& element : value) ReplaceRetiredItems(element);
        }
    }
}

}  // namespace zarn::protocol
