/*
 * Checks how a scenario file is laid over its base and how faults in it are reported. Load writes
 * the text to a file in the test's folder and reads it back by path, so each case goes through the
 * same loading as a user's own file.
 */
#include "standins/Scenario.h"

#include "engine/base/Files.h"
#include "support/BaseTest.h"

namespace tuppo::standins {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ScenarioTest : public BaseTest {
protected:
    Scenario Load(const std::string& text) {
        WriteFile(file, text);
        return LoadScenario(file);
    }

    const std::string file = folder / "mine.json";
};

TEST_F(ScenarioTest, AFileChangesAndRemovesPartsOfItsBase) {
    const Scenario scenario = Load(R"({"base": "showcase", "remoteValues": {"ShowAdTest": "1"},
        "server": {"blindBoxParty": null, "crazyThird": {"triesPerDay": 1}}, "ads": {"ready": false}})");
    // A null removes a part that the base has, while an object is merged key by key: triesPerDay
    // changes, and endDay and the promotion keep the values of showcase.
    EXPECT_FALSE(scenario.server.blindBoxParty);
    EXPECT_EQ(scenario.server.crazyThird->triesPerDay, 1);
    EXPECT_EQ(scenario.server.crazyThird->days.endDay, 5);
    EXPECT_EQ(scenario.server.promotion->view, PromotionScenario::View::OfferList);
    EXPECT_EQ(scenario.remoteValues.at("ShowAdTest"), "1");
    EXPECT_TRUE(scenario.ads.consentArea);
    EXPECT_FALSE(scenario.ads.ready);
}

TEST_F(ScenarioTest, AFaultIsNamedInOneLine) {
    // A fault is named by its full path, such as "server.matchs" for a misspelt key or an index
    // like [1] for the 2.5 in a list. The last file names itself as its base.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"server\":", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"server": {"matchs": {}}})", R"("server.matchs" is not a known key)"},
        {R"({"server": {"samplesPerCountry": [1, 2.5]}})",
         R"("server.samplesPerCountry[1]" must be a whole)"},
        {R"({"remoteValues": {"ShowAdTest": 1}})", R"("remoteValues.ShowAdTest" must be a text)"},
        {R"({"base": "nowhere"})", R"("nowhere" is neither a readable file)"},
        {R"({"base": ")" + file + R"("})", R"("base" must be)"},
    };
    for (const auto& [text, fault] : cases) {
        // The message also has to name the file and stay on one line, even where the faulty text
        // itself contains a line break.
        EXPECT_THAT([&] { Load(text); }, ThrowsMessage<std::runtime_error>(
                                             AllOf(HasSubstr(fault), HasSubstr(file), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace tuppo::standins
