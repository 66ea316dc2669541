/*
 * Requests the current promotion, turns the reply into a view and reports the outcome to the
 * listener and to analytics. FetcherActivity posts the request; OnReply decrypts and parses the
 * answer, keeps the first promotion in `data` and has BuildView bind a template to it. A
 * successful binding calls OnBound, which publishes the view in activityTempletePrefab and starts
 * the picture loading that ends in onLoadSuccess. The view works on `data` itself, so the two have
 * to be replaced together.
 */
#include "activities/ActivityWire.h"
#include "activities/ApiManager.h"
#include "activities/ImageLoader.h"
#include "activities/ServeApi.h"
#include "activities/ZubActivityManager.h"
#include "activities/views/ActivityView.h"
#include "engine/codec/Digest.h"
#include "engine/template/Templates.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/SecurityUtils.h"
#include "services/util/ZubCoroutine.h"

namespace tuppo {
namespace {

constexpr int kSingleOffer = 1;
constexpr int kOfferList = 2;

// The three identifying fields are encrypted one by one, while sign and requestTime travel as they
// are.
std::string EncryptedRequest(const RequestParam& plain) {
    const auto encrypted = [](const std::string& field) {
        return ToJson(SecurityUtils::AesEncrypt(field, Settings::Current().activityAesKey));
    };
    return JsonText({{"gaid", encrypted(plain.gaid)},
                     {"productKey", encrypted(plain.productKey)},
                     {"version", encrypted(plain.version)},
                     {"sign", plain.sign},
                     {"requestTime", plain.requestTime}});
}

}  // namespace

std::string ZubActivityManager::GetSign(const std::string& productKey, const std::string& version,
                                        const std::string& gid, int requestTime) {
    // The parts are joined without separators and in a fixed order: gid "g1", productKey "p1",
    // time 100 and version "2.0" are signed as "g1p11002.0". Any other order gives another digest.
    return HMACSHA256(gid + productKey + std::to_string(requestTime) + version,
                      Settings::Current().activitySignKey);
}

std::string ZubActivityManager::HMACSHA256(const std::string& message, const std::string& key) {
    return HmacSha256Hex(message, key);
}

void ZubActivityManager::FetcherActivity(ActivityListener& newListener) {
    listener = &newListener;
    // The pointer alone cannot tell whether the listener still exists, so its lifetime is kept
    // beside it, and the callbacks ask Listener() before they use the pointer.
    listenerLifetime = newListener.ListenerLifetime();

    const std::string request = EncryptedRequest(PlainActivityRequest());
    Log::Debug("GetActiveData request json:{}", request);
    FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_START, "", "");
    const std::string url =
        SystemAttribution::isDebug ? ServeApi::ACTIVITY_DEBUG_SERVE_API() : ServeApi::ACTIVITY_SERVE_API();
    // Both callbacks hold `this`, so the manager has to exist until the request has ended.
    const auto onReply = [this](const std::string& response) { OnReply(response); };
    const auto onError = [this](const std::string& error) {
        OnFetchFailed(error);
        Log::Debug("接口请求失败，error: {}", error);
    };
    ZubCoroutine(ApiManager::Instance().PostRequestCoroutine(url, request, onReply, onError), true);
}

void ZubActivityManager::OnReply(const std::string& response) {
    if (response.empty()) {
        return FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_FAILED, "", "response is null");
    }
    try {
        const std::string plainText = DecryptActivityReply(ReadActivityEnvelope(response));
        Log::Debug(plainText);
        std::vector<Data> activities = ReadActivities(plainText);
        // Thrown so that an empty list reaches OnFetchFailed the same way as unreadable text. The
        // old view has not been touched yet, so a bad reply leaves it standing.
        if (activities.empty()) throw std::out_of_range("the list of promotions is empty");

        // The old view points into `data`, so it has to go before `data` is overwritten.
        if (activityTempletePrefab) activityTempletePrefab->Destroy();
        data = std::move(activities.front());
        ActivityID = std::to_string(data->id);
        // A tempId of 1 takes the single-offer template and 2 the list; any other value builds no
        // view.
        if (data->tempId == kSingleOffer) BuildView(activityTemplatePrefabPath);
        if (data->tempId == kOfferList) BuildView(activityListTemplatePrefabPath);
    } catch (const std::exception& error) {
        Log::Warning("The promotion cannot be read: {}", error.what());
        OnFetchFailed(error.what());
    }
}

void ZubActivityManager::BuildView(const char* path) {
    Node& view = Templates::Instantiate(path);
    // A view that did not bind has to go, or its pictures would stay in the loader's batch.
    try {
        view.Get<ActivityView>().BindData(&*data, [&] { OnBound(view); }, {});
    } catch (const std::exception&) {
        view.Destroy();
        throw;
    }
    // OnBound fills the handle during BindData. If it is still empty, the binding ended without
    // success, for example because there were no offers, and the view is dropped.
    if (!activityTempletePrefab) view.Destroy();
}

void ZubActivityManager::OnBound(Node& view) {
    ConfigAvailable = true;
    activityTempletePrefab = view;
    ImageLoader::GetInstance().LoadImageTruly(
        [this] {
            if (Listener()) listener->onLoadSuccess();
            FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_SUCCESS, ActivityID, "");
        },
        [](int code, const std::string& error) {
            Log::Error("A picture of the promotion cannot be loaded: {} ({})", error, code);
        });
}

void ZubActivityManager::OnFetchFailed(const std::string& error) {
    ConfigAvailable = false;
    if (Listener()) listener->onLoadError(error);
    FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_FAILED, "", error);
}

}  // namespace tuppo
