/*
 * Turns a JSON document into a Scenario, strictly. LoadScenario reads the text from the packaged
 * scenarios or a file, lays it over its base, and walks the result with Section. For each struct a
 * ReadMembers names the keys it takes; absent keys keep their defaults, while a wrong type or a
 * key that nobody took throws with its dotted place. LoadScenario wraps such an error in one that
 * names the scenario asked for.
 */
#include "standins/Scenario.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Resources.h"

namespace tuppo::standins {
namespace {

// Ends a chain of bases that leads back to itself. LoadScenario starts at depth 0, so a scenario
// can have up to 8 bases below it, and a document at depth 8 may not name another.
constexpr int kMaxBaseDepth = 8;

void Require(bool condition, const std::string& place, std::string_view demand) {
    if (!condition) throw std::runtime_error(fmt::format("\"{}\" must be {}", place, demand));
}

/// Hands out the members of one JSON object and notices those that nobody asked for.
class Section {
public:
    // Keeps a copy of the object, because Take erases from it.
    Section(const Json& object, std::string place) : rest(object), place(std::move(place)) {}

    /// Leaves `target` at its default when the member is absent.
    template <class T>
    void Take(const std::string& key, T& target) {
        if (!rest.contains(key)) return;
        Read(rest[key], PlaceOf(key), target);
        // Erased only after Read, which still looks at the member. What remains at the end is what
        // RequireNothingLeft rejects.
        rest.erase(key);
    }

    void RequireNothingLeft() const {
        if (rest.empty()) return;
        throw std::runtime_error(fmt::format("\"{}\" is not a known key", PlaceOf(rest.begin().key())));
    }

    // Serves the structs; the overloads below are a better match for plain values, optionals,
    // lists and maps. ReadMembers is looked up by its argument types when this is instantiated, so
    // its overloads can stand after the class. A new struct needs such an overload in this
    // namespace.
    template <class T>
    static void Read(const Json& value, const std::string& place, T& target) {
        Require(value.is_object(), place, "an object");
        Section section(value, place);
        ReadMembers(section, target);
        section.RequireNothingLeft();
    }

private:
    std::string PlaceOf(const std::string& key) const { return place.empty() ? key : place + "." + key; }

    static void Read(const Json& value, const std::string& place, bool& target) {
        Require(value.is_boolean(), place, "true or false");
        target = value.get<bool>();
    }

    static void Read(const Json& value, const std::string& place, int& target) {
        // 2.0 is refused, since the JSON holds it as a floating-point number. The range is checked
        // as a double, before the narrowing to int could overflow; 2147483647 passes, -2147483648
        // does not.
        Require(value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(),
                place, "a whole number");
        target = value.get<int>();
    }

    static void Read(const Json& value, const std::string& place, std::string& target) {
        Require(value.is_string(), place, "a text");
        target = value.get<std::string>();
    }

    static void Read(const Json& value, const std::string& place, PromotionScenario::View& target) {
        using enum PromotionScenario::View;
        Require(value == "single-offer" || value == "offer-list", place, R"("single-offer" or "offer-list")");
        target = value == "single-offer" ? SingleOffer : OfferList;
    }

    template <class T>
    static void Read(const Json& value, const std::string& place, std::optional<T>& target) {
        // Null leaves the target as it is, like an absent member. Otherwise emplace makes a value
        // with its defaults first, so an object may name just some of its keys.
        if (!value.is_null()) Read(value, place, target.emplace());
    }

    template <class T>
    static void Read(const Json& value, const std::string& place, std::vector<T>& target) {
        Require(value.is_array(), place, "a list");
        for (const Json& element : value) {
            // Taken before emplace_back adds the element, so in a list that starts empty the
            // second offer is server.promotion.offers[1].
            const std::string elementPlace = fmt::format("{}[{}]", place, target.size());
            Read(element, elementPlace, target.emplace_back());
        }
    }

    template <class T>
    static void Read(const Json& value, const std::string& place, std::map<std::string, T>& target) {
        Require(value.is_object(), place, "an object");
        for (const auto& [key, member] : value.items()) Read(member, place + "." + key, target[key]);
    }

    Json rest;
    std::string place;
};

void ReadMembers(Section& section, EventDays& days) {
    section.Take("startDay", days.startDay);
    section.Take("endDay", days.endDay);
}

void ReadMembers(Section& section, AdventureScenario& adventure) {
    section.Take("forcedPrize", adventure.forcedPrize);
}

void ReadMembers(Section& section, MatchScenario& matches) {
    section.Take("playable", matches.playable);
    section.Take("silenceSeconds", matches.silenceSeconds);
}

void ReadMembers(Section& section, CrazyThirdScenario& challenge) {
    // Read from the same section, so startDay and endDay stand beside triesPerDay and not in an
    // object of their own.
    ReadMembers(section, challenge.days);
    section.Take("triesPerDay", challenge.triesPerDay);
    section.Take("rankingRows", challenge.rankingRows);
}

void ReadMembers(Section& section, BlindBoxScenario& party) {
    ReadMembers(section, party.days);
    section.Take("wolf", party.wolf);
    section.Take("heart", party.heart);
    section.Take("broom", party.broom);
    section.Take("poo", party.poo);
    section.Take("paper", party.paper);
    section.Take("leaf", party.leaf);
}

void ReadMembers(Section& section, OfferItem& item) {
    section.Take("icon", item.icon);
    section.Take("count", item.count);
}

void ReadMembers(Section& section, Offer& offer) {
    section.Take("id", offer.id);
    section.Take("limit", offer.limit);
    section.Take("needsVideo", offer.needsVideo);
    section.Take("items", offer.items);
}

void ReadMembers(Section& section, PromotionScenario& promotion) {
    section.Take("id", promotion.id);
    section.Take("view", promotion.view);
    section.Take("title", promotion.title);
    section.Take("secondsLeft", promotion.secondsLeft);
    section.Take("offers", promotion.offers);
}

void ReadMembers(Section& section, ServerScenario& server) {
    section.Take("country", server.country);
    section.Take("samplesPerCountry", server.samplesPerCountry);
    section.Take("shareLink", server.shareLink);
    section.Take("hiddenSkins", server.hiddenSkins);
    section.Take("banner", server.banner);
    section.Take("poster", server.poster);
    section.Take("adventure", server.adventure);
    section.Take("matches", server.matches);
    section.Take("crazyThird", server.crazyThird);
    section.Take("anniversary", server.anniversary);
    section.Take("blindBoxParty", server.blindBoxParty);
    section.Take("promotion", server.promotion);
}

void ReadMembers(Section& section, AdsScenario& ads) {
    section.Take("startSucceeds", ads.startSucceeds);
    section.Take("ready", ads.ready);
    section.Take("consentArea", ads.consentArea);
}

void ReadMembers(Section& section, Scenario& scenario) {
    section.Take("server", scenario.server);
    section.Take("remoteValues", scenario.remoteValues);
    section.Take("analyticsAvailable", scenario.analyticsAvailable);
    section.Take("ads", scenario.ads);
}

std::string ReadSource(const std::string& nameOrFile) {
    // Packaged scenarios come first, so a file of the same name is not reached.
    if (auto packaged = Resources::Read("Scenarios/" + nameOrFile)) return std::move(*packaged);
    if (auto file = ReadFile(nameOrFile)) return std::move(*file);
    throw std::runtime_error(
        fmt::format("\"{}\" is neither a readable file nor one of default, showcase, single-offer and plain",
                    nameOrFile));
}

/// The scenario's JSON, laid over that of its "base".
Json ReadDocument(const std::string& nameOrFile, int depth) {
    Json document = ParseJson(ReadSource(nameOrFile));
    if (!document.is_object()) throw std::runtime_error("the file must hold one JSON object");
    if (!document.contains("base")) return document;

    Require(document["base"].is_string() && depth < kMaxBaseDepth, "base", "the name of another scenario");
    Json merged = ReadDocument(document["base"].get<std::string>(), depth + 1);
    // Section would reject it as an unknown key.
    document.erase("base");
    // A JSON merge patch: objects merge member by member, a null removes the base's member, and
    // everything else, lists included, replaces it whole. Setting ads.ready alone keeps the base's
    // ads.startSucceeds, but a list of one offer replaces all of the base's offers.
    merged.merge_patch(document);
    return merged;
}

}  // namespace

Scenario LoadScenario(const std::string& nameOrFile) {
    try {
        Scenario scenario;
        // The empty place makes PlaceOf name top-level keys without a leading dot.
        Section::Read(ReadDocument(nameOrFile, 0), "", scenario);
        return scenario;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot load scenario {}: {}", nameOrFile, error.what()));
    }
}

}  // namespace tuppo::standins
