#include "standins/adsdk/SampleReport.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace tuppo::standins {

REGISTER_COMPONENT(SampleReport)

SampleReport& SampleReport::Open(std::string_view titleTerm) {
    Node& screen = SampleAd::Open("StandIns/SampleReport").GetNode();
    screen.Part<Text>("title").SetTerm(titleTerm);
    return screen.Get<SampleReport>();
}

void SampleReport::AddRow(std::string_view label, bool value) {
    Node& row = Templates::Clone(Part("row"), Part("Content"));
    row.Part<Text>("label").SetText(label);
    row.Part(value ? "yes" : "no").SetActive(true);
}

void SampleReport::AddTermRow(std::string_view term, bool value) {
    AddRow(Localization::Translate(term), value);
}

}  // namespace tuppo::standins
