#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tuppo::standins {

/// One SQLite connection whose rows come back as JSON objects keyed by column name.
/// Failures throw std::runtime_error. The caller keeps threads apart.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string>>;

    static constexpr const char* kInMemory = ":memory:";

    /// Opens `file` and runs the statements of `schema` on it.
    Database(const std::string& file, const char* schema);

    /// Runs one statement and returns the array of its rows.
    Json Run(const std::string& sql, Parameters parameters = {});
    /// The first row, or null.
    Json Row(const std::string& sql, Parameters parameters = {});
    /// The first column of the first row; 0 when that is NULL or there is no row.
    int64_t Number(const std::string& sql, Parameters parameters = {});

    /// Keeps all the changes of `work`, or none when it throws.
    void Transact(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace tuppo::standins
