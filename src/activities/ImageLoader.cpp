/*
 * Fills queued images, with one load under way per address however many images share it. LoadImage
 * only queues, and LoadImageTruly starts a coroutine for each new address, which tries memory,
 * then the file copy, then the network. Workers decode and post the result back to the main
 * thread, where OnLoaded fills the images and OnFailed starts the address again until its tries
 * are used up. The queue, the set of running addresses and the retry counts are used on the main
 * thread, so they have no lock.
 */
#include "activities/ImageLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Worker.h"
#include "engine/net/Http.h"
#include "services/util/MD5Utils.h"
#include "services/util/ZubCoroutine.h"

namespace tuppo {
namespace {

/// The count starts at 0 with the first failure, so this allows twelve tries.
constexpr int kLastRetry = 10;
constexpr std::size_t kLongestEnding = 5;

}  // namespace

// The hash covers the whole address, while the ending is kept only if it is short and
// alphanumeric: "jpeg" stays, but "png?v=2" becomes "png". Without a dot, `rfind` gives `npos`,
// the sum wraps to 0 and the whole address is tested as the ending.
std::string ImageLoader::CacheFileName(const std::string& url) {
    const std::string ending = url.substr(url.rfind('.') + 1);
    // The address is the server's text, and must not be able to name a place outside the folder.
    const bool isPlain = !ending.empty() && ending.size() <= kLongestEnding &&
                         std::ranges::all_of(ending, [](unsigned char each) { return std::isalnum(each); });
    return MD5Utils::GetMD5WithString(url) + "." + (isPlain ? ending : "png");
}

void ImageLoader::LoadImage(Image* image, const std::optional<std::string>& url) {
    if (!url) throw std::invalid_argument("a picture has no address");
    Entry entry{*url};
    if (image) {
        std::erase_if(readyToLoad,
                      [&](const Entry& each) { return each.image && each.image->Get() == image; });
        entry.image = image;
    }
    readyToLoad.push_back(std::move(entry));
}

void ImageLoader::LoadImageTruly(std::function<void()> success, ErrorCallback error) {
    onSuccess = std::move(success);
    onError = std::move(error);
    for (const Entry& entry : readyToLoad) {
        if (underWay.insert(entry.url).second) Start(entry.url);
    }
}

void ImageLoader::Start(const std::string& url) {
    ZubCoroutine(Load(url), true);
}

Task ImageLoader::Load(std::string url) {
    // With no address given, this drops only the entries whose image has been destroyed, which may
    // already complete the batch.
    Release({});
    bool isWanted = false;
    bool isFaulty = false;
    for (const Entry& entry : readyToLoad) {
        if (entry.url == url) (entry.image && !url.empty() ? isWanted : isFaulty) = true;
    }
    if (isFaulty && onError) onError(-1, "image or url is null");

    std::error_code unknown;
    const auto retries = retryTime.find(url);
    // The retry count is not reset, so an address that has used up its tries stops here again when
    // a later batch asks for it.
    if (!isWanted || (retries != retryTime.end() && retries->second > kLastRetry)) {
        underWay.erase(url);
    } else if (const auto cached = cachedImages.find(url); cached != cachedImages.end()) {
        OnLoaded(url, cached->second);
    } else if (!Http::IsWebAddress(url)) {
        // Trying again cannot help here, so the count is set to the limit: OnFailed raises it from
        // 10 to 11, and the next Load gives the address up.
        retryTime[url] = kLastRetry;
        OnFailed(url, "it is no web address");
    } else if (std::filesystem::is_regular_file(path / CacheFileName(url), unknown)) {
        ReadCopy(url);
    } else {
        co_await Download(url);
    }
}

Task ImageLoader::Download(std::string url) {
    const WebRequest request{.url = url};
    WebResponse response;
    co_await Http::Fetch(request, response);
    response.Ok() ? DecodeAndKeep(url, std::move(response.body)) : OnFailed(url, response.error);
}

void ImageLoader::ReadCopy(const std::string& url) {
    Worker::Detached([this, url, file = path / CacheFileName(url)](Worker::Context&) {
        if (auto bitmap = Bitmap::Decode(ReadFile(file).value_or(""))) {
            const Sprite sprite = Sprite::FromBitmap(std::move(*bitmap), url);
            return MainThread::Post(Lifetime::Forever(), [this, url, sprite] { OnLoaded(url, sprite); });
        }
        // A damaged copy is deleted and fetched anew, which does not count as a failed try.
        Log::Warning("使用本地缓存出错了！！{} is no picture", file.string());
        std::error_code undeletable;
        std::filesystem::remove(file, undeletable);
        MainThread::Post(Lifetime::Forever(), [this, url] { ZubCoroutine(Download(url), true); });
    });
}

void ImageLoader::DecodeAndKeep(const std::string& url, std::string bytes) {
    Worker::Detached(
        [this, url, bytes = std::move(bytes), file = path / CacheFileName(url)](Worker::Context&) {
            const auto bitmap = Bitmap::Decode(bytes);
            if (!bitmap) {
                return MainThread::Post(Lifetime::Forever(),
                                        [this, url] { OnFailed(url, "it is no picture, or too large"); });
            }
            const Sprite sprite = Sprite::FromBitmap(*bitmap, url);
            // The sprite is posted before the file is written, so the image need not wait for the
            // disk.
            MainThread::Post(Lifetime::Forever(), [this, url, sprite] { OnLoaded(url, sprite); });
            const bool isPng = bytes.starts_with("\x89PNG");
            if (!WriteFile(file, isPng ? bytes : bitmap->EncodePng()))
                Log::Warning("Cannot write {}", file.string());
        });
}

void ImageLoader::OnLoaded(const std::string& url, const Sprite& sprite) {
    cachedImages.emplace(url, sprite);
    // This must come before Release, whose callback may queue the same address again; while it is
    // still listed as under way, LoadImageTruly would not start it.
    underWay.erase(url);
    for (const Entry& entry : readyToLoad) {
        Image* image = entry.url == url && entry.image ? entry.image->Get() : nullptr;
        if (!image) continue;
        image->SetSprite(sprite);
        // An image may have been transparent until its picture came, as the entrance's icon is.
        image->SetColor(image->GetColor().WithAlpha(1));
    }
    Release(url);
}

void ImageLoader::OnFailed(const std::string& url, const std::string& error) {
    Log::Warning("The picture {} cannot be loaded: {}", url, error);
    // The first failure stores 0 and the twelfth 11, which is above the limit. The address stays
    // under way between tries, so a new batch does not start it a second time.
    const auto [retries, isFirst] = retryTime.try_emplace(url, 0);
    if (!isFirst) ++retries->second;
    Start(url);
}

// Success needs both an emptied batch and an entry removed by this very call, so later calls on an
// empty batch do not report it again.
void ImageLoader::Release(const std::optional<std::string>& filledUrl) {
    const auto released = std::erase_if(readyToLoad, [&](const Entry& entry) {
        return entry.image && (!*entry.image || entry.url == filledUrl);
    });
    // A copy, because the callback may well start the next batch.
    if (const auto success = onSuccess; released > 0 && readyToLoad.empty() && success) success();
}

}  // namespace tuppo
