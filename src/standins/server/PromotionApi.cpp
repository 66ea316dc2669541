/*
 * Answers two paths that describe the same promotion, one with the template for its page and one
 * without. A request must first pass CheckRequest, which decrypts its fields and compares the
 * signature. The description is then built from the scenario's promotion and sealed under a key
 * made for that reply. Refusals go back as plain JSON, not sealed.
 */
#include "standins/server/PromotionApi.h"

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "standins/server/Pictures.h"
#include "standins/server/Refusal.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins {
namespace {

using namespace server_crypto;

constexpr const char* kTemplatePath = "/material/activity/obtain_config";
constexpr const char* kWebViewPath = "/material/activity/obtain_info";
// The window opens well before now, so that it is open for a client whose clock runs behind.
constexpr int64_t kOpenSinceMillis = 24 * 60 * 60 * 1000;
constexpr int kReleaseByVideo = 1;
constexpr int kReleaseAtOnce = 2;

// The macro is the last part of a placeholder's name in the template, and the picture is the
// resource that fills it, named without its "Server/" prefix.
struct ImageSlot {
    const char* macro;
    const char* picture;
};

constexpr ImageSlot kImageSlots[] = {{"close_btn", "Promotion/close"},
                                     {"header_bar", "Promotion/header"},
                                     {"background_image_url", "Promotion/background"}};

}  // namespace

std::optional<Outcome> PromotionApi::Answer(const ServerRequest& request) const {
    const bool forTemplate = request.path == kTemplatePath;
    if (!forTemplate && request.path != kWebViewPath) return std::nullopt;
    try {
        // Comes before the promotion is looked at, so a request with a wrong signature is refused
        // even when there is nothing to offer.
        CheckRequest(RequestFields(request.body));
        // An empty body is the one answer that the template client takes quietly as "no promotion".
        if (forTemplate && !promotion) return Outcome();
        // Reached without a promotion only on the web view's path, which gets a refusal where the
        // template client gets an empty body. The describing methods dereference the promotion and
        // rely on this test.
        RefuseUnless(promotion.has_value(), RefusalCode::NotRunning, "there is no promotion");
        return Outcome{{.body = Seal(forTemplate ? DescribeWithTemplate() : DescribeActivity())}};
    } catch (const Refusal& refusal) {
        const int code = static_cast<int>(refusal.code);
        const Json reply = {{"code", code}, {"message", refusal.what()}};
        return Outcome{{.body = reply.dump()}, code, refusal.what()};
    }
}

void PromotionApi::CheckRequest(const RequestFields& request) const {
    const SharedKeys& keys = identity.Keys();
    const std::string product = DecryptField(request, "productKey");
    // Tested ahead of the signature, so a foreign product key is reported as such and not as a bad
    // signature.
    RefuseUnless(product == keys.activityAppId, RefusalCode::UnknownApp, "the product key is unknown");
    // The signature covers the decrypted values, joined in this order with nothing between them:
    // g1, app, 5 and 2 give "g1app52". Another order or a separator would make every signature
    // fail.
    const std::string text = fmt::format("{}{}{}{}", DecryptField(request, "gaid"), product,
                                         request.Integer("requestTime"), DecryptField(request, "version"));
    RefuseUnless(SameSignature(request.Text("sign"), HmacSha256Hex(keys.activitySignKey, text)),
                 RefusalCode::BadSignature, "the signature is wrong");
}

std::string PromotionApi::DecryptField(const RequestFields& request, const char* key) const {
    const SharedKeys& keys = identity.Keys();
    const auto plain =
        DecryptAesCbc(keys.activityAesKey, keys.aesIv, FromBase64(request.Text(key)).value_or(""));
    // The message names the field, as three of them pass through here.
    if (!plain) throw Refusal(RefusalCode::Malformed, fmt::format("{} cannot be decrypted", key));
    return *plain;
}

// Every reply gets a fresh AES key, which encrypts data and itself travels in sid under the RSA
// public key. The receiver must therefore open sid first. The activity is wrapped in an array even
// though there is just one.
std::string PromotionApi::Seal(const Json& activity) const {
    const std::string key = SecretText(kLowerHex, kAesBytes);
    const Json reply = {{"code", 0},
                        {"data", ToBase64(EncryptAesEcb(key, Json::array({activity}).dump()))},
                        {"message", "ok"},
                        {"sid", ToBase64(EncryptRsa(identity.Rsa().publicKey, key))}};
    return reply.dump();
}

Json PromotionApi::DescribeActivity() const {
    // One reading of the clock serves both ends of the window. The end is counted from now, so it
    // moves on with each request. The seconds are widened to 64 bits before they are multiplied,
    // since in 32 bits anything above 2,147,483 seconds, about 24 days, would overflow.
    const int64_t now = Clock::NowMillis();
    Json placements = Json::array();
    for (const Offer& offer : promotion->offers) placements.push_back(offer.id);
    return {{"id", promotion->id},
            {"start", now - kOpenSinceMillis},
            {"end", now + int64_t{promotion->secondsLeft} * 1000},
            {"entranceIcon", pictures::Address(origin, "Promotion/entrance")},
            {"placementList", placements}};
}

Json PromotionApi::DescribeWithTemplate() const {
    // The enumerator's value is itself the template id that is sent, so renumbering the views
    // would change the reply.
    const int templateId = static_cast<int>(promotion->view);
    Json slots = Json::array();
    for (const ImageSlot& slot : kImageSlots) {
        // In the format string a doubled brace stands for a single one, so template 3 and
        // close_btn give {{ac3_close_btn}}.
        slots.push_back({{"macroName", fmt::format("{{{{ac{}_{}}}}}", templateId, slot.macro)},
                         {"value", pictures::Address(origin, slot.picture)}});
    }
    Json offers = Json::array();
    for (const Offer& offer : promotion->offers) offers.push_back(DescribeOffer(offer));

    // Starts from the plain description, so both paths agree on the id, the window and the
    // placements.
    Json activity = DescribeActivity();
    activity["title"] = promotion->title;
    activity["tempId"] = templateId;
    activity["tempConfig"] = {{"commodityGroup", offers}, {"custom", slots}};
    return activity;
}

Json PromotionApi::DescribeOffer(const Offer& offer) const {
    Json items = Json::array();
    for (const OfferItem& item : offer.items) {
        // An item's icon names a resource under "Server/Items/", so the icon coin would be served
        // as /pictures/Items/coin.png.
        items.push_back(
            {{"propIcon", pictures::Address(origin, "Items/" + item.icon)}, {"propNum", item.count}});
    }
    // The list writes a label on its buttons; the single offer shows its button's picture alone.
    const bool labelled = promotion->view == PromotionScenario::View::OfferList;
    return {{"discountIcon", pictures::Address(origin, "Promotion/promo")},
            {"limit", offer.limit},
            {"payIcon", pictures::Address(origin, labelled ? "Promotion/button" : "Promotion/button-gift")},
            {"placementId", offer.id},
            {"propGroup", items},
            {"releaseType", offer.needsVideo ? kReleaseByVideo : kReleaseAtOnce}};
}

}  // namespace tuppo::standins
