#include <iostream>

#include "services/net/ConfigRecords.h"
#include "services/net/RankingRecords.h"
#include "services/net/ReplyHandler.h"
#include "services/net/ReplyRecords.h"
#include "stress/Friend.h"
#include "stress/Fuzz.h"
#include "stress/Monkey.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

template <class T>
void Read(const std::string& payload) {
    ReadJson<T>(payload);
}

/// By the last word of the request's path.
const std::map<std::string, NetCallback> kReaders = {
    {"getConfigData", Read<ConfigData>},        {"list", Read<ActivityConfigData>},
    {"findRegionList", Read<RankResponseData>}, {"getRankingList", Read<PersonalRankResponseData>},
    {"findMostList", Read<TodayRankData>},      {"rank", Read<CrazyRankingData>},
    {"matchRank", Read<PvpRankResponse>},       {"matchTodayRank", Read<PvpRankResponse>},
    {"addUserData", Read<GameUploadResult>},    {"upload", Read<AdventureSuccessData>},
    {"reward", Read<MyPrizeResponse>},          {"start", Read<GameStartLv3>},
    {"complete", Read<GameUploadResultLv3>},    {"notice", Read<RoomUserInfo>},
    {"uploadScore", Read<RoomInfoResponse>}};

/// What the game then does with a faulty record is the monkey's business, when the server garbles.
class FuzzRepliesTest : public GameTest {
protected:
    /// The longest reply to each operation that a monkey's game came to use. Map sets have their own test.
    std::map<std::string, std::string> CollectReplies() {
        std::map<std::string, std::string> replies;
        scenario = standins::LoadScenario("showcase");
        StartSession();
        Server().SetInterceptor([&](const standins::ServerRequest& request, const auto& answer) {
            const standins::ServerReply reply = answer();
            const std::string operation = Split(request.path, '/').back();
            if (kReaders.contains(operation) && !request.path.ends_with("config/list") &&
                reply.body.size() > replies[operation].size())
                replies[operation] = reply.body;
            return reply;
        });
        GoHome();
        Monkey monkey(screen, *session, Chance::Seed());
        Friend friendOfMonkey(Chance::Seed());
        for (int left = NumberSetting("PELLTUPPO_ACTIONS", 0); left > 0; --left) {
            monkey.Act();
            friendOfMonkey.Update();
        }
        Server().SetInterceptor({});
        return replies;
    }
};

TEST_F(FuzzRepliesTest, EveryReplyEndsInExactlyOneCallback) {
    AllowError("fuzzed");
    std::vector<std::string> operations;
    std::vector<std::string> samples;
    for (const auto& [operation, reply] : CollectReplies()) {
        std::cout << "Sample: " << operation << std::endl;
        operations.push_back(operation);
        samples.push_back(reply);
    }
    Fuzz(samples, 200, [&](std::size_t sample, const std::string& text) {
        std::vector<std::string> heard;
        std::string refusal;
        const auto read = [&](const std::string& payload) {
            try {
                kReaders.at(operations[sample])(payload);
                heard.emplace_back("read");
            } catch (const JsonError& error) {
                refusal = error.what();
                throw;
            }
        };
        const auto fail = [&](const std::string& error) {
            heard.push_back(error != text                  ? error
                            : NetManager::ErrorCode(error) ? "code " + refusal
                                                           : refusal);
        };
        ReplyHandler("fuzzed", nullptr, read, fail)({.status = 200, .body = text});
        if (heard.size() != 1) throw std::logic_error("not exactly one callback");
        return heard.front();
    });
}

}  // namespace
}  // namespace tuppo
