/*
 * Sends page requests with their numbers as text and passes the parsed page on.
 * GetPersonalRankingList goes through RequestPage with the stored page number and size.
 */
#include "modes/ranking/PersonalRankingController.h"

#include "engine/base/Log.h"
#include "services/net/NetRequest.h"

namespace tuppo {

void PersonalRankingController::RequestPage(int number, int size, PageCallback done) {
    NetRequest::GetPersonalRankingList(
        std::to_string(number), std::to_string(size),
        [done = std::move(done)](const std::string& payload) {
            done(ReadJson<std::optional<PersonalRankResponseData>>(payload));
        },
        [](const std::string& error) { Log::Debug("GetError ! {}", error); });
}

void PersonalRankingController::GetPersonalRankingList() {
    RequestPage(pageNumber, pageSize, [this](const auto& page) {
        // The handler is looked up when the reply comes, so one set after the request still gets
        // the page.
        if (onRankingDataUpdate) onRankingDataUpdate(page);
    });
}

}  // namespace tuppo
