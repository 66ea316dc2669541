#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tuppo {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The SQLite file behind the preference store. Every failure is thrown.
class PrefsFile {
public:
    /// The file is there, but is not a sound database.
    struct Corrupt : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit PrefsFile(const std::filesystem::path& file);

    PrefValues ReadAll();
    /// Brings the given keys in line with `values`, all or none.
    void Write(const std::set<std::string>& keys, const PrefValues& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int status);
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteKey(const std::string& key, const PrefValues& values);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace tuppo
