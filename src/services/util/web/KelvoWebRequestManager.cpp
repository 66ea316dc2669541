/*
 * Starts web requests on this component itself, so callers need not name a host. Each method
 * passes its arguments to the matching coroutine of TestManager and starts the task that this
 * returns. The methods return nothing: the outcome reaches the caller through the callback, whose
 * type differs with the kind of request.
 */
#include "services/util/web/KelvoWebRequestManager.h"

namespace tuppo {

void KelvoWebRequestManager::Get(std::string url, WebCallback<WebResponse> callback) {
    StartTask(TestManager::Instance().GetAsyn(std::move(url), std::move(callback)));
}

void KelvoWebRequestManager::DownloadFile(std::string url, std::filesystem::path file,
                                          WebCallback<WebResponse> callback) {
    StartTask(TestManager::Instance().DownloadFileAsyn(std::move(url), std::move(file), std::move(callback)));
}

// The callback receives a Sprite, not a bare texture.
void KelvoWebRequestManager::GetTexture(std::string url, WebCallback<Sprite> callback) {
    StartTask(TestManager::Instance().GetTextureAsyn(std::move(url), std::move(callback)));
}

void KelvoWebRequestManager::GetText(std::string url, WebCallback<std::string> callback) {
    StartTask(TestManager::Instance().GetTextAsyn(std::move(url), std::move(callback)));
}

// The callback's optional may be empty, so it must be checked before the bundle is used.
void KelvoWebRequestManager::GetAssetBundle(std::string url,
                                            WebCallback<std::optional<AssetBundle>> callback) {
    StartTask(TestManager::Instance().GetAssetBundleAsyn(std::move(url), std::move(callback)));
}

void KelvoWebRequestManager::GetAudioClip(std::string url, WebCallback<AudioClip> callback,
                                          AudioFileType audioType) {
    StartTask(TestManager::Instance().GetAudioClipAsyn(std::move(url), std::move(callback), audioType));
}

// The form is handed on by reference, while the URL and the callback are moved.
void KelvoWebRequestManager::Post(std::string url, const Form& form, WebCallback<WebResponse> callback) {
    StartTask(TestManager::Instance().PostAsyn(std::move(url), form, std::move(callback)));
}

// Reports a bare flag instead of a response. The last argument is fixed to the empty text here, so
// a caller who needs another value must start UploadByPutAsyn directly.
void KelvoWebRequestManager::UploadByPut(std::string url, std::string contentBytes,
                                         WebCallback<bool> callback) {
    StartTask(TestManager::Instance().UploadByPutAsyn(std::move(url), std::move(contentBytes),
                                                      std::move(callback), ""));
}

}  // namespace tuppo
