#include "activities/PromotionTest.h"
#include "stress/Fuzz.h"

namespace tuppo {
namespace {

class FuzzPromotionsTest : public PromotionTest {
protected:
    std::string FetchAndUse(const std::string& reply) {
        ReplyWith({.body = reply});
        lastError.clear();
        Fetch();
        manager.BindActiveShowPanel(*canvas);
        if (!lastError.empty() || !manager.ShowActivity(DisplaySource::FromButton)) return lastError;
        Wait(0.4);
        const Node* offer = FindPressable("GainFree");
        if (offer) Tap(*offer);
        Wait(1);
        return offer ? "taken" : "shown";
    }
};

TEST_F(FuzzPromotionsTest, APromotionIsRefusedOrCanBeShown) {
    AllowError("A picture of the promotion cannot be loaded");
    const auto lasting = [this](int view) {
        Json activity = Activity(view, {Offer("free", 1'000'000), Offer("video", 2, 1)});
        activity["end"] = kStartMillis + 10'000 * kHour;
        activity["title"] = "Harvest";
        return Json::array({activity}).dump();
    };
    const std::string envelope = Sealed(lasting(kOfferList)).dump();
    ASSERT_EQ(FetchAndUse(envelope), "taken");
    Fuzz({envelope, lasting(kSingleOffer), lasting(kOfferList)}, 30,
         [this](std::size_t sample, const std::string& text) {
             return FetchAndUse(sample == 0 ? text : Sealed(text).dump());
         });
}

}  // namespace
}  // namespace tuppo
