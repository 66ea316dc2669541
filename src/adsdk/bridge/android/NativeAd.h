#pragma once

#include <memory>
#include <optional>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of one native ad. A shared_ptr must own it, for its proxies refer to it weakly.
class NativeAd final : public IZubNative, public std::enable_shared_from_this<NativeAd> {
public:
    NativeAd(std::string adUnitID, int tmpType, int x, int y, int width)
        : adID(std::move(adUnitID)), mType(tmpType), mPosX(x), mPosY(y), mWidth(width) {}

    void LoadNativeAd() override;
    /// Shows the result of the last finished request, if that succeeded.
    void ShowNativeAd() override;
    void HideNativeAd() override;

    void onRequestFinish(const std::optional<ZubEvent>& mevent, const std::optional<VejdNative>& vejdNative);
    void onTemplateImpression() const { OnTemplateImpression.Raise(); }
    void onTemplateClick() const { OnTemplateClick.Raise(); }
    void onTemplateError(int code, const std::string& message) const { OnTemplateError.Raise(code, message); }

    // Any thread.
    std::string getNativeID() const { return adID; }
    int getZubTeraTemplate() const { return mType; }
    int getPoX() const { return mPosX; }
    int getPoY() const { return mPosY; }
    int getSizeWidth() const { return mWidth; }

private:
    const std::string adID;
    const int mType;
    const int mPosX;
    const int mPosY;
    const int mWidth;
    std::optional<ZubEvent> curEvent;
    std::optional<VejdNative> curNative;
};

}  // namespace tuppo::ZubSDK::Android
