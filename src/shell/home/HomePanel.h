#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activities/ActivityListener.h"
#include "engine/base/Worker.h"
#include "engine/scene/Node.h"
#include "modes/ranking/RankingController.h"

namespace tuppo {

/// The home screen: the challenge buttons, the entrances of the modes and events, and the country circle.
/// It is hidden during a daily or crazy-third game, and refreshes itself each time it comes back.
class HomePanel : public Component, public ActivityListener {
public:
    /// The last game was won.
    static inline bool SuccessToGame = false;
    /// What goes on, once, when the promotion is next closed or ends.
    static inline std::function<void()> activityCloseCallback;

    void ShowChallenge();
    void ShowCrazyChallenge();
    void ShowCrazyTop10();
    void ShowRanking();
    void ShowSetting();
    void ShowMyCard();
    void ShowChangeClothes();
    void ShowFriendCircle();
    void ShowAdventure();
    void ShowPvp();
    void ShowAnniversary();
    void ShowBlindbox();
    void ShowHonorKing();
    void ShowHonorQuick();
    void ShowHonorFirst();
    /// Scrolls the circle to the player's country, and makes the player's mascot pulse.
    void FindMe();
    /// Asks the store for its review prompt, whatever the day.
    void OpenReview();
    /// Opens the ad SDK's own debug screen.
    void DebugView();

    /// Shows at most one interstitial: for a win, else for today's give-ups, else for today's losses.
    static void ShowInterstitialAd();
    /// Each opens its event's popup, at most once a day.
    static void ShowBlindboxDialog();
    static void ShowAnniDialog();

    /// Loads the country ranking, again and again until a page comes.
    void UpdateCountryRankList();
    void OnRankingDataUpdated(const CountryRankList& list);
    /// After a failure, asks for the honour board again until it loads.
    void OnRequestRankResult(bool result);

    /// Gives the promotion its entrance and its container, and shows it.
    void onLoadSuccess() override;
    void onActivityDisplay() override;
    void onActivityClose() override;
    void onActivityFinish() override;

private:
    /// A country in the circle. Its mascots are made when it first comes into view.
    struct CountryGroup {
        Node* node = nullptr;
        std::vector<UserProfile> undrawnPlayers;
    };

    void OnCreate() override;
    void OnEnable() override;
    void UpdateBtnStatus();
    void UpdateCrazyBtnStatus();
    void CheckShowReview();
    static void CheckTrackD2RR();

    void GetConfig();
    void LoadPoster(const std::string& url, const std::string& turnUrl);

    void InitCircleSetting();
    void DrawCircle(const CountryRankData& country);
    void UpdateEmptyCircle();
    void ShowGroupsInView();
    void DrawPlayers(CountryGroup& group);
    void DrawTuppo(const UserProfile& player, int r, const std::vector<int>& columns, Node& container);
    static void DoAnmForSheet(Node* view, float deltaScale, float rotateValue, float duration);
    void ScrollToRank(int rank);
    Task Pulse(Node* view);

    Node* startButton = nullptr;
    Node* adventure = nullptr;
    Node* pvp = nullptr;
    Node* anniversary = nullptr;
    Node* blindbox = nullptr;
    Node* crazyTop10 = nullptr;
    Node* crazyBtn = nullptr;
    Worker posterDecoder;

    /// The capacity of each column of mascots.
    static constexpr std::array<int, 5> colCount{3, 4, 5, 4, 3};
    Node* circleContent = nullptr;
    Node* tuppoGroup = nullptr;
    /// Stands in for the circle while that has no country.
    Node* emptyCircle = nullptr;
    Node* findMe = nullptr;
    /// The offset that centres a group on the screen.
    float deltaDistance = 0;
    bool findMeLock = false;
    std::vector<CountryGroup> groups;
    /// The mascot of each drawn player, by `unionId`.
    std::map<std::string, Handle<Node>> tuppoTransfromDic;
};

}  // namespace tuppo
