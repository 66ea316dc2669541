#pragma once

namespace tuppo::ZubSDK {

/// A banner's size in the SDK's units.
class AdSize {
public:
    static const AdSize BANNER;
    static const AdSize LARGEBANNER;
    static const AdSize MEDIUM_RECTANGLE_BANNER;
    /// Leaves the size to the SDK.
    static const AdSize SMART_BANNER;

    constexpr AdSize(int width, int height) : width(width), height(height) {}

    constexpr int Width() const { return width; }
    constexpr int Height() const { return height; }

private:
    int width;
    int height;
};

inline constexpr AdSize AdSize::BANNER{320, 50};
inline constexpr AdSize AdSize::LARGEBANNER{320, 100};
inline constexpr AdSize AdSize::MEDIUM_RECTANGLE_BANNER{300, 250};
inline constexpr AdSize AdSize::SMART_BANNER{-2, -1};

/// The fixed positions of a banner.
struct ZubBannerPosition {
    /// The position of a banner that was placed by coordinates.
    static constexpr int kNone = -1;
    static constexpr int BANNER_POSITION_TOP_CENTER = 1;
    static constexpr int BANNER_POSITION_BOTTOM_CENTER = 2;
};

/// The templates that a native ad can be drawn from.
struct ZubTeraTemplate {
    static constexpr int ICON = 1;
    static constexpr int FEED = 2;
    static constexpr int SIMPLE_FEED = 3;
    static constexpr int BOTTOM_INSTALL = 4;
};

}  // namespace tuppo::ZubSDK
