#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/SystemAttribution.h"
#include "activities/web/UlqActiveView.h"
#include "engine/base/Singleton.h"
#include "platform/PushMessaging.h"

namespace tuppo {

/// A second promotion client, which shows each promotion as a web page. The game does not start it.
class ActiveManager : public Singleton<ActiveManager> {
public:
    using TempActive = tuppo::TempActive;
    using TempResponse = tuppo::TempResponse;

    static ActiveManager& getInstance() { return Instance(); }

    /// Fetches the promotions and builds their dialogs, once a run; HttpRequest needs its host by then.
    /// `initResult` hears 0 on success, and nothing otherwise.
    void Init(const std::string& appId, std::function<void(int)> initResult);
    void SetDebug(bool isDebug) { SystemAttribution::isDebug = isDebug; }
    static void SetOnActiveListener(std::shared_ptr<OnUlqActiveViewListener> listener);

    void ShowActiveById(int id, const std::string& from);
    void ShowAllActive(const std::string& from);
    /// The promotion that the server named first.
    void ShowActiveWindow();
    void SetActiveShowEnable(bool enable);
    void DestroyActive(int id);
    void OnFCMMessageReceived(const PushData& message);

    /// Null for an unknown id.
    const TempActive* GetActiveById(int id) const;
    /// -1 for an unknown placement, which all are: the server's lists are not indexed.
    int GetActiveIdByPid(const std::string& placementId) const;
    const std::vector<std::string>& GetAllPlacementIds() const { return allPidList; }
    bool isActiveUser() const { return !GetAllActiveViews().empty(); }
    /// Those that still exist, in the server's order.
    std::vector<UlqActiveView*> GetAllActiveViews() const;

private:
    class OnActiveListener;
    using DataCallback =
        std::function<void(int code, const std::string& message, const std::list<TempActive>&)>;

    void GetActiveData(DataCallback callback);
    static void Keep(const TempActive& active);
    void BuildDialogs(const std::list<TempActive>& actives, const std::function<void(int)>& initResult);
    void BuildDialog(const TempActive& active);
    UlqActiveView* FindView(int id) const;

    static inline std::list<TempActive> activeList;
    static inline std::map<int, TempActive> activeDic;
    static inline std::vector<std::string> allPidList;
    static inline std::shared_ptr<OnUlqActiveViewListener> hostListener;

    std::map<int, Handle<UlqActiveView>> activeViewObjDic;
    std::map<int, Handle<Node>> activeBtnObjDic;
    std::map<std::string, int> pidActiveIdDic;
    bool showEnable = true;
    bool isInit = false;
};

}  // namespace tuppo
