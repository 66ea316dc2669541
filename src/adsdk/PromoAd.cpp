/*
 * Shows promotion videos in one dialog that is created once and reused. Init loads the ad and
 * instantiates the dialog; Show then only asks the client to cache the current ad, and the
 * OnAdCached answer leads through ShowCached to Present. Hide parks the dialog out of sight, with
 * its video stopped, until the next showing. The client, the dialog and the isShow flag are shared
 * by the static calls, so one promotion is on screen at a time.
 */
#include "adsdk/PromoAd.h"

#include <fmt/format.h>

#include "adsdk/ZubUtil.h"
#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuppo::ZubSDK {

namespace {

constexpr Pixels kVideoSize{300, 300};
constexpr int kDepthBits = 16;
constexpr Vec2 kOutOfSight{-5000, -5000};

}  // namespace

REGISTER_COMPONENT(PromoAd)

void PromoAd::Init(const std::string& placementId) {
    // A second call is ignored even for another placement, so the handlers stay tied to the first
    // id.
    if (inited) return;
    retry_sec = 1;
    zubPromoAd = ZubPromoAd::GetAd();
    // Comes before Load, so that an outcome reported during that call still reaches the handlers.
    Subscribe(placementId);
    zubPromoAd->Load(placementId);
    cur_com = Templates::Instantiate("PromoAd", Scenes::Overlay()).Get<PromoAd>();
    inited = true;
    ZubUtil::Log("PromoAd Init");
}

void PromoAd::Subscribe(const std::string& placementId) {
    zubPromoAd->OnLoadFailed.Subscribe(*zubPromoAd, [placementId](int code, const std::string& message) {
        ZubUtil::LogError(fmt::format("PromoAd Load Failed. code:{0}, msg:{1}", code, message));
        OnLoadFailed.Raise(placementId, code, message);
    });
    zubPromoAd->OnLoadSuccess.Subscribe(*zubPromoAd, [placementId] {
        ZubUtil::Log("PromoAd Load Success");
        OnLoadSuccess.Raise(placementId);
    });
    zubPromoAd->OnAdCached.Subscribe(*zubPromoAd, [placementId](const std::string& cachedId) {
        ZubUtil::Log("PromoAd OnAdCached");
        OnAdFetched.Raise(cachedId);
        // Only the placement given to Init is shown. After Init("a"), Show("b") may still raise
        // OnAdFetched with "b", but no dialog opens.
        if (cachedId == placementId) ShowCached(placementId);
    });
}

void PromoAd::Show(const std::string& placementId) {
    ZubUtil::Log("PromoAd Show");
    if (zubPromoAd) zubPromoAd->CacheCurAd(placementId);
}

bool PromoAd::IsAvailable(const std::string& placementId) {
    // Testing inited first keeps a call before Init from touching the client, which is not set
    // yet; the answer is then false.
    return ZubUtil::LogAnswer("PromoAd IsAvailable:", inited && zubPromoAd->IsAvailable(placementId));
}

void PromoAd::Hide() {
    if (!cur_com) return;
    cur_com->Park();
    isShow = false;
    ZubUtil::Log("PromoAd Hide");
}

PromoAd* PromoAd::ShowCached(const std::string& placementId) {
    // Announced before the checks, so that a FailedShow report always follows its WillShow.
    zubPromoAd->WillShow(placementId);
    if (!IsAvailable(placementId)) {
        ReportFailedShow(placementId, "Not Available.");
        return nullptr;
    }
    if (isShow) {
        // The running promotion is left alone, and the dialog is still returned; null means only
        // that the ad was not available.
        ReportFailedShow(placementId, "Is showing.");
    } else {
        // Set before OnShow is raised, so that a listener that calls Hide from it leaves the flag
        // cleared.
        isShow = true;
        cur_com->Present(placementId);
        OnShow.Raise(placementId);
    }
    return cur_com.Get();
}

void PromoAd::ReportFailedShow(const std::string& placementId, const std::string& reason) {
    ShowFailed.Raise(placementId, reason);
    zubPromoAd->FailedShow(placementId, reason);
}

void PromoAd::OnCreate() {
    m_rawImage = &Part<Image>("m_rawImage");
    lbl_title = &Part<Text>("lbl_title");
    btn_click = &Part<Button>("btn_click");
    btn_video = &Part<Button>("btn_video");
    root = &Part("root");
    // Has to be read before Park below moves root away, or the dialog would later return to the
    // parked position.
    prePos = root->Position();

    m_videoPlayer = Video::Get().CreatePlayer();
    m_videoPlayer->onPrepared.Subscribe(*this, [this] {
        m_videoPlayer->Play(/*looping=*/true);
        // The dialog comes into view only once its video is ready, not while it is still loading.
        root->SetPosition(prePos);
    });
    Park();
}

void PromoAd::Present(const std::string& placementId) {
    GetNode().SetActive(true);
    m_videoPlayer->Prepare(zubPromoAd->VideoUrl(placementId));
    lbl_title->SetText(zubPromoAd->Title(placementId));
    zubPromoAd->TrackImpression(placementId);
    // Bound at each showing rather than in OnCreate, because a tap has to be credited to the
    // placement being presented.
    for (Button* button : {btn_click, btn_video})
        button->SetOnTap("ClickPromo", *this, [placementId] { zubPromoAd->Click(placementId); });
}

void PromoAd::Park() {
    root->SetPosition(kOutOfSight);
    m_videoPlayer->Stop();
    // A new target, so that the next video does not open on the last frame of this one.
    renderTex = std::make_shared<RenderTarget>();
    renderTex->size = kVideoSize;
    renderTex->depthBits = kDepthBits;
    // Each new target needs its own subscription, as the earlier one belonged to the target being
    // replaced.
    renderTex->onFrame.Subscribe(*this, [this](const Sprite& frame) { m_rawImage->SetSprite(frame); });
    // Clears the old picture until the new target delivers its first frame.
    m_rawImage->SetSprite(Sprite());
    m_videoPlayer->SetTarget(renderTex);
}

}  // namespace tuppo::ZubSDK
