#pragma once

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"
#include "stress/Chance.h"

namespace tuppo {

/// A fickle second player, who exists only as requests to the server: it invites, accepts, refuses, scores,
/// gives up and falls silent at random.
class Friend : public Owner {
public:
    static constexpr const char* kId = "friendly";

    explicit Friend(int seed) : chance(seed) {}

    /// Does something when it is time to.
    void Update();

private:
    void Answer(const std::string& invitation);
    void Play();
    void Send(const std::string& operation, Json body,
              std::function<void(const std::string& room)> heard = {});

    Chance chance;
    /// The percentage of idle turns in which it invites.
    const int eagerness = chance.Percent(30) ? 25 : 2;
    double nextTime = 0;
    std::string roomId;
    int score = 0;
};

}  // namespace tuppo
