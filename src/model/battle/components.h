#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/ordered_map.h"

namespace zarn::battle {

/// A few parts of one kind, kept by name in the order they came.
template <class T>
class Components {
public:
    virtual ~Components() = default;

    /// A name that is taken keeps its part.
    virtual void Add(const std::string& name, std::shared_ptr<T> part) {
        if (!components_.emplace(name, std::move(part)).second)
            Console::LogWarning("Component with the name " + name + " already exists!");
    }

    template <class U = T>
    U* Get(std::string_view name) const {
        const auto found = components_.find(name);
        return found == components_.end() ? nullptr : dynamic_cast<U*>(found->second.get());
    }

    /// The first part of that class.
    template <class U>
    U* Get() const {
        for (const auto& [name, part] : components_) {
            if (auto* found = dynamic_cast<U*>(part.get())) return found;
        }
        return nullptr;
    }

    /// A snapshot that keeps the parts alive, so they may do anything while it is walked.
    std::vector<std::shared_ptr<T>> GetAll() const {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& [name, part] : components_) all.push_back(part);
        return all;
    }

protected:
    OrderedMap<std::string, std::shared_ptr<T>> components_;
};

}  // namespace zarn::battle
