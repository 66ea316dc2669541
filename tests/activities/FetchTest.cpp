/*
 * Follows a promotion fetch from the signed request to its outcome. A fetch can end as "loaded",
 * as "error" with a result of 0 and a message, or in silence, where only the "sdk_active_request"
 * event tells what happened. The tests prepare a reply or a setting, run the fetch, then compare
 * the callbacks, the last event and the manager's state.
 */
#include "activities/PromotionTest.h"
#include "engine/codec/Digest.h"

namespace tuppo {
namespace {

using FetchTest = PromotionTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(FetchTest, SendsARequestThatTheServerAcceptsAndReportsThePromotion) {
    // The signed text joins the values without separators as "g", "p", 12 and "1.0", an order that
    // differs from that of the arguments.
    EXPECT_EQ(manager.GetSign("p", "1.0", "g", 12),
              HmacSha256Hex("gp121.0", Settings::Current().activitySignKey));
    Fetch();

    EXPECT_EQ(Server().RefusedCount(), 0);
    // The whole body has to match, which settles the order of the fields and makes requestTime the
    // last one, a bare number without quotes.
    EXPECT_THAT(Server().RequestLog().front().body,
                testing::MatchesRegex(
                    R"(.."?gaid":.*"productKey":.*"version":.*"sign":.*"requestTime":1741773600.)"));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    const auto events = Events("sdk_active_request");
    ASSERT_EQ(events.size(), 2U);
    // A result of -1 is sent ahead of the outcome, so a successful fetch leaves two events.
    EXPECT_EQ(events[0]["result"], -1);
    EXPECT_EQ(events[1]["result"], 1);
    EXPECT_EQ(events[1]["activeIds"], "102");
}

TEST_F(FetchTest, ABadReplyTakesTheFailurePath) {
    const Json good = Activity(kOfferList, {Offer("a", 1)});
    // Takes the object by value, so `good` stays intact and a case differs from it in one place
    // only.
    const auto with = [](Json object, const char* pointer, const Json& value) {
        object[Json::json_pointer(pointer)] = value;
        return object;
    };
    const Json envelope = SealedList(good);
    // The second text must occur in the error message. An empty one occurs in any message, so
    // those three cases check only that the fetch fails. The key "tempId" has to be spelled
    // exactly: "tempid" and "TempId" are both unknown.
    const std::pair<Json, const char*> cases[] = {
        {"no envelope", "expected an object"},
        {with(envelope, "/extra", 1), "unknown key extra"},
        {with(envelope, "/sid", "AAAA"), ""},
        {with(envelope, "/data", "%%%"), ""},
        {with(envelope, "/data", "AAAAAAAAAAAAAAAAAAAAAA=="), ""},
        {Sealed("[]"), "empty"},
        {Sealed(good.dump()), "expected an array"},
        {SealedList(with(good, "/tempid", 2)), "unknown key tempid"},
        {SealedList(with(good, "/TempId", 2)), "unknown key TempId"},
        {SealedList(with(good, "/tempConfig/commodityGroup/0/propGroup/0/colour", 1)), "unknown key colour"},
        {SealedList(with(good, "/title", 5)), "title"},
        {SealedList(with(good, "/end", 1.5)), "end"},
        {SealedList(with(good, "/id", nullptr)), "id: expected an integer, found null"},
        {SealedList(with(good, "/tempConfig/commodityGroup/0/releaseType", nullptr)), "releaseType"},
        {SealedList(with(good, "/tempConfig", nullptr)), "tempConfig"},
        {SealedList(with(good, "/tempConfig/custom/0/value", nullptr)), "no address"},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reply.dump());
        // Set again for each case, so that the false below comes from this failure and not from
        // the one before.
        manager.ConfigAvailable = true;
        ReplyWith({.body = reply.dump()});
        Fetch();
        EXPECT_THAT(TakeHeard(), ElementsAre("error"));
        EXPECT_THAT(lastError, HasSubstr(reason));
        EXPECT_FALSE(manager.ConfigAvailable);
        EXPECT_EQ(Events("sdk_active_request").back()["result"], 0);
    }

    ReplyWith({.status = 500});
    Fetch();
    EXPECT_THAT(lastError, HasSubstr("500"));
    EXPECT_EQ(Events("sdk_active_request").back()["errorMsg"], lastError);
}

TEST_F(FetchTest, AWrongSigningKeyIsRefused) {
    // Only the client's setting changes. The server keeps its own key, so the signatures no longer
    // agree.
    Settings::Current().activitySignKey = "wrong";
    Fetch();
    EXPECT_EQ(Server().RefusedCount(), 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("error"));
}

TEST_F(FetchTest, AnEmptyReplyIsOnlyNoted) {
    manager.ConfigAvailable = true;
    ReplyWith({});
    Fetch();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // Unlike a bad reply, an empty one leaves this flag as it was and raises no error.
    EXPECT_TRUE(manager.ConfigAvailable);
    EXPECT_EQ(Events("sdk_active_request").back()["errorMsg"], "response is null");
}

TEST_F(FetchTest, APromotionThatCannotBeBoundEndsSilentlyAndLeavesNothingBehind) {
    Json withoutButton = Offer("b", 1);
    withoutButton.erase("payIcon");
    // Template 3, a lack of offers, an offer without its "payIcon" and a repeated offer id each
    // prevent binding. The reply itself can be read, so no error is heard, and the last event
    // stays at -1.
    for (const Json& activity :
         {Activity(3, {Offer("a", 1)}), Activity(kSingleOffer, {}), Activity(kOfferList, {}),
          Activity(kSingleOffer, {withoutButton}), Activity(kOfferList, {withoutButton}),
          Activity(kOfferList, {Offer("a", 1), Offer("a", 2)})}) {
        SCOPED_TRACE(activity.dump());
        Load(activity);
        EXPECT_THAT(TakeHeard(), IsEmpty());
        EXPECT_FALSE(manager.IsActivityBound());
        EXPECT_EQ(Events("sdk_active_request").back()["result"], -1);
        // No part of a half-built view may remain backstage, and the good promotion after the loop
        // must still load.
        EXPECT_EQ(Scenes::Backstage().FindPart("closeImg"), nullptr);
    }
    Load(Activity(kSingleOffer, {Offer("a", 1)}));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
}

// "ID" and "Title" are read like "id" and "title", and "RequestTime" like "requestTime". A null
// "entranceIcon" is accepted, whereas a null "id" is an error in the cases above.
TEST(ActivityRecords, AKeyMayBeAPropertysName) {
    const std::vector<Data> read =
        ReadActivities(R"([{"ID":7,"Title":"Fair","tempId":2,"entranceIcon":null}])");
    EXPECT_EQ(read.at(0).id, 7);
    EXPECT_EQ(read.at(0).title, "Fair");
    EXPECT_EQ(RequestParam::FromJson(R"({"RequestTime":12,"gaid":"g"})").requestTime, 12);
}

}  // namespace
}  // namespace tuppo
