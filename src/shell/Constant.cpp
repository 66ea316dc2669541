/*
 * Defines the constants that cannot be written in the header because they come from the settings
 * or need a map, and holds the share link that can change at run time.
 */
#include "shell/Constant.h"

#include <optional>

#include "platform/Settings.h"

namespace tuppo {
namespace {

std::optional<std::string> configuredShareUrl;

}  // namespace

// Bound while statics are initialised, so Settings::Current() has to work that early.
const std::string& Constant::APP_KEY = Settings::Current().appKey;
const std::string& Constant::APP_SECRET = Settings::Current().appSecret;
const std::map<int, std::reference_wrapper<const std::string>> Constant::BASE_URLS = {
    {1, Settings::Current().gameServerUrl}};

const std::map<GameItemType, std::string> Constant::GameItemName = {
    {GameItemType::Push, "ThrowTool"},
    {GameItemType::UnDo, "UndoTool"},
    {GameItemType::Refresh, "ShuffleTool"},
    {GameItemType::Revive, "Resur"},
    {GameItemType::CardIncrement, "CardIncrement"},
    {GameItemType::CardIncrementLv3, "CardIncrementLv3"},
};

std::string Constant::ShareUrl() {
    // Only a link that was never set falls back to the settings; an empty string passed to
    // SetShareUrl counts as set and is returned.
    return configuredShareUrl.value_or(Settings::Current().shareUrl);
}

void Constant::SetShareUrl(std::string url) {
    configuredShareUrl = std::move(url);
}

}  // namespace tuppo
