#pragma once

#include <optional>
#include <string>

#include "activities/ActivityListener.h"
#include "activities/ActivityRecords.h"
#include "activities/DisplaySource.h"
#include "activities/PlainSingletonBase.h"
#include "activities/SystemAttribution.h"
#include "engine/base/Task.h"
#include "platform/PushMessaging.h"

namespace tuppo {

class ActivityView;
class Component;
class Text;

/// Fetches the run's one promotion, owns its view and decides when it is shown.
///
/// A promotion is first bound (its view is built), then loaded (the listener hears `onLoadSuccess`), and
/// ready once the listener has given it a container.
class ZubActivityManager : public PlainSingletonBase<ZubActivityManager> {
public:
    /// Selects the gray server.
    void SetDebug(bool isDebug) { SystemAttribution::isDebug = isDebug; }
    /// Starts the fetch and returns at once. Nothing is retried.
    void FetcherActivity(ActivityListener& newListener);
    /// Null when there is none, or it is gone.
    ActivityListener* Listener() const { return listenerLifetime.Alive() ? listener : nullptr; }

    static std::string GetSign(const std::string& productKey, const std::string& version,
                               const std::string& gid, int requestTime);
    static std::string HMACSHA256(const std::string& message, const std::string& key);

    bool IsActivityBound() const { return ConfigAvailable && activityTempletePrefab; }
    bool isAcivityConfigReady() const { return IsActivityBound() && activetyContainer; }
    /// Whether ShowActivity would show it now.
    bool HasActivityAvailable() const;
    /// False when the promotion is not available, and so was not shown.
    bool ShowActivity(DisplaySource showFrom);
    void HideActivity();
    void DestroyActive(const std::string& activeId);

    /// Makes a node the button that opens the promotion, with its icon and countdown, while `host` lives.
    void BindActivityEntrance(Component& host, Node& entrance);
    /// The view is shown inside `container`, and covers the node called `canvas`.
    void BindActiveShowPanel(std::string canvas, Node& container);
    void BindActiveShowPanel(Node& container);
    /// The entrance's countdown. It writes nothing while a day or more is left.
    Task countTime(Handle<Text> countdownText);

    /// Shows the promotion once for each id that the message lists, whatever the ids are.
    void OnFCMMessageReceived(const PushData& message);
    /// Counts one taking of the offer.
    void onRewardedAdRewarded(const std::string& placementId);

    std::string ActivityID;
    bool ConfigAvailable = false;
    /// The view has scaled in and is not hidden.
    bool ActivityShowStatus = false;
    /// Off while a game runs.
    bool showEnable = true;
    /// Off from a tap on the entrance until the view goes.
    bool EntryClickEnable = true;

private:
    static constexpr const char* activityTemplatePrefabPath = "Prefabs/ActivityTemplatePrefab";
    static constexpr const char* activityListTemplatePrefabPath = "Prefabs/ActivityTemplateListPrefab";

    void OnReply(const std::string& response);
    void BuildView(const char* path);
    void OnBound(Node& view);
    void OnFetchFailed(const std::string& error);

    /// Null when there is none, or it has been destroyed.
    ActivityView* View() const;
    void CoverCanvas(Node& view) const;
    void OnEntranceClick(Node& entrance);

    Handle<Node> activetyContainer;
    /// The view's offer rows refer into it.
    std::optional<Data> data;
    ActivityListener* listener = nullptr;
    Lifetime listenerLifetime;
    std::string canvasName = "Canvas";
    std::int64_t remainderMilliseconds = -1;
    bool countTimeEnable = false;
    Handle<Node> activityTempletePrefab;
};

}  // namespace tuppo
