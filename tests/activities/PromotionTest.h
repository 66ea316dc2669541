/*
 * Gives promotion tests a running session, a canvas, builders for promotion data and a record of
 * what the activity manager tells its listener. The fixture is that listener itself: loading seals
 * the promotion as the server would, puts it in the reply and fetches it, and showing binds the
 * canvas before asking for the view. Waits after these steps give the replies and the view time to
 * arrive.
 */
#pragma once

#include "activities/LanguageMar.h"
#include "activities/ZubActivityManager.h"
#include "engine/base/Clock.h"
#include "platform/Settings.h"
#include "standins/server/ServerCrypto.h"
#include "support/game/GameTest.h"

namespace tuppo {

/// A bare host for promotions that a test writes itself, and that the stand-in server then announces.
class PromotionTest : public GameTest, public ActivityListener {
protected:
    static constexpr int kSingleOffer = 1;
    static constexpr int kOfferList = 2;
    static constexpr std::int64_t kHour = 3'600'000;

    // Options and scenario are set before the session starts from them, and the canvas can be
    // built only afterwards.
    void SetUp() override {
        options.language = "en";
        scenario = standins::LoadScenario("single-offer");
        StartSession();
        canvas = &Build(R"(<node name="Canvas" anchor="fill" script="LanguageMar"/>)");
    }

    std::string Picture(const std::string& name) const {
        return Server().Url() + "/pictures/" + name + ".png";
    }

    // One item with the number 0 makes up the group; tests that need more replace the propGroup.
    Json Offer(const std::string& id, std::int64_t limit, int releaseType = 2) const {
        const Json item = {{"propIcon", Picture("Items/star")}, {"propNum", 0}};
        return {{"placementId", id},
                {"limit", limit},
                {"releaseType", releaseType},
                {"discountIcon", Picture("Promotion/promo")},
                {"payIcon", Picture("Promotion/button")},
                {"propGroup", Json::array({item})}};
    }

    /// Promotion 7, which has an hour left and no entrance icon.
    Json Activity(int view, const std::vector<Json>& offers) const {
        // Custom pictures are passed as pairs of macro name and value; this one supplies the close
        // button.
        const Json slot = {{"macroName", "{{ac2_close_btn}}"}, {"value", Picture("Promotion/close")}};
        return {{"id", 7},
                {"start", Clock::NowMillis()},
                {"end", Clock::NowMillis() + kHour},
                {"tempId", view},
                {"tempConfig", {{"commodityGroup", offers}, {"custom", Json::array({slot})}}}};
    }

    // The text is encrypted with AES under a 16-byte key, and that key travels beside it,
    // encrypted with RSA under the public key from the settings. Both parts are Base64, since JSON
    // carries text.
    static Json Sealed(const std::string& plainText) {
        using namespace standins::server_crypto;
        const std::string key = "0123456789abcdef";
        return {{"data", ToBase64(EncryptAesEcb(key, plainText))},
                {"sid", ToBase64(EncryptRsa(Settings::Current().rsaPublicKey, key))}};
    }
    static Json SealedList(const Json& activity) { return Sealed(Json::array({activity}).dump()); }

    void ReplyWith(standins::ServerReply reply) {
        // Only paths under /material/ get the prepared reply. The rest, pictures included, are
        // answered by the server as usual. The reply is captured by value because the interceptor
        // outlives this call.
        Server().SetInterceptor([reply](const standins::ServerRequest& request, const auto& answer) {
            return request.path.starts_with("/material/") ? reply : answer();
        });
    }

    void Fetch() {
        manager.FetcherActivity(*this);
        Wait(0.2);
    }

    void Load(const Json& activity) {
        ReplyWith({.body = SealedList(activity).dump()});
        Fetch();
    }

    void LoadAndShow(const Json& activity) {
        Load(activity);
        manager.BindActiveShowPanel(*canvas);
        // A failed ASSERT leaves only this function, so the calling test goes on after it.
        ASSERT_TRUE(manager.ShowActivity(DisplaySource::FromButton));
        Wait(0.4);
    }

    // Empties the record, so that each check covers just the events since the last one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    ZubActivityManager& manager = ZubActivityManager::Instance();
    Node* canvas = nullptr;
    // Keeps the text of the latest load error only; the event list just notes that one came.
    std::string lastError;

private:
    void onLoadSuccess() override { heard.emplace_back("loaded"); }
    void onLoadError(const std::string& error) override {
        heard.emplace_back("error");
        lastError = error;
    }
    void onEntryClick(Node&) override { heard.emplace_back("click"); }
    void onActivityDisplay() override { heard.emplace_back("display"); }
    void onActivityClose() override { heard.emplace_back("close"); }
    void onActivityFinish() override { heard.emplace_back("finish"); }
    void onAdShow() override { heard.emplace_back("ad"); }
    void onReceiveimmediately() override { heard.emplace_back("receive"); }

    std::vector<std::string> heard;
};

}  // namespace tuppo
