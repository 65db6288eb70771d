#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zarn::server {

/// A running statement. `Next` moves to the next row, whose columns count from 0.
class Rows {
public:
    bool Next();
    int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::vector<uint8_t> Blob(int column) const;

private:
    friend class Database;
    Rows(sqlite3* connection, const char* sql);

    void Bind(int64_t value);
    void Bind(std::string_view value);
    void Bind(std::span<const uint8_t> value);
    void Check(int result) const;

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
};

/// One SQLite file, for one thread at a time. Values reach a statement only through its "?" places. Failures throw.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs any number of statements that take no values.
    void RunScript(const char* sql);

    Rows Query(const char* sql, const auto&... values) {
        Rows rows(connection_.get(), sql);
        (rows.Bind(values), ...);
        return rows;
    }
    void Run(const char* sql, const auto&... values) { Query(sql, values...).Next(); }
    int64_t LastInsertedId() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes everything since it was made, unless committed. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool isCommitted_ = false;
};

}  // namespace zarn::server
