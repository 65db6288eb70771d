#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "config/parsing.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"

namespace zarn::config {

/// A weighted choice, usually written as text: "1-4:0.5, 6-10:0.5". The weights need not add up to 1.
template <class T>
class ProbabilisticValue {
public:
    struct Entry {
        T value;
        float weight;

        bool operator==(const Entry&) const = default;
    };

    ProbabilisticValue() = default;
    explicit ProbabilisticValue(std::vector<Entry> values) : values_(std::move(values)) {}

    /// `parseKey` gives one value, or a list of values that share the key's weight equally.
    template <class Parser>
    ProbabilisticValue(std::string_view config, Parser parseKey) {
        for (const std::string& part : Split(Without(Trim(config), " "), ",")) {
            const std::vector<T> keyValues{parseKey(KeyOf(part))};
            if (keyValues.empty()) continue;
            const float share = Parse<float>(SplitPair(part).value) / static_cast<float>(keyValues.size());
            for (const T& value : keyValues) values_.push_back({value, share});
        }
    }

    const std::vector<Entry>& Values() const { return values_; }

    double VarietySum() const {
        double sum = 0;
        for (const Entry& entry : values_) sum += entry.weight;
        return sum;
    }

    /// Nothing can be drawn.
    bool IsEmpty() const { return std::abs(VarietySum()) < 1e-7; }

    /// Gives a zero `T` when empty.
    T Dice(RandomSource& random = RandomSource::Shared()) const {
        const double roll = random.Value() * VarietySum();
        T drawn{};
        float reached = 0;
        for (const Entry& entry : values_) {
            // The running sum can round to just below the roll, which then belongs to the last real entry.
            if (entry.weight > 0) drawn = entry.value;
            reached += entry.weight;
            if (roll < reached) break;
        }
        return drawn;
    }

    /// Keeps the weights as they are. When nothing matches, throws or gives an unchanged copy.
    template <class Predicate>
    ProbabilisticValue Filter(Predicate matches, bool suppressErrorLeavingUnchanged = false) const {
        ProbabilisticValue kept = *this;
        std::erase_if(kept.values_, [&](const Entry& entry) { return !matches(entry.value); });
        if (!kept.values_.empty()) return kept;
        if (!suppressErrorLeavingUnchanged) throw Error("Invalid Probabilistic value filter! no items match");
        return *this;
    }

    std::string ToString() const {
        std::vector<std::string> pairs;
        for (const Entry& entry : values_) pairs.push_back(Format("{0}:{1:g3}", entry.value, entry.weight));
        return Format("ProbabilisticValue{{values='{0}', varietySum={1:g4}}}", Join(pairs, ","), VarietySum());
    }

    bool operator==(const ProbabilisticValue&) const = default;

private:
    std::vector<Entry> values_;
};

}  // namespace zarn::config
