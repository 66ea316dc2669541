#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Singleton.h"
#include "engine/net/Form.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"

namespace tuppo {

/// A downloaded pack of resources, still in its packed form.
struct AssetBundle {
    std::string bytes;
};

/// What a sound file is expected to be. The player goes by the bytes.
enum class AudioFileType { Unknown, OggVorbis, Wav, Mpeg };

template <class T>
using WebCallback = std::function<void(const T&)>;

/// Makes tasks for the usual kinds of web request. Each sends one request, with no time-out and no retry,
/// and then calls its callback, which may be empty.
class TestManager : public Singleton<TestManager> {
public:
    Task GetAsyn(std::string url, WebCallback<WebResponse> callback);
    /// A failed request leaves the file as it was, and a file that cannot be written fails the request.
    Task DownloadFileAsyn(std::string url, std::filesystem::path downloadFilePathAndName,
                          WebCallback<WebResponse> callback);
    /// A failure is logged and gives the empty sprite.
    Task GetTextureAsyn(std::string url, WebCallback<Sprite> callback);
    /// An empty text is logged as an error, and still passed on.
    Task GetTextAsyn(std::string url, WebCallback<std::string> callback);
    /// A failure is logged and gives nothing.
    Task GetAssetBundleAsyn(std::string url, WebCallback<std::optional<AssetBundle>> callback);
    /// A failure is logged, and the callback is not called.
    Task GetAudioClipAsyn(std::string url, WebCallback<AudioClip> callback, AudioFileType audioType);

    Task PostAsyn(std::string serverURL, const Form& form, WebCallback<WebResponse> callback);
    /// Sends the bytes as JSON.
    Task PostAsyn(std::string serverURL, std::string bytes, WebCallback<WebResponse> callback);
    /// The callback hears whether the upload succeeded.
    Task UploadByPutAsyn(std::string url, std::string contentBytes, WebCallback<bool> callback,
                         std::string contentType);
};

}  // namespace tuppo
