#pragma once

#include <memory>
#include <string>

#include "adsdk/ZubPromoAd.h"
#include "engine/scene/Node.h"
#include "platform/VideoPlayer.h"

namespace tuppo {

class Button;
class Image;
class Text;

namespace ZubSDK {

/// A ready-made panel that plays the maker's promotion videos above every scene. Main thread.
class PromoAd : public Component {
public:
    // Each event carries the placement id first.
    static inline Subject<std::string> OnLoadSuccess;
    static inline Subject<std::string, int, std::string> OnLoadFailed;
    static inline Subject<std::string> OnAdFetched;
    /// With the reason.
    static inline Subject<std::string, std::string> ShowFailed;
    static inline Subject<std::string> OnShow;

    static inline int retry_sec = 0;

    /// Loads the placement and builds the panel out of sight. Only the first call counts.
    static void Init(const std::string& placementId);
    /// Asks for the placement's next ad; OnShow or ShowFailed follows. Nothing happens before Init.
    static void Show(const std::string& placementId);
    static bool IsAvailable(const std::string& placementId);
    static void Hide();

private:
    static void Subscribe(const std::string& placementId);
    static PromoAd* ShowCached(const std::string& placementId);
    static void ReportFailedShow(const std::string& placementId, const std::string& reason);

    void OnCreate() override;
    void Present(const std::string& placementId);
    void Park();

    static inline std::unique_ptr<ZubPromoAd> zubPromoAd;
    static inline Handle<PromoAd> cur_com;
    static inline bool inited = false;
    static inline bool isShow = false;

    std::unique_ptr<VideoPlayer> m_videoPlayer;
    Image* m_rawImage = nullptr;
    Text* lbl_title = nullptr;
    Button* btn_click = nullptr;
    Button* btn_video = nullptr;
    Node* root = nullptr;
    std::shared_ptr<RenderTarget> renderTex;
    Vec2 prePos{};
};

}  // namespace ZubSDK

}  // namespace tuppo
