/*
 * Opens the SDK's screens on the overlay and turns their buttons into events. A click explains
 * itself and leaves the screen open, while closing ends it.
 */
#include "standins/adsdk/SampleAd.h"

#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Toast.h"

namespace tuppo::standins {

namespace {

constexpr float kToastSeconds = 2;
constexpr Color kToastColor = Color::Black().WithAlpha(0.9F);

}  // namespace

REGISTER_COMPONENT(SampleAd, ClickSampleAd, CloseSampleAd, AcceptConsent, DeclineConsent)

SampleAd& SampleAd::Open(std::string_view templatePath) {
    // The template's root must carry this component.
    return Templates::Instantiate(templatePath, Scenes::Overlay()).Get<SampleAd>();
}

void SampleAd::ExplainClick() {
    Toast::Show(Localization::Translate("SampleAd/LeadsNowhere"), kToastSeconds, kToastColor,
                ToastPosition::MiddleCenter);
}

void SampleAd::ClickSampleAd() {
    ExplainClick();
    onClick.Raise();
}

void SampleAd::CloseSampleAd() {
    // Raised before the node is destroyed, so subscribers can still use the screen.
    onClose.Raise();
    GetNode().Destroy();
}

}  // namespace tuppo::standins
