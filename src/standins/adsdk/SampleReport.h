#pragma once

#include <string_view>

#include "standins/adsdk/SampleAd.h"

namespace tuppo::standins {

/// The stand-in's debug and test-suite screens: a list of facts, each true or not.
class SampleReport : public Component {
public:
    static SampleReport& Open(std::string_view titleTerm);

    void AddRow(std::string_view label, bool value);
    void AddTermRow(std::string_view term, bool value);
};

}  // namespace tuppo::standins
