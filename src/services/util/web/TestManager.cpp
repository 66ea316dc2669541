/*
 * Builds the web requests that the rest of the game awaits or runs as tasks. Send does the one
 * fetch; the public methods differ in the request they fill in and in the callback they wrap
 * around the caller's. The wrappers turn a raw response into a file, sprite, text, bundle, clip or
 * flag, and decide what a failure looks like to the caller.
 */
#include "services/util/web/TestManager.h"

#include "engine/base/Files.h"

namespace tuppo {
namespace {

// A coroutine, so both parameters are taken by value: they then live in its frame across the
// co_await, where references to a caller's temporaries would dangle.
Task Send(WebRequest request, WebCallback<WebResponse> callback) {
    WebResponse response;
    co_await Http::Fetch(request, response);
    if (callback) callback(response);
}

// The routine name follows the class name directly: "GetTextAsyn" and "Text" give
// "TestManagerGetTextAsyn()/ Get Text is error! url:" and then the address.
void LogFailure(std::string_view routine, std::string_view what, const std::string& url) {
    Log::Error("TestManager{}()/ Get {} is error! url:{}", routine, what, url);
}

}  // namespace

Task TestManager::GetAsyn(std::string url, WebCallback<WebResponse> callback) {
    return Send({.url = std::move(url)}, std::move(callback));
}

Task TestManager::DownloadFileAsyn(std::string url, std::filesystem::path downloadFilePathAndName,
                                   WebCallback<WebResponse> callback) {
    // Takes the response by value, unlike the other wrappers, because a failed write is recorded
    // in its error before the caller sees it.
    return GetAsyn(std::move(url), [downloadFilePathAndName, callback](WebResponse response) {
        // The order matters: Ok() is tested first, so the body of a failed request never reaches
        // the file.
        if (response.Ok() && !WriteFile(downloadFilePathAndName, response.body))
            response.error = "Cannot write " + downloadFilePathAndName.string();
        if (callback) callback(response);
    });
}

Task TestManager::GetTextureAsyn(std::string url, WebCallback<Sprite> callback) {
    // The address is copied, not moved, into GetAsyn: the lambda captures it too, and the order in
    // which arguments are evaluated is not fixed.
    return GetAsyn(url, [url, callback](const WebResponse& response) {
        // A failed request and bytes that do not decode both end as an empty bitmap, so the two
        // share one log line and one result.
        std::optional<Bitmap> bitmap = response.Ok() ? Bitmap::Decode(response.body) : std::nullopt;
        if (!bitmap) LogFailure("GetTextureAsyn", "Texture", url);
        if (callback) callback(bitmap ? Sprite::FromBitmap(std::move(*bitmap), url) : Sprite());
    });
}

Task TestManager::GetTextAsyn(std::string url, WebCallback<std::string> callback) {
    return GetAsyn(url, [url, callback](const WebResponse& response) {
        // The body alone is tested, and the callback runs either way, with an empty string at
        // worst.
        if (response.body.empty()) LogFailure("GetTextAsyn", "Text", url);
        if (callback) callback(response.body);
    });
}

Task TestManager::GetAssetBundleAsyn(std::string url, WebCallback<std::optional<AssetBundle>> callback) {
    return GetAsyn(url, [url, callback](const WebResponse& response) {
        if (!response.Ok()) LogFailure("GetAssetBundleAsyn", "AssetBundle", url);
        if (callback) callback(response.Ok() ? std::optional(AssetBundle{response.body}) : std::nullopt);
    });
}

Task TestManager::GetAudioClipAsyn(std::string url, WebCallback<AudioClip> callback, AudioFileType) {
    return GetAsyn(url, [url, callback](const WebResponse& response) {
        // Leaves before the callback, so a caller that waits for the clip must not count on being
        // called.
        if (!response.Ok()) return LogFailure("GetAudioClipAsyn", "AudioClip", url);
        if (callback) callback(AudioClip::FromBytes(response.body, url));
    });
}

// The form may be a reference because this is no coroutine: it is encoded before the method
// returns, and the task keeps only the encoded text.
Task TestManager::PostAsyn(std::string serverURL, const Form& form, WebCallback<WebResponse> callback) {
    return Send({std::move(serverURL), "POST", EncodeForm(form), "application/x-www-form-urlencoded"},
                std::move(callback));
}

Task TestManager::PostAsyn(std::string serverURL, std::string bytes, WebCallback<WebResponse> callback) {
    return Send({std::move(serverURL), "POST", std::move(bytes), "application/json"}, std::move(callback));
}

Task TestManager::UploadByPutAsyn(std::string url, std::string contentBytes, WebCallback<bool> callback,
                                  std::string contentType) {
    return Send({std::move(url), "PUT", std::move(contentBytes), std::move(contentType)},
                [callback](const WebResponse& response) {
                    if (callback) callback(response.Ok());
                });
}

}  // namespace tuppo
