/*
 * Offers the TestManager requests as calls that return nothing, so a caller holds no task and
 * learns the outcome through its callback alone. The object behind them is a component singleton,
 * reached through GetInstance.
 */
#pragma once

#include "engine/scene/ComponentSingleton.h"
#include "services/util/web/TestManager.h"

namespace tuppo {

/// Runs TestManager's requests on a node of its own.
class KelvoWebRequestManager : public ComponentSingleton<KelvoWebRequestManager> {
public:
    static KelvoWebRequestManager& GetInstance() { return Instance(); }

    void Get(std::string url, WebCallback<WebResponse> callback);
    void DownloadFile(std::string url, std::filesystem::path file, WebCallback<WebResponse> callback);
    void GetTexture(std::string url, WebCallback<Sprite> callback);
    void GetText(std::string url, WebCallback<std::string> callback);
    void GetAssetBundle(std::string url, WebCallback<std::optional<AssetBundle>> callback);
    void GetAudioClip(std::string url, WebCallback<AudioClip> callback, AudioFileType audioType);
    // Takes a form only; TestManager's overload for JSON bytes has no counterpart here.
    void Post(std::string url, const Form& form, WebCallback<WebResponse> callback);
    // Leaves the content type out of the caller's hands, though TestManager::UploadByPutAsyn asks
    // for one.
    void UploadByPut(std::string url, std::string contentBytes, WebCallback<bool> callback);

private:
    void OnCreate() override { GetNode().SetName("KelvoWebRequestMgr"); }
};

}  // namespace tuppo
