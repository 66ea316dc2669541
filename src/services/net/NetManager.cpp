/*
 * Turns a path and its JSON parameters into a POST to the game server. The Request overloads and
 * RequestV2 finish their parameters first, then meet in DoRequest, which leaves the answer to a
 * ReplyHandler. RequestPromise gives the raw answer to the awaiting task instead, but shares
 * Prepare with them. The interceptor list is the state held here, and a change to it affects the
 * requests prepared afterwards.
 */
#include "services/net/NetManager.h"

#include "core/maps/MapKeys.h"
#include "engine/base/AppInfo.h"
#include "engine/base/Record.h"
#include "engine/codec/Digest.h"
#include "engine/store/Prefs.h"
#include "services/net/NetRequest.h"
#include "services/net/ReplyHandler.h"
#include "services/net/Signature.h"
#include "services/util/ValueText.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr double kTimeoutSeconds = 5;

// An environment without an entry in BASE_URLS yields the bare path rather than an exception.
std::string UrlOf(std::string_view uri) {
    const auto base = Constant::BASE_URLS.find(Constant::ENV);
    return (base == Constant::BASE_URLS.end() ? "" : base->second.get()) + std::string(uri);
}

}  // namespace

std::vector<NetManager::Interceptor> NetManager::_requestInterceptors;

void NetManager::Request(std::string_view uri, const Json& requestParams, NetCallback callback,
                         NetCallback errCallback) {
    DoRequest(uri, requestParams, std::move(callback), std::move(errCallback));
}

void NetManager::Request(std::string_view uri, Json& requestParams, bool needSign, NetCallback callback,
                         NetCallback errCallback) {
    if (needSign && !requestParams.is_null()) {
        // The time must be in place before CreateSign reads the parameters. A time that the caller
        // has set is kept.
        if (!requestParams.contains("requestTime")) requestParams["requestTime"] = GameHelper::GetTimeStamp();
        requestParams["sign"] = CreateSign(requestParams, false);
    }
    DoRequest(uri, requestParams, std::move(callback), std::move(errCallback));
}

void NetManager::RequestV2(std::string_view uri, Json& data, bool needSign, NetCallback callback,
                           NetCallback errCallback) {
    Json envelope = {{"appKey", Constant::APP_KEY},
                     {"appVersion", AppInfo::Version()},
                     {"regionCode", GameHelper::GetLocale()},
                     {"mapVersion", Prefs::GetInt(MapKeys::KEY_MAP_VERSION)},
                     {"timestamp", GameHelper::GetTimeStamp()},
                     {"unionId", NetRequest::unionId()}};
    // The token travels beside "formData", not in it: {"requestToken": "a", "success": true}
    // leaves only "success" for the form.
    if (data.contains("requestToken")) {
        envelope["requestToken"] = ValueText(data["requestToken"]);
        data.erase("requestToken");
    }
    // The form is JSON text inside a JSON string. It is left out when `data` is null or held
    // nothing but the token.
    if (!data.empty()) envelope["formData"] = JsonText(data);
    // Signing comes last, so that the signature is made from the token and the form too.
    if (needSign) envelope["sign"] = CreateSign(envelope, true);
    DoRequest(uri, envelope, std::move(callback), std::move(errCallback));
}

void NetManager::DoRequest(std::string_view uri, const Json& requestParams, NetCallback callback,
                           NetCallback errCallback) {
    // The handler gets its own copy of the plain URL, so its log lines don't show what an
    // interceptor did to the request.
    Http::Send(Prepare(uri, requestParams), Lifetime::Forever(),
               ReplyHandler(UrlOf(uri), requestParams, std::move(callback), std::move(errCallback)));
}

Task NetManager::RequestPromise(std::string_view uri, const Json& requestParams, WebResponse& response) {
    return Http::Fetch(Prepare(uri, requestParams), response);
}

WebRequest NetManager::GetRequest(std::string url, const Json& postParams) {
    return {.url = std::move(url),
            .method = "POST",
            .body = postParams.is_null() ? "" : JsonText(postParams),
            .contentType = "application/json",
            .timeoutSeconds = kTimeoutSeconds};
}

// Works on a copy, which keeps the secret out of the parameters that are sent.
std::string NetManager::CreateSign(const Json& param, bool needSecret) {
    Json fields = param;
    if (needSecret) fields["appSecret"] = Constant::APP_SECRET;
    return Sha256Hex(SignedText(fields));
}

std::optional<int> NetManager::ErrorCode(std::string_view errorText) {
    try {
        const Json reply = ParseJson(errorText);
        if (const Json* code = FindMember(reply, "c")) return FromJson<int>(*code);
    } catch (const JsonError&) {
        // The text is the transport's own message.
    }
    return std::nullopt;
}

void NetManager::AddRequestInterceptor(Interceptor interceptor) {
    _requestInterceptors.push_back(std::move(interceptor));
}

void NetManager::Clear() {
    _requestInterceptors.clear();
}

// Interceptors run in the order they were added, each on the result of the one before. The body is
// already signed text by then, so a change to it is not covered by "sign".
WebRequest NetManager::Prepare(std::string_view uri, const Json& requestParams) {
    WebRequest request = GetRequest(UrlOf(uri), requestParams);
    for (const Interceptor& intercept : _requestInterceptors) intercept(request);
    return request;
}

}  // namespace tuppo
