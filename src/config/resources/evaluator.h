#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bytes.h"

struct evp_md_ctx_st;

namespace zarn::config {

struct DataProvider;

/// MD5 digests of the shipped definitions, to tell whether two builds hold the same. They guard against mistakes only.
class Evaluator {
public:
    /// A digest in the making.
    using Hash = std::shared_ptr<evp_md_ctx_st>;

    std::vector<std::string> jsonLocations{"json/bots", "json/common", "json/environment", "json/heroes",
                                           "json/worlds"};

    /// Of the tables whose rows are `ISerializableData`, whatever order their rows are in.
    static std::string evaluateHash(const DataProvider& dataProvider);
    static Bytes evaluateHashPair(std::string_view a, std::string_view b);
    /// Feeds in the assets under `jsonLocations`. Indentation and blank lines don't count.
    void serializeJson(const Hash& hash) const;

    static Hash initializeHash();
    static void hashBlock(const Hash& hash, ByteSpan bytes);
    static Bytes finalizeHash(const Hash& hash);
    static std::string finalizeHashToStr(const Hash& hash) { return ByteArray::bytesToHex(finalizeHash(hash)); }
    static Bytes str2bytes(std::string_view text) { return {text.begin(), text.end()}; }
};

}  // namespace zarn::config
