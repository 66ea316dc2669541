/*
 * Fetches the web-page promotions once, builds a button and a dialog for each, and lets the host
 * show, enable or destroy them by id. Init starts GetActiveData, whose reply is read by ReadReply
 * and stored by Keep before BuildDialogs instantiates the views. activeDic and activeList hold the
 * same promotions, one for lookup and one for order, while activeViewObjDic and activeBtnObjDic
 * hold their nodes; DestroyActive removes an id from all four. Push messages end up in the same
 * show methods as the host's calls.
 */
#include "activities/web/ActiveManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/ActivityWire.h"
#include "engine/template/Templates.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/ZubJsonUtils.h"
#include "services/util/web/HttpRequest.h"

namespace tuppo {
namespace {

/// Its entries may be empty.
using ActiveList = std::vector<std::optional<TempActive>>;

/// Nothing for a reply that is missing, refuses or cannot be read.
std::optional<ActiveList> ReadReply(const std::string& body) {
    try {
        const auto envelope = ReadJson<std::optional<BaseEncryptResponseEntity>>(body);
        // A code other than 0 is a refusal, so its content is not decrypted.
        if (!envelope || envelope->code != 0) return std::nullopt;
        const std::string plainText = DecryptActivityReply(*envelope);
        // Empty text is caught before parsing and counts as no reply, unlike a readable list
        // without entries, which goes on as a success.
        return plainText.empty() ? std::nullopt : ZubJsonUtils::FromJson<ActiveList>(plainText);
    } catch (const JsonError& error) {
        Log::Warning("The web-page promotions cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

/// Passes a dialog's news on to whoever is the host's listener at the time.
class ActiveManager::OnActiveListener : public OnUlqActiveViewListener {
    void OnActiveBtnClick(int id) override {
        // The local copy keeps the host's listener alive during the call, even if the host
        // replaces it meanwhile.
        if (const auto host = hostListener) host->OnActiveBtnClick(id);
    }
    void OnActiveShown(int id) override {
        if (const auto host = hostListener) host->OnActiveShown(id);
    }
    void OnActiveClose(int id) override {
        if (const auto host = hostListener) host->OnActiveClose(id);
    }
};

void ActiveManager::SetOnActiveListener(std::shared_ptr<OnUlqActiveViewListener> listener) {
    // Dialogs hold the relay above and not this pointer, so a listener set after they were built
    // is heard too, and null silences them.
    hostListener = std::move(listener);
}

void ActiveManager::Init(const std::string& appId, std::function<void(int)> initResult) {
    // The flag is set by the first call whatever its outcome. Later calls return here, and their
    // initResult is never run.
    if (std::exchange(isInit, true)) return;
    SystemAttribution::APP_ID = appId;
    FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_START, "", "");
    GetActiveData([this, initResult](int code, const std::string& message,
                                     const std::list<TempActive>& actives) {
        if (code == 0) return BuildDialogs(actives, initResult);
        FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_FAILED, "", fmt::format("{0}:{1}", code, message));
    });
}

void ActiveManager::GetActiveData(DataCallback callback) {
    const RequestParam plain = PlainActivityRequest();
    Log::Debug("GetActiveData request data gaid:{0},productKey:{1},version:{2},time:{3}", plain.gaid,
               plain.productKey, plain.version, plain.requestTime);
    const auto onReply = [callback](const WebResponse& response) {
        const std::optional<ActiveList> actives = ReadReply(response.body);
        // ReadReply returned nothing, so the callback does not run and no dialogs are built.
        if (!actives) return;
        for (const auto& active : *actives) {
            // A null entry in the list is skipped and the others are kept.
            if (active) Keep(*active);
        }
        // The callback receives the whole stored list, not just the entries of this reply.
        callback(0, "", activeList);
    };
    HttpRequest::Instance().Post(SystemAttribution::ServerUrl::URL_ACTIVE(),
                                 Settings::Current().activityFixedRequest, onReply);
}

void ActiveManager::Keep(const TempActive& active) {
    // The first promotion with an id wins: ids 7, 8, 7 leave 7 and 8, in that order. Returning
    // here also keeps activeList free of duplicates.
    if (!activeDic.emplace(active.id, active).second) return;
    activeList.push_back(active);
    for (const std::string& placement : active.placementList) {
        // Placements shared by promotions are listed once: "a", "b" followed by "b", "c" gives
        // "a", "b", "c".
        if (std::ranges::find(allPidList, placement) == allPidList.end()) allPidList.push_back(placement);
    }
}

void ActiveManager::BuildDialogs(const std::list<TempActive>& actives,
                                 const std::function<void(int)>& initResult) {
    std::vector<int> ids;
    try {
        // One exception ends the loop. The dialogs built so far stay registered, but initResult is
        // not run and the request is logged as failed.
        for (const TempActive& active : actives) {
            BuildDialog(active);
            ids.push_back(active.id);
        }
    } catch (const std::exception& error) {
        Log::Error("Init Exception : {}", error.what());
        return FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_FAILED, "",
                                             "exception generate game object");
    }
    // The ids are logged as a JSON array, such as [7,8].
    FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_SUCCESS, WriteJson(ids), "Success");
    if (initResult) initResult(0);
}

void ActiveManager::BuildDialog(const TempActive& active) {
    Node& button = Templates::Instantiate("UlqActivePrefab/UlqActiveBtn");
    activeBtnObjDic[active.id] = button;
    auto& view = Templates::Instantiate("UlqActivePrefab/UlqActiveView").Get<UlqActiveView>();
    // The button is created first because the view is initialised with it.
    view.Init(active, button);
    view.listener = std::make_shared<OnActiveListener>();
    activeViewObjDic[active.id] = view;
    // Applies a setting that the host may have made before the reply arrived, when there were no
    // views yet.
    view.SetShowEnable(showEnable);
    view.autoShow = true;
}

UlqActiveView* ActiveManager::FindView(int id) const {
    const auto found = activeViewObjDic.find(id);
    // An unknown id gives null, which the callers here skip, so showing or destroying such an id
    // has no effect.
    return found == activeViewObjDic.end() ? nullptr : found->second.Get();
}

std::vector<UlqActiveView*> ActiveManager::GetAllActiveViews() const {
    std::vector<UlqActiveView*> views;
    // Walking activeList rather than the view map returns the views in the order in which the
    // promotions were stored.
    for (const TempActive& active : activeList) {
        if (UlqActiveView* view = FindView(active.id)) views.push_back(view);
    }
    return views;
}

void ActiveManager::ShowActiveById(int id, const std::string& from) {
    if (UlqActiveView* view = FindView(id)) view->ShowActive(from);
}

void ActiveManager::ShowAllActive(const std::string& from) {
    for (UlqActiveView* view : GetAllActiveViews()) view->ShowActive(from);
}

void ActiveManager::ShowActiveWindow() {
    if (!activeList.empty()) ShowActiveById(activeList.front().id, "invoke");
}

void ActiveManager::SetActiveShowEnable(bool enable) {
    // Stored as well as applied, so that dialogs built later start with the same setting.
    showEnable = enable;
    for (UlqActiveView* view : GetAllActiveViews()) view->SetShowEnable(enable);
}

void ActiveManager::DestroyActive(int id) {
    // The view has to be found and destroyed before its entry is erased, since FindView looks it
    // up there. Pointers from GetActiveById to this promotion become invalid below.
    if (UlqActiveView* view = FindView(id)) view->DestroySelf();
    activeViewObjDic.erase(id);
    activeBtnObjDic.erase(id);
    activeDic.erase(id);
    std::erase_if(activeList, [id](const TempActive& active) { return active.id == id; });
}

void ActiveManager::OnFCMMessageReceived(const PushData& message) {
    constexpr const char* kFrom = "notification";
    const ActivityPush push = ActivityPush::Receive(message);
    if (push.showsAll) ShowAllActive(kFrom);
    for (const std::string& text : push.ids) {
        // A text that does not parse as a number is skipped, and the remaining ids are still
        // shown.
        if (const std::optional<int> id = ParseInt(text)) ShowActiveById(*id, kFrom);
    }
}

const TempActive* ActiveManager::GetActiveById(int id) const {
    const auto found = activeDic.find(id);
    return found == activeDic.end() ? nullptr : &found->second;
}

int ActiveManager::GetActiveIdByPid(const std::string& placementId) const {
    const auto found = pidActiveIdDic.find(placementId);
    // Callers have to test for -1, which stands for an unknown placement.
    return found == pidActiveIdDic.end() ? -1 : found->second;
}

}  // namespace tuppo
