// What the home panel does once a run: the review prompt, the poster, the entrances and their maps.
#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "engine/base/MainThread.h"
#include "engine/store/Prefs.h"
#include "modes/events/ZubActivityConfig.h"
#include "platform/ReviewPrompt.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "shell/Constant.h"
#include "shell/TimeUtil.h"
#include "shell/TuppoConfig.h"
#include "shell/home/HomePanel.h"
#include "shell/player/Stored.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr float kEntranceFadeSeconds = 1;

// A day on which to ask for a review, with the key that records that it was done.
struct ReviewDay {
    /// The day of the first start is day 1.
    int day;
    const char* doneKey;
};
constexpr ReviewDay kReviewDays[] = {{2, Constant::SecondDayShowReview}, {4, Constant::FourDayShowReview}};

void FadeIn(Node& entrance) {
    entrance.SetActive(true);
    Tween::Fade(entrance, 1, kEntranceFadeSeconds);
}

void ShowPoster(const Sprite& poster, const std::string& url, const std::string& turnUrl) {
    // An adventure or a match covers the home panel without hiding it.
    if (const GameMain* game = GameMain::Existing(); game && game->HasLevel()) return;
    // The address itself is the key, so a poster is shown once and a new address counts as a new
    // poster. It is written only here, when the poster really goes up.
    Prefs::SetString(url, "1");
    FireBaseEventHelper::Track("PushReview");
    PopUpManager::Instance().ShowPopupAd(poster, turnUrl);
}

}  // namespace

void HomePanel::CheckShowReview() {
    const std::int64_t first = Stored::Stamp(Constant::FirstStartTime);
    // A stamp of 0 means that none is stored. The first start saves that day's midnight and asks
    // for nothing.
    if (first == 0) return Stored::SetStamp(Constant::FirstStartTime, TimeUtil::GetTodayMidnight());
    const std::int64_t elapsed = TimeUtil::GetTimeStamp(false) - first;
    for (const auto& [day, doneKey] : kReviewDays) {
        // Day 2 lies between 86400 and 172800 seconds after the first midnight, so 100000 matches
        // it. Both limits are excluded.
        const bool isThatDay = elapsed > (day - 1) * kDaySeconds && elapsed < day * kDaySeconds;
        if (!isThatDay || Prefs::GetInt(doneKey) != 0) continue;
        // Saved before the request, so the prompt is tried once for that day even if the store's
        // flow fails.
        Prefs::SetInt(doneKey, 1);
        Prefs::Save();
        OpenReview();
    }
}

void HomePanel::OpenReview() {
    // A reply that comes after the player has left the home screen is dropped, and no prompt
    // covers a game.
    ReviewPrompt::Get().RequestFlow(GetNode().WhileActive().Bind([](const ReviewFlow& flow) {
        if (!flow.errorCode.empty()) return Log::Debug("requestFlowOperation:{}", flow.errorCode);
        ReviewPrompt::Get().LaunchFlow(flow);
    }));
}

void HomePanel::GetConfig() {
    // Without a loaded config the defaults of `ConfigData` apply.
    const ConfigData config = TuppoConfig::Instance().configData.value_or(ConfigData());
    if (Http::IsWebAddress(config.url) && Prefs::GetString(config.url).empty())
        LoadPoster(config.url, config.shareUrl);
    if (config.activityEntry) {
        NetRequest::GetAdventureMap({}, GameController::StoreAdventureMapData);
        FadeIn(*adventure);
    }
    const PvpConfigData matches = TuppoConfig::Instance().Pvp();
    if (matches.pvpEntry) FadeIn(*pvp);
    // Separate from `pvpEntry`: that one shows the button, while this one loads the maps, and
    // `Home` also polls for invitations by it.
    if (matches.pvpPlayEntry) {
        NetRequest::GetPvpMap({}, GameController::StorePvpMapData);
        GameController::Instance().RequestPvpInviteMapData();
    }
    if (ZubActivityConfig::Instance().IsAnniversaryOn()) FadeIn(*anniversary);
    if (ZubActivityConfig::Instance().IsBlindBoxSpecialOn()) FadeIn(*blindbox);
}

// A poster that fails, or comes when the player has gone to play, is left for the next start.
void HomePanel::LoadPoster(const std::string& url, const std::string& turnUrl) {
    const Lifetime visit = GetNode().WhileActive();
    Http::Send({.url = url}, visit, [=, this](const WebResponse& response) {
        if (!response.Ok()) return;
        // Decoding runs on the worker so that a large picture doesn't hold up a frame.
        posterDecoder.Start([=, bytes = response.body](Worker::Context&) {
            std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
            if (!bitmap) return;
            const Sprite poster = Sprite::FromBitmap(std::move(*bitmap), url);
            // Back to the main thread, since showing the poster reads the game's state and opens a
            // popup. `visit` drops it if the panel has been hidden meanwhile.
            MainThread::Post(visit, [=] { ShowPoster(poster, url, turnUrl); });
        });
    });
}

}  // namespace tuppo
