#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/fields.h"

namespace zarn::net {

/// The base of the records that commands carry. They are plain values: a copy is a deep copy, and `==` compares fields.
struct BasicStructure {
    /// Marks the blank record that keeps the place of a null element in a peer's list. It is sent on as null.
    bool isAbsent = false;

    bool operator==(const BasicStructure&) const = default;
};

/// The packages that the server files its records under. They show in error texts only.
struct Package {
    static constexpr std::string_view kCommands = "Generated.Zarn.Corvelle.Messages.Commands";
    static constexpr std::string_view kClient = "Generated.Zarn.Messages.Client";
    static constexpr std::string_view kServer = "Generated.Zarn.Messages.Server";
    static constexpr std::string_view kStructures = "Generated.Zarn.Messages.Structures";
    static constexpr std::string_view kCommon = "Generated.Zarn.Common";
    static constexpr std::string_view kModel = "Generated.Zarn.Model";
    static constexpr std::string_view kResources = "Generated.Zarn.Resources";
    static constexpr std::string_view kTestcase = "Generated.Zarn.Testcase";
    static constexpr std::string_view kBattlePass = "Generated.Zarn.Battlepass.Model";
    static constexpr std::string_view kRatingMessages = "Generated.Zarn.Rating.Messages";
    static constexpr std::string_view kRatingModel = "Generated.Zarn.Rating.Model";
    static constexpr std::string_view kChat = "Generated.Chat";
    static constexpr std::string_view kPvp = "Generated.Zarn.Pvp.Messages";
    static constexpr std::string_view kPvpClient = "Generated.Zarn.Pvp.Messages.Client";
    static constexpr std::string_view kPvpServer = "Generated.Zarn.Pvp.Messages.Server";
    static constexpr std::string_view kPvpStructures = "Generated.Zarn.Pvp.Messages.Structures";
    static constexpr std::string_view kPvpModel = "Generated.Zarn.Pvp.Model";
    static constexpr std::string_view kHttp = "Generated.Com.Veltrano.Connections.Http";
    static constexpr std::string_view kNotify = "Generated.Com.Veltrano.Notify.Message";
};

/// A record's name with its package.
template <Record T>
std::string FullNameOf() {
    return std::string(T::kPackage).append(".").append(T::kRecordName);
}

}  // namespace zarn::net

/// A field's accessor pair, under the names that the protocol's other ends know it by. Only such pairs are written:
/// everywhere else the fields are used directly.
#define ZARN_ACCESSORS(getter, setter, field) \
    const auto& getter() const {              \
        return field;                         \
    }                                         \
    void setter(decltype(field) zarnValue) {  \
        field = std::move(zarnValue);         \
    }

/// Opens the field list of a structure. `ZARN_DEFINE_STRUCTURE` (record_serializer.h) completes it in one .cpp file.
#define ZARN_STRUCTURE(Self, package)                                           \
    static constexpr std::string_view kPackage = ::zarn::net::Package::package; \
    static std::string getClassName() {                                         \
        return ::zarn::net::FullNameOf<Self>();                                 \
    }                                                                           \
    std::string ToString() const;                                               \
    bool operator==(const Self&) const = default;                               \
    ZARN_RECORD(Self)
