#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/base/Json.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins {

/// The keys that the server shares with its clients.
struct SharedKeys {
    std::string appKey;
    std::string appSecret;
    std::string activityAppId;
    std::string activitySignKey;
    std::string activityAesKey;
    std::string aesIv;
};

/// The keys and the port by which clients know a server, made on first use and kept in an owner-only file.
/// When the file cannot be written they last for this run. Safe on any thread.
class ServerIdentity {
public:
    explicit ServerIdentity(std::filesystem::path file);

    const SharedKeys& Keys() const { return keys; }
    /// The first call for a data folder makes the pair, which is slow.
    server_crypto::RsaPair Rsa();

    /// The port of the last run, or 0.
    int LastPort() const;
    void RememberPort(int port);

private:
    std::string KeepOrMake(const char* name, std::string_view alphabet, size_t length);
    void SaveChanges();

    const std::filesystem::path file;
    mutable std::mutex mutex;
    Json values;
    Json saved;
    SharedKeys keys;
};

}  // namespace tuppo::standins
