#include "standins/adsdk/SampleReport.h"

#include <algorithm>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace tuppo::standins {

REGISTER_COMPONENT(SampleReport)

namespace {

// As in the template: the list's margins above and below, its rows and the space between them.
constexpr float kChrome = 152 + 60;
constexpr float kRowHeight = 92;
constexpr float kSpacing = 10;
/// Beyond this the list scrolls.
constexpr float kTallest = 1100;

}  // namespace

SampleReport& SampleReport::Open(std::string_view titleTerm) {
    Node& screen = SampleAd::Open("StandIns/SampleReport").GetNode();
    screen.Part<Text>("title").SetTerm(titleTerm);
    return screen.Get<SampleReport>();
}

void SampleReport::AddRow(std::string_view label, bool value) {
    Node& row = Templates::Clone(Part("row"), Part("Content"));
    row.Part<Text>("label").SetText(label);
    row.Part(value ? "yes" : "no").SetActive(true);
    // The panel grows with its rows, so that a short report is no tall empty frame.
    const auto rows = static_cast<float>(Part("Content").ChildCount() - 1);
    Part("panel").SetHeight(std::min(kTallest, kChrome + rows * kRowHeight + (rows - 1) * kSpacing));
}

void SampleReport::AddTermRow(std::string_view term, bool value) {
    AddRow(Localization::Translate(term), value);
}

}  // namespace tuppo::standins
