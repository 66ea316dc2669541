#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tuppo::standins {

/// The days of an event, counted from today; `endDay` is the first day after it.
struct EventDays {
    int startDay = 0;
    int endDay = 1;
};

/// Adventure mode and its prizes.
struct AdventureScenario {
    /// The prize code of every win, in place of a draw.
    std::optional<std::string> forcedPrize;
};

/// Matches against the robot and against friends.
struct MatchScenario {
    /// False shows the match screen of a season that has ended.
    bool playable = true;
    /// A player who reports nothing for longer loses a friend match.
    int silenceSeconds = 30;
};

/// The crazy-third challenge.
struct CrazyThirdScenario {
    EventDays days;
    int triesPerDay = 3;
    /// The length of the top list; 0 runs the challenge without a ranking.
    int rankingRows = 10;
};

/// The blind-box party; each kind names its layer counted from the top, and 0 leaves it out.
struct BlindBoxScenario {
    EventDays days;
    int wolf = 0;
    int heart = 0;
    int broom = 0;
    int poo = 0;
    int paper = 0;
    int leaf = 0;
};

/// One item of a promotion's offer.
struct OfferItem {
    /// The name of a picture under "Server/Items/".
    std::string icon;
    int count = 1;
};

/// One offer of a promotion.
struct Offer {
    std::string id;
    int limit = 1;
    bool needsVideo = false;
    std::vector<OfferItem> items;
};

/// The promotion that the activity server announces.
struct PromotionScenario {
    enum class View { SingleOffer = 1, OfferList = 2 };

    int id = 1;
    View view = View::SingleOffer;
    std::string title;
    /// Counted from the moment of the request.
    int secondsLeft = 20 * 60 * 60;
    std::vector<Offer> offers;
};

/// What the stand-in server offers; an absent feature is switched off.
struct ServerScenario {
    /// Where the server places every real player.
    std::string country = "US";
    /// The number of sample players in each country, the player's own first.
    std::vector<int> samplesPerCountry;
    std::string shareLink;
    std::vector<int> hiddenSkins;
    bool banner = false;
    bool poster = false;
    std::optional<AdventureScenario> adventure;
    std::optional<MatchScenario> matches;
    std::optional<CrazyThirdScenario> crazyThird;
    std::optional<EventDays> anniversary;
    std::optional<BlindBoxScenario> blindBoxParty;
    std::optional<PromotionScenario> promotion;
};

/// How the stand-in ad SDK behaves.
struct AdsScenario {
    bool startSucceeds = true;
    /// Whether a load finds an ad.
    bool ready = true;
    /// Whether the player lives where consent must be asked for.
    bool consentArea = false;
};

/// The world outside the game, as the stand-ins play it.
struct Scenario {
    ServerScenario server;
    std::map<std::string, std::string> remoteValues;
    bool analyticsAvailable = true;
    AdsScenario ads;
};

/// Reads the packaged scenario of that name, or else the file at that path.
/// Throws std::runtime_error with one line that names the scenario and what is wrong with it.
Scenario LoadScenario(const std::string& nameOrFile);

}  // namespace tuppo::standins
