#pragma once

#include <string_view>

#include "engine/base/Subject.h"
#include "engine/scene/Node.h"

namespace tuppo::standins {

/// The root of every screen of the stand-in ad SDK, drawn above the game's scenes.
class SampleAd : public Component {
public:
    Subject<> onClick;
    /// Raised when the player closes the screen, not when it ends with the program.
    Subject<> onClose;

    static SampleAd& Open(std::string_view templatePath);
    /// Tells the player that the sample leads nowhere.
    static void ExplainClick();

    void ClickSampleAd();
    void CloseSampleAd();
    // The stand-in tracks nobody, so the consent form's two answers end alike.
    void AcceptConsent() { CloseSampleAd(); }
    void DeclineConsent() { CloseSampleAd(); }
};

}  // namespace tuppo::standins
