/*
 * Makes MD5 digests of config data. evaluateHash gathers the tables, puts tables and rows in a
 * fixed order and adds one block of bytes for each table to a running hash. initializeHash,
 * hashBlock and finalizeHash are the steps beneath it, to be called in that order, and
 * serializeJson adds the JSON assets of its folders to a hash that the caller has begun.
 */
#include "config/resources/evaluator.h"

#include <algorithm>
#include <map>

#include <openssl/evp.h>
#include <zlib.h>

#include "config/resources/data_provider.h"
#include "engine/core/assets.h"

namespace zarn::config {
namespace {

void Require(int status) {
    if (status != 1) throw Error("MD5 is not available");
}

uint32_t LineHash(std::string_view line) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(line.data()), line.size());
}

}  // namespace

std::string Evaluator::evaluateHash(const DataProvider& dataProvider) {
    // The map sorts tables by lowercase member name, so the order of the fields in DataProvider
    // does not matter; a table without rows gets no entry.
    std::map<std::string, std::vector<const ISerializableData*>> tablesByName;
    ForEachField(dataProvider, [&]<class Row>(auto table, const std::vector<Row>& rows) {
        if constexpr (std::is_base_of_v<ISerializableData, Row>) {
            for (const Row& row : rows) tablesByName[ToLower(table.memberName)].push_back(&row);
        }
    });

    const Hash hash = initializeHash();
    for (auto& [name, rows] : tablesByName) {
        // Stable, so rows that share an id are hashed in the order of the table.
        std::ranges::stable_sort(rows, {}, &ISerializableData::GetId);
        BlockWriter writer;
        for (const ISerializableData* row : rows) row->Serialize(writer);
        hashBlock(hash, writer.Written());
    }
    return finalizeHashToStr(hash);
}

Bytes Evaluator::evaluateHashPair(std::string_view a, std::string_view b) {
    const Hash hash = initializeHash();
    hashBlock(hash, str2bytes(a));
    hashBlock(hash, str2bytes(b));
    return finalizeHash(hash);
}

void Evaluator::serializeJson(const Hash& hash) const {
    for (const std::string& folder : jsonLocations) {
        BlockWriter writer;
        for (const std::string& asset : Assets::List(folder)) {
            for (const std::string& line : Split(Assets::Read(asset), "\r\n")) {
                // Blank lines and outer spaces do not count, but the order of lines does.
                if (!IsBlank(line)) writer.Write(LineHash(Trim(line)));
            }
        }
        hashBlock(hash, writer.Written());
    }
}

Evaluator::Hash Evaluator::initializeHash() {
    Hash hash(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(EVP_DigestInit_ex(hash.get(), EVP_md5(), nullptr));
    return hash;
}

void Evaluator::hashBlock(const Hash& hash, ByteSpan bytes) {
    Require(EVP_DigestUpdate(hash.get(), bytes.data(), bytes.size()));
}

Bytes Evaluator::finalizeHash(const Hash& hash) {
    Bytes digest(EVP_MD_get_size(EVP_md5()));
    // A finished context takes no more blocks until it is initialised again.
    Require(EVP_DigestFinal_ex(hash.get(), digest.data(), nullptr));
    return digest;
}

}  // namespace zarn::config
