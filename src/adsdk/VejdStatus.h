/*
 * Names the SDK's integer codes as compile-time constants, so they can be used without an object
 * of the type. The values have gaps and one is negative, so they suit comparison but not indexing.
 */
#pragma once

namespace tuppo::ZubSDK {

/// The codes that arrive in the SDK's error events.
struct VejdStatus {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_ERROR = 1;
    // The one negative code here. ZubAudioAd tests for the same value, under the name
    // kPassingError.
    static constexpr int STATUS_SERVER_DOWN = -1;
    static constexpr int STATUS_NETWORK_ERROR = 1001;
    static constexpr int STATUS_NO_INIT = 1003;
    static constexpr int STATUS_INITING = 1004;
    // Equal to STATUS_OK, so a bare 0 cannot tell the two apart and a switch cannot list both as
    // cases.
    static constexpr int STATUS_INIT_SUCCESS = 0;
    static constexpr int STATUS_INIT_FAILED = 1005;
    static constexpr int STATUS_INNER_ERROR = 1010;
    static constexpr int STATUS_AD_PLACEMENT_ID_ILLEGAL = 2001;
    static constexpr int STATUS_AD_NOT_EXIST = 2002;
    static constexpr int STATUS_TRACKER_LINK_ILLEGAL = 2003;
    static constexpr int STATUS_MAX_REDIRECT_EXCEED = 2004;
    static constexpr int STATUS_GET_AD_FAILED = 2005;
    static constexpr int STATUS_AD_PLAY_ERROR = 2006;
    static constexpr int STATUS_AD_NO_ADAPTER = 2007;
    static constexpr int STATUS_AD_PLACEMENT_NOT_AVAILABLE = 2008;
    static constexpr int STATUS_AD_PLACEMENT_CAPPING_OVER = 2009;
    // Codes above 2000 are not all failures: 2011, 2021, 2031 and 2041 name successes, so a test
    // such as code > 2000 does not pick out errors.
    static constexpr int STATUS_AD_ALREADY_INSTALLED_AND_OPEN_SUCCESS = 2011;
    static constexpr int STATUS_AD_ALREADY_INSTALLED_AND_OPEN_FAILED = 2012;
    static constexpr int STATUS_AD_LINK_OPEN_SUCCESS = 2021;
    static constexpr int STATUS_AD_LINK_OPEN_FAILED = 2022;
    static constexpr int STATUS_AD_OPEN_SUCCESS = 2031;
    static constexpr int STATUS_AD_OPEN_FAILED = 2032;
    static constexpr int STATUS_AD_INSTALL_SUCCESS = 2041;
    static constexpr int STATUS_GOOGLE_PLAY_NOT_AVAILABLE = 2051;
    static constexpr int STATUS_PERMISSION_DENY = 3001;
    static constexpr int STATUS_PERMISSION_DENY_FOREVER = 3002;
};

}  // namespace tuppo::ZubSDK
