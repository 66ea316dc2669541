#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Record.h"

namespace tuppo {

/// A picture's address, which the server may leave out.
using ImageUrl = std::optional<std::string>;

/// The promotion server's envelope.
struct ActivityTemplateResponseEntity {
    int code = 0;
    /// The list of promotions, encrypted with the key in `sid`.
    std::string data;
    std::string message;
    /// The AES key of this reply, encrypted with the app's RSA key.
    std::string sid;
    RECORD_FIELDS(code, data, message, sid)
};

/// The same envelope on the web-view path, where a `code` other than 0 is a refusal.
struct BaseEncryptResponseEntity : ActivityTemplateResponseEntity {};

/// One item of an offer.
struct PropGroup {
    ImageUrl propIcon;
    int propNum = 0;
    RECORD_FIELDS(propIcon, propNum)
};

/// How an offer is taken. The server may send other numbers.
enum class ReleaseType { None = 0, AfterVideo = 1, AtOnce = 2 };

/// One offer.
struct CommodityGroup {
    /// The single-offer view's large picture.
    ImageUrl discountIcon;
    /// How often the offer can be taken.
    std::int64_t limit = 0;
    /// The button's picture.
    ImageUrl payIcon;
    /// Names the offer, and the placement of its video.
    std::string placementId;
    std::vector<PropGroup> propGroup;
    ReleaseType releaseType = ReleaseType::None;
    std::string btnStr;
    RECORD_FIELDS(discountIcon, limit, payIcon, placementId, propGroup, releaseType, btnStr)
};

/// One picture of a view's frame.
struct Custom {
    std::string high;
    std::string label;
    std::string macroName;
    ImageUrl value;
    std::string width;
    RECORD_FIELDS(high, label, macroName, value, width)
};

/// What a view shows.
struct TempConfig {
    std::vector<CommodityGroup> commodityGroup;
    std::vector<Custom> custom;
    RECORD_FIELDS(commodityGroup, custom)
};

/// One promotion. It runs from `start` to `end`, in Unix milliseconds.
struct Data {
    std::int64_t end = 0;
    ImageUrl entranceIcon;
    std::int64_t id = 0;
    std::vector<std::string> placementList;
    std::int64_t start = 0;
    std::optional<TempConfig> tempConfig;
    /// 1 for the single-offer view, 2 for the offer list.
    int tempId = 0;
    std::string title;
    RECORD_FIELDS(end, entranceIcon, id, placementList, start, tempConfig, tempId, title)
};

/// The fields of a request to the promotion server.
struct RequestParam {
    std::string gaid;
    std::string productKey;
    std::int64_t requestTime = 0;
    std::string sign;
    std::string version;
    RECORD_FIELDS(gaid, productKey, requestTime, sign, version)

    /// Throws JsonError.
    static RequestParam FromJson(std::string_view text);
};

/// What the frames of all views have in common.
struct TemplateBaseEntity {
    std::string activityId;
    std::string closeImgUrl;
    std::string topImgUrl;
    std::string titleStr;
    std::string bgImgUrl;
    std::int64_t endTime = 0;
    RECORD_FIELDS(activityId, closeImgUrl, topImgUrl, titleStr, bgImgUrl, endTime)
};

// These two are strict: a key is a field's name or its property's (`Title`, `ID`), and any other key throws
// JsonError, as a value of the wrong kind does.
ActivityTemplateResponseEntity ReadActivityEnvelope(std::string_view text);
std::vector<Data> ReadActivities(std::string_view text);

}  // namespace tuppo
