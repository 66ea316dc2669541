/*
 * Runs the web request classes against a small HTTP server inside the test. The replies arrive
 * through callbacks that fill local lists, so each test waits before it looks at them. HttpRequest
 * needs a host from InitWithHost before its first request, and Segement uses that same host
 * together with the stored advertising id.
 */
#include "engine/base/Files.h"
#include "platform/Settings.h"
#include "services/util/DeviceUtils.h"
#include "services/util/web/HttpRequest.h"
#include "services/util/web/KelvoWebRequestManager.h"
#include "services/util/web/Segement.h"
#include "support/game/GameTest.h"
#include "support/game/Serving.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

/// A web server that echoes what it is sent, and knows a picture and a value profile.
class WebRequestTest : public SessionTest {
protected:
    WebRequestTest() {
        // Method, content type and body come back as one line, so a test can read from the reply
        // what was really sent.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = fmt::format("{} {} {}", request.method, request.get_header_value("Content-Type"),
                                        request.body);
        };
        site.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        site.Get("/picture", [png = Bitmap({4, 2}).EncodePng()](const auto&, httplib::Response& response) {
            response.body = png;
        });
        // The profile's value is the path and query of the request itself, which lets the test see
        // what the client asked for.
        site.Get("/user/worth", [](const httplib::Request& request, httplib::Response& response) {
            response.body = WriteJson(
                BaseRequestEntity<WorthEntity>{.data = WorthEntity{.businessWorth = request.target}});
        });
        // The server starts only here, when its routes are in place, and the address is known only
        // once it runs.
        url = serving.emplace(site).Url("http");
    }

    httplib::Server site;
    std::string url;
    // Declared after site and so destroyed before it: the serving ends while the server object
    // still exists.
    std::optional<Serving> serving;
};

TEST_F(WebRequestTest, SendsFormsJsonAndUploads) {
    std::vector<std::string> echoes;
    const auto keep = [&](const WebResponse& response) { echoes.push_back(response.body); };
    // Has to come before InitWithHost, as it checks that a request without a host throws.
    EXPECT_THROW(HttpRequest::Instance().Get(url, keep), std::logic_error);

    auto& manager = KelvoWebRequestManager::GetInstance();
    HttpRequest::Instance().InitWithHost(manager);
    // In a form "&" becomes %26, a space %20 and ü its two UTF-8 bytes %C3%BC. An empty value
    // keeps its name and equals sign.
    HttpRequest::Instance().Post(url + "/echo", Form{{"a", "x&y ü"}, {"b", ""}}, keep);
    // A plain text body is sent as JSON, while the Form above sets the other content type.
    HttpRequest::Instance().Post(url + "/echo", "{}", keep);
    std::vector<bool> uploads;
    // The server has no route for the second path, so that upload reports false.
    for (const char* path : {"/echo", "/nowhere"})
        manager.UploadByPut(url + path, "bytes", [&](bool ok) { uploads.push_back(ok); });
    Wait(0.1);
    EXPECT_THAT(echoes, ElementsAre("POST application/x-www-form-urlencoded a=x%26y%20%C3%BC&b=",
                                    "POST application/json {}"));
    EXPECT_THAT(uploads, ElementsAre(true, false));
}

TEST_F(WebRequestTest, EachKindOfDownloadHasItsOwnWayToFail) {
    // One error is announced for each of the four kinds. DownloadFile isn't among them.
    for (const char* kind : {"Texture", "Text", "AssetBundle", "AudioClip"})
        ExpectError(fmt::format("Get{0}Asyn()/ Get {0} is error! url:{1}/nowhere", kind, url));
    auto& manager = KelvoWebRequestManager::GetInstance();
    // The callbacks hold a reference to the local list, so the wait has to end before the function
    // returns it.
    const auto fetchAll = [&](const std::string& from) {
        std::vector<std::string> heard;
        manager.GetTexture(from, [&](const Sprite& sprite) { heard.push_back(sprite ? "picture" : "none"); });
        manager.GetText(from,
                        [&](const std::string& text) { heard.push_back(text.empty() ? "none" : "text"); });
        manager.GetAssetBundle(from,
                               [&](const auto& bundle) { heard.push_back(bundle ? "bundle" : "none"); });
        manager.GetAudioClip(
            from, [&](const AudioClip&) { heard.push_back("clip"); }, AudioFileType::Wav);
        // Has no callback and adds nothing to the list. Its work shows only in the file.
        manager.DownloadFile(from, folder / "file", {});
        Wait(0.1);
        return heard;
    };
    EXPECT_THAT(fetchAll(url + "/picture"), ElementsAre("picture", "text", "bundle", "clip"));
    // Three answers, not four: when an audio clip can't be fetched, its callback isn't called.
    EXPECT_THAT(fetchAll(url + "/nowhere"), ElementsAre("none", "none", "none"));
    // The failed download came second and wrote to the same path, yet the picture of the first is
    // still there.
    EXPECT_EQ(ReadFile(folder / "file"), Bitmap({4, 2}).EncodePng());
}

TEST_F(WebRequestTest, TheValueProfileIsAskedForByAdvertisingId) {
    Settings::Current().adDataServiceUrl = url;
    // The id has to be stored before the profile is asked for, because the query is built from it.
    DeviceUtils::RequestAdvertiserId();
    Wait(0.1);
    HttpRequest::Instance().InitWithHost(KelvoWebRequestManager::GetInstance());
    Segement segment;
    segment.GetProfileData();
    Wait(0.1);
    // Only the first 32 characters of the stored id are sent. If no id had been stored, value
    // would throw.
    EXPECT_EQ(segment.GetUserProfile().businessWorth,
              "/user/worth?uniqueId=" + ReadFile(folder / "advertising-id").value().substr(0, 32) +
                  "&platform=ANDROID&country=VN&modelName=Desktop");
}

}  // namespace
}  // namespace tuppo
