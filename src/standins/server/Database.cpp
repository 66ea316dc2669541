/*
 * Wraps a SQLite connection so that a statement goes in as text with its values and comes back as
 * JSON rows. Run does the work: it fetches a prepared statement from a cache, binds, steps and
 * resets it. Row and Number narrow down its result, and Transact puts a transaction around a
 * series of such calls. SQLite's error codes become exceptions in Check.
 */
#include "standins/server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tuppo::standins {
namespace {

constexpr int kBusyTimeoutMillis = 1000;

// Only NULL and integers keep their type. The rest is read as text, so a REAL 1.5 arrives as the
// string "1.5".
Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
}

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    return row;
}

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, as the cached statement keeps its bindings
    // after the caller's string is gone.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// sqlite3_close refuses while statements are open. The statements member is declared after the
// connection and so is destroyed before it.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file, const char* schema) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets Check
    // read its message and still gets it closed.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMillis);
    // Making the tables is on the game's launch path and loses nothing in a crash, so it skips the syncs.
    for (const char* script :
         {"PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; BEGIN IMMEDIATE",
          schema, "COMMIT; PRAGMA synchronous = NORMAL"}) {
        Check(sqlite3_exec(opened, script, nullptr, nullptr, nullptr));
    }
}

// Values are bound by position, the first to ?1. A reset does not clear bindings, so pass a value
// for each placeholder on each call, or an old one is used again.
Json Database::Run(const std::string& sql, Parameters parameters) {
    sqlite3_stmt* statement = Prepare(sql);
    int index = 0;
    for (const auto& parameter : parameters) {
        Check(std::visit([&](const auto& value) { return Bind(statement, ++index, value); }, parameter));
    }
    Json rows = Json::array();
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // The loop ends on an error just as it does after the last row. The reset returns that error,
    // so this check is what reports a failed step.
    Check(sqlite3_reset(statement));
    return rows;
}

Json Database::Row(const std::string& sql, Parameters parameters) {
    Json rows = Run(sql, parameters);
    return rows.empty() ? Json() : std::move(rows.front());
}

int64_t Database::Number(const std::string& sql, Parameters parameters) {
    const Json row = Row(sql, parameters);
    return row.is_null() || row.front().is_null() ? 0 : row.front().get<int64_t>();
}

// IMMEDIATE takes the write lock up front, so waiting for another writer happens before the work
// starts. Calls cannot be nested, as SQLite refuses a BEGIN inside a transaction.
void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some errors roll the transaction back by themselves.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
}

// Statements are cached by their exact text for the life of the connection, so bind changing
// values and keep them out of the SQL. A failed prepare leaves an empty entry, which the next call
// tries again.
sqlite3_stmt* Database::Prepare(const std::string& sql) {
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

// The message is that of the connection's latest call, so check a result before making another.
void Database::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

}  // namespace tuppo::standins
