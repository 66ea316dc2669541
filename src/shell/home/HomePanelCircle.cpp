/*
 * Draws the ranked countries as a row of groups that scrolls sideways, each with a sign and its
 * players' mascots. `UpdateCountryRankList` only asks for the data; the groups are built in
 * `OnRankingDataUpdated`, which the controller's subject calls. `ShowGroupsInView` runs after each
 * redraw and scroll step, switches groups on and off, and has a group's mascots made the first
 * time. `FindMe` relies on `groups` having the order of the ranking list, and on
 * `tuppoTransfromDic` to get from a player to a mascot.
 */
#include <fmt/format.h>

// The home panel's country circle. A full page is 760 dancing mascots, so only the groups in view are active.
#include "engine/base/Strings.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "modes/ranking/PopupPanel_CountryUser.h"
#include "shell/GameHelper.h"
#include "shell/home/HomePanel.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"
#include "shell/widgets/MascotSway.h"

namespace tuppo {
namespace {

constexpr double kRetrySeconds = 3;
constexpr float kMascotSize = 136;
// Smaller than a mascot, so neighbours overlap and their drawing order matters.
constexpr Vec2 kCellSize{90, 85};
constexpr float kScrollSeconds = 0.3F;
constexpr float kPulseSeconds = 0.3F;
constexpr int kPulses = 4;

/// Fills the columns from the left.
std::vector<int> ColumnSizes(int players, std::span<const int> capacities) {
    // The last column takes what is left: 10 players give 3, 4 and 3. The five capacities of the
    // panel add up to 19.
    std::vector<int> sizes;
    for (const int capacity : capacities) {
        if (players <= 0) break;
        sizes.push_back(std::min(capacity, players));
        players -= capacity;
    }
    return sizes;
}

/// Of the player in place `r`, from 1. Columns and rows are centred.
Vec2 CellPosition(int r, const std::vector<int>& columns) {
    // Place 5 in columns of 3, 4 and 3 passes the first column and becomes row 2 of column 2. The
    // centre is at (2, 2.5), so the cell is (0, -0.5) off it, which makes a position of (0,
    // -42.5). `r` must not exceed the sum of the columns, or `at` throws.
    std::size_t column = 0;
    while (r > columns.at(column)) r -= columns[column++];
    const Vec2 cell(column + 1, r);
    const Vec2 count(columns.size(), columns[column]);
    return (cell - (count * 0.5F + 0.5F)) * kCellSize;
}

}  // namespace

void HomePanel::InitCircleSetting() {
    circleContent = &Part("circleContent");
    tuppoGroup = &Part("tuppoGroup");
    emptyCircle = &Part("emptyCircle");
    findMe = &Part("findMe");
    // On a canvas 1080 wide a group of 800 gets an offset of 140. The same margin at the end lets
    // the last group reach the centre too.
    deltaDistance = (Canvas::Size().x - tuppoGroup->Size().x) * 0.5F;
    circleContent->SetPosition({deltaDistance, 0});
    ScrollView& scroll = *circleContent->FindInParents<ScrollView>();
    scroll.SetEndMargin(deltaDistance);
    scroll.onScrolled.Subscribe(*this, [this] { ShowGroupsInView(); });
}

void HomePanel::UpdateCountryRankList() {
    const Lifetime visit = GetNode().WhileActive();
    RankingController::Instance().GetRankList(visit.Bind([this, visit](const CountryRankList& list) {
        if (list) return;
        Log::Debug("Failed !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        UpdateEmptyCircle();
        // Bound to the visit, so the retries stop when the panel is hidden; `OnEnable` begins
        // again.
        Timer::After(visit, kRetrySeconds, [this] {
            Log::Debug("Request !!!!!");
            UpdateCountryRankList();
        });
    }));
}

void HomePanel::OnRankingDataUpdated(const CountryRankList& list) {
    // `groups` and the map refer to the nodes destroyed here, so they have to be emptied along
    // with them.
    circleContent->DestroyChildren();
    groups.clear();
    tuppoTransfromDic.clear();
    // A pulse has ended with its mascot.
    findMeLock = false;
    if (list) {
        for (const CountryRankData& country : *list) DrawCircle(country);
    }
    UpdateEmptyCircle();
    circleContent->SetWidth(tuppoGroup->Size().x * static_cast<float>(groups.size()));
    ShowGroupsInView();
}

void HomePanel::UpdateEmptyCircle() {
    emptyCircle->SetActive(groups.empty());
    findMe->SetActive(!groups.empty());
}

void HomePanel::DrawCircle(const CountryRankData& country) {
    Node& group = Templates::Clone(*tuppoGroup, *circleContent);
    // The country isn't in `groups` yet, so the size is its index, and the first one lands at 0.
    group.SetPosition({group.Size().x * static_cast<float>(groups.size()), group.Position().y});
    const Node& sign = group.Child(1);
    const bool isFirst = country.rank <= 1;
    sign.At("FirstBadge").SetActive(isFirst);
    sign.At("OtherBadge").SetActive(!isFirst);
    auto& place = sign.At<Text>("Place");
    place.SetColor(isFirst ? Color::White() : Color::Black());
    place.SetText(PlaceText(country.rank) + " " + country.country);
    sign.At<Text>("Count").SetText(
        fmt::format("{} {}", country.tuppoCount, GameHelper::GetTranslation("Ranking/Tuppo")));
    // A country that comes without a player list still gets its sign, with no mascots.
    groups.push_back({&group, country.tuppoUserInfoList.value_or(std::vector<UserProfile>())});
}

void HomePanel::ShowGroupsInView() {
    for (CountryGroup& group : groups) {
        const float left = circleContent->Position().x + group.node->Position().x;
        // Part of a group is enough. With the content at 140, groups 800 wide and a canvas of
        // 1080, the second starts at 940 and is in view, while the third starts at 1740 and is
        // not.
        const bool inView = left < Canvas::Size().x && left + tuppoGroup->Size().x > 0;
        group.node->SetActive(inView);
        if (inView) DrawPlayers(group);
    }
}

void HomePanel::DrawPlayers(CountryGroup& group) {
    // Taking the list leaves the group with an empty one, so the calls at later scroll steps draw
    // nothing twice.
    const std::vector<UserProfile> players = std::exchange(group.undrawnPlayers, {});
    const int count = static_cast<int>(players.size());
    const std::vector<int> columns = ColumnSizes(count, colCount);
    // From the last place to the first: of two mascots at the same height, the one added later is
    // in front, which is the better placed one.
    for (int i = count - 1; i >= 0; --i) DrawTuppo(players[i], i + 1, columns, group.node->Child(0));
}

void HomePanel::DrawTuppo(const UserProfile& player, int r, const std::vector<int>& columns,
                          Node& container) {
    Node& view = container.AddChild(player.nickname);
    view.SetSizeDelta(Vec2(kMascotSize));
    view.SetPivot({0.5F, 0});
    view.Add<Image>().SetSprite(SkinOf(player));
    view.SetPosition(CellPosition(r, columns));

    // Those further down the plot cover those behind them.
    const std::vector<Node*> mascots = container.Children();
    // The children stay sorted from the highest to the lowest. With mascots at 85 and 0, a new one
    // at 42.5 takes the index of the one at 0 and pushes it forward. If none is lower, the new one
    // stays last.
    const auto lower = std::ranges::find_if(
        mascots, [&view](const Node* other) { return other->Position().y < view.Position().y; });
    if (lower != mascots.end()) view.SetSiblingIndex((*lower)->SiblingIndex());

    auto& button = view.Add<Button>();
    button.SetPressedScale(1);
    // The player is captured by value, because the list it comes from is gone once `DrawPlayers`
    // returns.
    button.OnTap("ShowCountryUser", view,
                 [player, r] { PopUpManager::Instance().ShowCountryUser(player, r); });
    tuppoTransfromDic[player.unionId] = view;
    DoAnmForSheet(&view, 0.1F, 5, 0.3F);
}

void HomePanel::DoAnmForSheet(Node* view, float deltaScale, float rotateValue, float duration) {
    MascotSway::Start(view, deltaScale, rotateValue, duration);
}

void HomePanel::FindMe() {
    if (findMeLock) return;
    Log::Debug("Start Find !!");
    const RankingController& ranking = RankingController::Instance();
    if (!ranking.myrank || !ranking.countryRankList) return;
    Log::Debug("Data OK !! -- {}", ranking.myrank->country);
    const std::vector<CountryRankData>& countries = *ranking.countryRankList;
    const auto country = std::ranges::find(countries, ranking.myrank->country, &CountryRankData::country);
    if (country == countries.end()) return;
    Log::Debug("Find Country !! -- {}", country->country);
    // Scrolls even if the player turns out not to be among the country's listed mascots.
    ScrollToRank(country->rank);

    const std::vector<UserProfile>& players = country->tuppoUserInfoList.value();
    const auto me = std::ranges::find(players, UserDataController::Instance().GetUserInfo().unionId,
                                      &UserProfile::unionId);
    if (me == players.end()) return;
    Log::Debug("Find Me !! -- {}", me->nickname);
    // The group may not have been in view yet. Without this call the player could be missing from
    // the map, and `at` would throw.
    DrawPlayers(groups.at(country - countries.begin()));
    Node& view = *tuppoTransfromDic.at(me->unionId);
    findMeLock = true;
    Tasks::Start(view, Pulse(&view));
}

void HomePanel::ScrollToRank(int rank) {
    circleContent->FindInParents<ScrollView>()->StopMovement();
    // Takes ranks to run 1, 2, 3 in drawing order. With an offset of 140 and groups of 800, rank 3
    // scrolls to -1460; its group sits at 1600 and so appears at 140, the centre.
    const float to = deltaDistance - tuppoGroup->Size().x * (static_cast<float>(rank) - 1);
    Tween::Value(*circleContent, circleContent->Position().x, to, kScrollSeconds, [this](float x) {
        circleContent->SetPosition({x, 0});
        ShowGroupsInView();
    });
}

// Waits for the scroll to end, then doubles the size and restores it four times, 2.7 seconds in
// all. The lock keeps a second run from starting midway, when it would take an enlarged size for
// the normal one.
Task HomePanel::Pulse(Node* view) {
    const Vec2 size = view->SizeDelta();
    co_await Seconds(kScrollSeconds);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        co_await Tween::SizeDelta(*view, size * 2.F, kPulseSeconds).Finished();
        co_await Tween::SizeDelta(*view, size, kPulseSeconds).Finished();
    }
    findMeLock = false;
}

}  // namespace tuppo
