/*
 * Wraps SQLite's C interface so that handles free themselves and errors become exceptions.
 * Database::Query prepares a Rows, binds the values in order and hands it back before the first
 * step; the caller's Next then runs it. A Rows borrows the connection, so it must be gone before
 * its Database: sqlite3_close refuses while a statement is open.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void Fail(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    throw Error(Format("Database {0}: {1}", file ? file : "", sqlite3_errmsg(connection)));
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : connection_(connection), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    // Taken over only after the check, which loses nothing: a failed prepare leaves the pointer
    // null.
    statement_.reset(prepared);
}

bool Rows::Next() {
    // A statement without result rows does all its work in the first step and reports SQLITE_DONE,
    // which is why Database::Run needs just one Next.
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(connection_);
    return result == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Text(int column) const {
    const std::vector<uint8_t> bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Rows::Blob(int column) const {
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement_.get(), column));
    return {first, first + sqlite3_column_bytes(statement_.get(), column)};
}

void Rows::Bind(int64_t value) {
    // SQLite counts the places from 1, hence the increment before use.
    Check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Rows::Bind(std::string_view value) {
    // A null pointer would bind NULL instead of an empty text. SQLITE_TRANSIENT makes SQLite copy
    // the bytes, since the view's owner may be gone by the first step.
    Check(sqlite3_bind_text64(statement_.get(), ++bound_, value.empty() ? "" : value.data(), value.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(std::span<const uint8_t> value) {
    Check(value.empty()
              ? sqlite3_bind_zeroblob(statement_.get(), ++bound_, 0)
              : sqlite3_bind_blob64(statement_.get(), ++bound_, value.data(), value.size(), SQLITE_TRANSIENT));
}

void Rows::Check(int result) const {
    if (result != SQLITE_OK) Fail(connection_);
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because a failed open usually still leaves a handle to close.
    connection_.reset(opened);
    if (result != SQLITE_OK) throw Error(Format("Can't open {0}: {1}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // A commit outlives a killed process without a wait for the disk; only a power cut can lose the last ones.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection_.get());
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

Transaction::Transaction(Database& database) : database_(database) {
    // Savepoints nest where BEGIN does not. They can share a name because SQLite picks the newest,
    // so an inner transaction must end before the outer one.
    database_.RunScript("SAVEPOINT step");
}

// Bypasses RunScript, whose exception would end the process here. ROLLBACK TO leaves the savepoint
// standing, so it is released as well.
Transaction::~Transaction() {
    // This fails only when SQLite has already rolled back by itself.
    if (!isCommitted_)
        sqlite3_exec(database_.connection_.get(), "ROLLBACK TO step; RELEASE step", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    // If this throws, the flag stays false and the destructor still rolls back.
    database_.RunScript("RELEASE step");
    isCommitted_ = true;
}

}  // namespace zarn::server
