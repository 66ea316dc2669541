/*
 * Stores each preference as a row whose value is an integer or text. The constructor opens the
 * database and creates the table if needed, ReadAll copies the rows into a map, and Write applies
 * a set of keys in one transaction. SQLite results pass through Check, which turns errors into
 * exceptions, except for the rollback.
 */
#include "engine/store/PrefsFile.h"

#include <sqlite3.h>

namespace tuppo {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    // Pointer plus length keeps any zero bytes inside the text. SQLite gives a null pointer for an
    // empty value, which becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the string must live until the
    // statement has run.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually returns a handle even when opening fails. Owning it before the check lets
    // Check read its message and still gets it closed.
    database.reset(opened);
    Check(status);
    // A commit to the log survives the death of the process without making a frame wait for the disk.
    Execute(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
}

PrefValues PrefsFile::ReadAll() {
    PrefValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        PrefValue& value = values[ColumnText(rows.get(), 0)];
        // The value column has no declared type, so SQLite keeps what was bound: the number 42
        // comes back as an integer, the string "42" as text.
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            value = sqlite3_column_int(rows.get(), 1);
        } else {
            value = ColumnText(rows.get(), 1);
        }
    }
    return values;
}

void PrefsFile::Write(const std::set<std::string>& keys, const PrefValues& values) {
    // Takes the write lock at once. It stands outside the try because, if it fails, there is no
    // transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) WriteKey(key, values);
        Execute("COMMIT");
    } catch (const std::exception&) {
        // Bypasses Check so that a failing rollback cannot replace the error being rethrown.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::WriteKey(const std::string& key, const PrefValues& values) {
    const auto found = values.find(key);
    const bool isDeleted = found == values.end();
    const Statement statement =
        Prepare(isDeleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs VALUES (?, ?)");
    Check(BindText(statement.get(), 1, key));
    if (!isDeleted) {
        const int* number = std::get_if<int>(&found->second);
        Check(number ? sqlite3_bind_int(statement.get(), 2, *number)
                     : BindText(statement.get(), 2, std::get<std::string>(found->second)));
    }
    Check(sqlite3_step(statement.get()));
}

int PrefsFile::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const std::string message = sqlite3_errmsg(database.get());
    // Our statements are fixed, so a plain error means that the file's schema is not ours any more.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Corrupt(message);
    throw std::runtime_error(message);
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

}  // namespace tuppo
