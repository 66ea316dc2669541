#pragma once

#include <functional>
#include <optional>

#include "engine/base/Singleton.h"
#include "services/net/RankingRecords.h"

namespace tuppo {

/// Fetches a page of today's personal ranking.
class PersonalRankingController : public Singleton<PersonalRankingController> {
public:
    /// Gets nothing for a reply without a page.
    using PageCallback = std::function<void(const std::optional<PersonalRankResponseData>&)>;

    static constexpr int kFirstPage = 1;
    static constexpr int kPageSize = 40;

    /// A failure is logged, and `done` is then not called.
    static void RequestPage(int number, int size, PageCallback done);
    /// Hands the page to `onRankingDataUpdate`.
    void GetPersonalRankingList();

    int pageNumber = kFirstPage;
    int pageSize = kPageSize;
    PageCallback onRankingDataUpdate;
};

}  // namespace tuppo
