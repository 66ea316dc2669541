/*
 * Runs the image loader against a test server whose replies each test chooses, and checks the
 * sprites, the cached files, the callbacks and the number of requests. A test serves a reply,
 * queues images for its address and then runs the batch, in that order, since the batch works on
 * what is queued. The request counter is shared with the server's interceptor and restarts at zero
 * with each served reply.
 */
#include "activities/ImageLoader.h"

#include <sys/resource.h>

#include <csignal>
#include <random>

#include "engine/base/Files.h"
#include "engine/codec/Digest.h"
#include "engine/net/Http.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

class ImageLoaderTest : public SessionTest {
protected:
    /// The address at which the server answers with these bytes, and with them alone.
    std::string Serve(const std::string& name, standins::ServerReply reply) {
        *requests = 0;
        // The interceptor keeps its own share of the atomic counter and answers every path alike,
        // so only the address tells two served pictures apart.
        Server().SetInterceptor([reply, count = requests](const auto&, const auto&) {
            ++*count;
            return reply;
        });
        return Server().Url() + "/" + name;
    }

    static Image& Queue(const std::string& url) {
        auto& image = Scenes::Stage().AddChild("image").Add<Image>();
        // Starts out transparent, so that an alpha of 1 later proves the loader filled the image.
        image.SetColor(Color::White().WithAlpha(0));
        ImageLoader::GetInstance().LoadImage(&image, url);
        return image;
    }

    void RunBatch() {
        ImageLoader::GetInstance().LoadImageTruly([this] { ++successes; },
                                                  [this](int code, const std::string& text) {
                                                      errors.push_back(fmt::format("{} {}", code, text));
                                                  });
        Wait(2);
    }

    std::filesystem::path CopyOf(const std::string& url) const {
        return folder / ImageLoader::CacheFileName(url);
    }

    const std::string png = Bitmap({3, 2}).EncodePng();
    const std::shared_ptr<std::atomic<int>> requests = std::make_shared<std::atomic<int>>();
    int successes = 0;
    std::vector<std::string> errors;
};

TEST_F(ImageLoaderTest, OneDownloadFillsEveryImageAndServesTheNextBatchFromMemory) {
    const std::string url = Serve("b.jpg", {.body = png});
    const Image& first = Queue(url);
    const Image& second = Queue(url);
    RunBatch();
    EXPECT_EQ(first.GetSprite().Size(), Vec2(3, 2));
    EXPECT_EQ(second.GetSprite(), first.GetSprite());
    EXPECT_EQ(second.GetColor().a, 1);
    // The extension comes from the address and not from the bytes: PNG data is stored unchanged
    // under .jpg.
    EXPECT_EQ(ReadFile(folder / (Md5Hex(url) + ".jpg")), png);

    // With the disk copy gone, a request count still at 1 means that the third image came from
    // memory.
    std::filesystem::remove(CopyOf(url));
    const Image& third = Queue(url);
    RunBatch();
    EXPECT_EQ(third.GetSprite(), first.GetSprite());
    EXPECT_EQ(*requests, 1);
    EXPECT_EQ(successes, 2);
}

TEST_F(ImageLoaderTest, TakesASoundCopyFromDiskAndReplacesABrokenOne) {
    const std::string sound = Serve("sound.png", {.body = png});
    const std::string broken = Serve("broken.png", {.body = png});
    // The copy on disk is 5 by 5 and the served picture 3 by 2, so the sprite's size tells which
    // one was used.
    WriteFile(CopyOf(sound), Bitmap({5, 5}).EncodePng());
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes end inside the chunk after
    // them.
    WriteFile(CopyOf(broken), png.substr(0, 40));
    const Image& fromDisk = Queue(sound);
    Queue(broken);
    RunBatch();
    EXPECT_EQ(fromDisk.GetSprite().Size(), Vec2(5, 5));
    EXPECT_EQ(ReadFile(CopyOf(broken)), png);
    EXPECT_EQ(*requests, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(ImageLoaderTest, LeavesNoPartOfACopyThatCannotBeWrittenWhole) {
    Bitmap noise({256, 256});
    std::ranges::generate(noise.pixels, std::mt19937(7));
    const std::string large = noise.EncodePng();
    const std::string url = Serve("large.png", {.body = large});
    const Image& image = Queue(url);

    // The file system refuses to let any file grow past half the picture, as a full disk would.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = large.size() / 2;
    // Writing past the limit raises SIGXFSZ, which by default ends the process; once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    RunBatch();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(image.GetSprite().Size(), Vec2(256, 256));
    EXPECT_EQ(successes, 1);
    // Matching by prefix also catches a partial file that carries the hash under another ending.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(Md5Hex(url))) << entry.path();
}

TEST_F(ImageLoaderTest, GivesUpABadPictureAfterTwelveTriesForTheWholeRun) {
    const std::pair<const char*, standins::ServerReply> cases[] = {
        {"missing.png", {.status = 404}},
        {"text.png", {.body = "no picture"}},
        {"wide.png", {.body = Bitmap({Bitmap::kMaxSide + 1, 1}).EncodePng()}},
        {"heavy.png", {.body = png + std::string(Http::kMaxBodyBytes, '\0')}},
    };
    for (const auto& [name, reply] : cases) {
        const std::string url = Serve(name, reply);
        Queue(url);
        RunBatch();
        RunBatch();
        // Read after two batches, so 12 is the total for the address and not for one batch.
        // Addresses given up in earlier cases add nothing to it.
        EXPECT_EQ(*requests, 12) << name;
        EXPECT_FALSE(std::filesystem::exists(CopyOf(url))) << name;
    }
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ImageLoaderTest, NeitherReadsNorWritesWhereAnAddressPoints) {
    WriteFile(folder / "private.png", png);
    const Image& image = Queue("file://" + (folder / "private.png").string());
    RunBatch();
    EXPECT_FALSE(image.GetSprite());
    EXPECT_EQ(successes, 0);

    // The text after the last dot becomes the extension unless it is unfit, like "/x", "b/c",
    // "jpg?v=1" or nothing, which give .png. An address without a dot is taken whole, so "b" gives
    // ".b".
    for (const std::string url :
         {"http://a.b/../../x", "http://a.b/c", "http://a/b.jpg?v=1", "http://a/b.", "b"})
        EXPECT_EQ(ImageLoader::CacheFileName(url), Md5Hex(url) + (url == "b" ? ".b" : ".png"));
}

TEST_F(ImageLoaderTest, ADestroyedImageLeavesTheBatchButAnAbsentOneBlocksIt) {
    const std::string url = Serve("a.png", {.body = png});
    Queue("http://127.0.0.1:1/never.png").GetNode().Destroy();
    Queue(url);
    RunBatch();
    EXPECT_EQ(successes, 1);

    EXPECT_THROW(ImageLoader::GetInstance().LoadImage(nullptr, std::nullopt), std::invalid_argument);
    // A null image is accepted here and fails only when the batch runs, which then leaves the
    // sound image beside it unreported too.
    ImageLoader::GetInstance().LoadImage(nullptr, url);
    Queue(url);
    RunBatch();
    EXPECT_THAT(errors, testing::ElementsAre("-1 image or url is null"));
    EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace tuppo
