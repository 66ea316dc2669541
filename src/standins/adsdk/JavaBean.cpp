/*
 * Builds Java entities from property maps and answers their getters and setters by name. The two
 * sample makers pass their own content to a shared helper, which adds the properties both have in
 * common, and the map then goes into a bean under its full class name. Calls are resolved against
 * that map alone, so a new property needs an entry there and no further code.
 */
#include "standins/adsdk/JavaBean.h"

#include <fmt/format.h>

#include "standins/adsdk/JavaListener.h"

namespace tuppo::standins {

namespace {

constexpr std::size_t kPrefixLength = 3;
constexpr const char* kSampleLink = "https://ads.example/sample";

JavaRef MakeAd(std::string_view name, const JavaString& placementId, JavaBean::Properties content) {
    // Insert leaves keys that are already there, so the caller's content would win over these
    // common values.
    content.insert({{"AdId", "sample-ad"},
                    {"PlacementId", placementId},
                    {"Title", "Sample ad"},
                    {"LinkUrl", kSampleLink}});
    // Each value becomes the default of the type it holds: Rating goes from 4.5 to 0. The type
    // itself stays, because setters compare against it.
    if (!placementId) {
        for (auto& [property, value] : content)
            std::visit([](auto& held) { held = std::decay_t<decltype(held)>(); }, value);
    }
    return JavaBean::Make(name, std::move(content));
}

}  // namespace

JavaRef JavaBean::Make(std::string_view name, Properties properties) {
    return std::make_shared<JavaBean>(EntityClass(name), std::move(properties));
}

JavaRef JavaBean::Native(const JavaString& placementId) {
    return MakeAd("VejdNative", placementId,
                  {{"Desc", "A native ad would appear here."},
                   {"IconUrl", "https://ads.example/icon.png"},
                   {"ImageUrl", "https://ads.example/picture.png"},
                   {"Rating", 4.5F}});
}

JavaRef JavaBean::Video(const JavaString& placementId) {
    return MakeAd("VejdVideo", placementId,
                  {{"IconImg", "https://ads.example/icon.png"},
                   {"IconWidth", "96"},
                   {"IconHeight", "96"},
                   {"VideoUrl", "https://ads.example/sample.mp4"},
                   {"VideoTime", "3"},
                   {"VideoWidth", "810"},
                   {"VideoHeight", "1440"},
                   {"LocalCacheUrl", JavaString()}});
}

JavaValue JavaBean::Invoke(std::string_view method, const JavaArguments& arguments) {
    // "getDesc" looks up "Desc". The minimum keeps substr from throwing on names shorter than the
    // prefix, which look up an empty name instead.
    const auto property = properties.find(method.substr(std::min(kPrefixLength, method.size())));
    if (property != properties.end()) {
        if (method.starts_with("get") && arguments.empty()) return property->second;
        // The new value must hold the same alternative as the old one, so a text for Rating falls
        // through to the throw.
        if (method.starts_with("set") && arguments.size() == 1 &&
            arguments[0].index() == property->second.index()) {
            property->second = arguments[0];
            return {};
        }
    }
    throw JavaError(fmt::format("{} has no method {} with such arguments", typeName, method));
}

}  // namespace tuppo::standins
