#pragma once

#include <optional>
#include <string>

#include "standins/Scenario.h"
#include "standins/server/Exchange.h"
#include "standins/server/RequestFields.h"
#include "standins/server/ServerIdentity.h"

namespace tuppo::standins {

/// The activity server: checks an encrypted request and seals the promotion under a fresh key.
/// Safe on any thread.
class PromotionApi {
public:
    /// The references outlive it.
    PromotionApi(const std::optional<PromotionScenario>& promotion, ServerIdentity& identity,
                 const std::string& origin)
        : promotion(promotion), identity(identity), origin(origin) {}

    /// Nothing when the path is none of the activity server's.
    std::optional<Outcome> Answer(const ServerRequest& request) const;

private:
    void CheckRequest(const RequestFields& request) const;
    std::string DecryptField(const RequestFields& request, const char* key) const;
    std::string Seal(const Json& activity) const;

    Json DescribeActivity() const;
    Json DescribeWithTemplate() const;
    Json DescribeOffer(const Offer& offer) const;

    const std::optional<PromotionScenario>& promotion;
    ServerIdentity& identity;
    const std::string& origin;
};

}  // namespace tuppo::standins
