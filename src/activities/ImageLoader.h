#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/AppInfo.h"
#include "engine/base/Singleton.h"
#include "engine/ui/Image.h"

namespace tuppo {

/// Fills a batch of images from their addresses: out of memory, from the copies in the data folder, or from
/// the network. Decoding and the files are left to workers. Main thread.
class ImageLoader : public Singleton<ImageLoader> {
public:
    using ErrorCallback = std::function<void(int code, const std::string& error)>;

    static ImageLoader& GetInstance() { return Instance(); }

    /// Adds the image to the batch, in place of any address that it was still waiting for. Throws
    /// std::invalid_argument without an address.
    void LoadImage(Image* image, const std::optional<std::string>& url);
    /// Starts on the batch in the next frame. `success` runs when the last image that still exists is
    /// filled, so never while a picture is given up. `error` hears of an entry that cannot even be tried.
    /// Both may be empty, and replace those of an earlier call.
    void LoadImageTruly(std::function<void()> success, ErrorCallback error);

    /// The name of an address's copy. Whatever its ending says, the file holds a PNG.
    static std::string CacheFileName(const std::string& url);

private:
    struct Entry {
        std::string url;
        /// Nothing when no image was given; a dead handle when it has been destroyed since.
        std::optional<Handle<Image>> image;
    };

    void Start(const std::string& url);
    Task Load(std::string url);
    Task Download(std::string url);
    void ReadCopy(const std::string& url);
    void DecodeAndKeep(const std::string& url, std::string bytes);
    void OnLoaded(const std::string& url, const Sprite& sprite);
    void OnFailed(const std::string& url, const std::string& error);
    /// Takes the entries of `filledUrl`, if any, and those of destroyed images out of the batch.
    void Release(const std::optional<std::string>& filledUrl);

    std::map<std::string, Sprite> cachedImages;
    const std::filesystem::path path = AppInfo::DataFolder();
    std::vector<Entry> readyToLoad;
    std::set<std::string> underWay;
    std::map<std::string, int> retryTime;
    std::function<void()> onSuccess;
    ErrorCallback onError;
};

}  // namespace tuppo
