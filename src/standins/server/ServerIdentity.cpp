/*
 * Keeps a server's keys and last port as one JSON object in memory, mirrored to a file. The
 * constructor reads the file, makes the shared keys that are absent or of the wrong length and
 * saves once. The RSA pair and the port join the object later, under the mutex. A change goes into
 * `values` first and reaches the disk through SaveChanges.
 */
#include "standins/server/ServerIdentity.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace tuppo::standins {
namespace {

constexpr size_t kHexKeyLength = 32;

Json ReadObject(const std::filesystem::path& file) {
    // With exceptions turned off, a missing or malformed file parses to a discarded value, which
    // becomes an empty object, so the keys are made anew.
    Json stored = Json::parse(ReadFile(file).value_or(""), nullptr, false);
    return stored.is_object() ? std::move(stored) : Json::object();
}

std::string TextOf(const Json& values, const char* name) {
    return values.contains(name) && values[name].is_string() ? values[name].get<std::string>() : "";
}

}  // namespace

ServerIdentity::ServerIdentity(std::filesystem::path path)
    : file(std::move(path)), values(ReadObject(file)), saved(values) {
    using namespace server_crypto;
    keys.appKey = KeepOrMake("appKey", kLowerHex, kHexKeyLength);
    keys.appSecret = KeepOrMake("appSecret", kLowerHex, kHexKeyLength);
    keys.activityAppId = KeepOrMake("activityAppId", kLowerHex, kHexKeyLength);
    keys.activitySignKey = KeepOrMake("activitySignKey", kUpperHex, kHexKeyLength);
    keys.activityAesKey = KeepOrMake("activityAesKey", kDigits, kAesBytes);
    keys.aesIv = KeepOrMake("aesIv", kDigits, kAesBytes);
    SaveChanges();
}

server_crypto::RsaPair ServerIdentity::Rsa() {
    const std::lock_guard lock(mutex);
    server_crypto::RsaPair pair{TextOf(values, "rsaPrivateKey"), TextOf(values, "rsaPublicKey")};
    // The halves belong together, so one missing half replaces both.
    if (pair.privateKey.empty() || pair.publicKey.empty()) {
        pair = server_crypto::GenerateRsaPair();
        values["rsaPrivateKey"] = pair.privateKey;
        values["rsaPublicKey"] = pair.publicKey;
        SaveChanges();
    }
    return pair;
}

int ServerIdentity::LastPort() const {
    const std::lock_guard lock(mutex);
    return values.contains("port") && values["port"].is_number_unsigned() ? values["port"].get<uint16_t>()
                                                                          : 0;
}

void ServerIdentity::RememberPort(int port) {
    const std::lock_guard lock(mutex);
    values["port"] = static_cast<uint16_t>(port);
    SaveChanges();
}

std::string ServerIdentity::KeepOrMake(const char* name, std::string_view alphabet, size_t length) {
    if (TextOf(values, name).size() != length) values[name] = server_crypto::SecretText(alphabet, length);
    return TextOf(values, name);
}

// Takes no lock, since a std::mutex cannot be locked twice by one thread: Rsa and RememberPort
// already hold it, and the constructor runs before other threads can reach the object.
void ServerIdentity::SaveChanges() {
    if (values == saved) return;
    // Set before the write, so a failed write is tried again only after another change.
    saved = values;
    if (!WriteFile(file, values.dump(2) + "\n")) Log::Warning("Cannot write " + file.string());
}

}  // namespace tuppo::standins
