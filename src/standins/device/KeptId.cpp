/*
 * Reads an id from a file, or makes a random one and stores it for later calls.
 */
#include "standins/device/KeptId.h"

#include "engine/base/AppInfo.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/codec/Digest.h"
#include "engine/codec/SecureRandom.h"

namespace tuppo::standins {
namespace {

constexpr std::size_t kDigits = 32;

}  // namespace

std::string KeptId(std::string_view fileName) {
    const std::filesystem::path file = AppInfo::DataFolder() / fileName;
    // A missing or blank file counts as having no id.
    std::string id(Trim(ReadFile(file).value_or("")));
    if (!id.empty()) return id;

    // The hash has 64 hexadecimal digits, of which the first 32 are kept.
    id = Sha256Hex(SecureRandomBytes(kDigits)).substr(0, kDigits);
    if (!WriteFile(file, id + '\n'))
        Log::Warning("Cannot write {}; the id lasts for this run", file.string());
    return id;
}

}  // namespace tuppo::standins
