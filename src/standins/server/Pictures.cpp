#include "standins/server/Pictures.h"

#include "engine/base/Resources.h"

namespace tuppo::standins::pictures {
namespace {

const std::string kPrefix = "/pictures/";
const std::string kSuffix = ".png";

}  // namespace

std::string Address(const std::string& origin, const std::string& name) {
    return origin + kPrefix + name + kSuffix;
}

std::optional<Outcome> Answer(const std::string& path) {
    if (!path.starts_with(kPrefix) || !path.ends_with(kSuffix)) return std::nullopt;
    // The name is only ever a key of the resource index, so it cannot reach any other file.
    const std::string resource =
        "Server/" + path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
    auto png = Resources::Read(resource);
    if (!png) return std::nullopt;
    return Outcome{{.body = std::move(*png), .contentType = "image/png"}};
}

}  // namespace tuppo::standins::pictures
