#pragma once

#include <any>
#include <map>
#include <string>

namespace zarn::net {

/// Where a reader gets the record that a partial update is read into. Our protocol sends whole records only, so it is
/// always a blank one.
struct MergeBeanFactory {
    static const MergeBeanFactory INSTANCE;

    template <class T>
    T getBean(const T& /*targetCurrentValue*/, const std::map<std::string, std::any>& /*markedFields*/) const {
        return T{};
    }
};

inline constexpr MergeBeanFactory MergeBeanFactory::INSTANCE;

}  // namespace zarn::net
