/*
 * Keeps a player's tickets as rows of signed changes, whose sum is the balance, so no separate
 * total can drift from them. A change is checked as a play or as a grant and inserted only if no
 * check refuses it, and the reply carries the balance after it.
 */
#include "standins/server/Tickets.h"

#include "standins/server/Players.h"

namespace tuppo::standins::tickets {
namespace {

constexpr const char* kTicketItem = "1001";

struct Grant {
    const char* action;
    int count;
    int timesPerDay;
};

// The "free" grant gives 3 tickets once a day and "ad" gives 1 up to six times, so grants add at
// most 9 a day.
constexpr Grant kGrants[] = {{"free", 3, 1}, {"ad", 1, 6}};

std::string RequestedOwner(const Call& call) {
    // Checked before Enrol, so a request for an unknown item enrols nobody.
    RefuseUnless(call.request.Text("propId") == kTicketItem, RefusalCode::Malformed, "there is no such item");
    return players::Enrol(call);
}

int64_t Balance(const Call& call, const std::string& player) {
    return call.db.Number("SELECT SUM(count) FROM ticketChanges WHERE unionId = ?", {player});
}

void CheckPlay(const Call& call, const std::string& player, int64_t count) {
    RefuseUnless(count == 1 || count == -1, RefusalCode::Malformed, "a match costs one ticket");
    if (count < 0) return RefuseUnless(Balance(call, player) > 0, RefusalCode::NoTicket, "no ticket is left");
    // A refund is itself stored as a play of +1. After -1 and +1 the newest play is positive, so a
    // second refund in a row is refused. Grants in between do not matter, as only plays are read.
    const int64_t last = call.db.Number(
        "SELECT count FROM ticketChanges WHERE unionId = ? AND action = 'play' ORDER BY rowid DESC LIMIT 1",
        {player});
    RefuseUnless(last < 0, RefusalCode::NoTicket, "there is no spend to refund");
}

void CheckGrant(const Call& call, const std::string& player, const std::string& action, int64_t count) {
    for (const Grant& grant : kGrants) {
        // Both must match: "free" with a count of 1 finds no grant and ends as malformed.
        if (action != grant.action || count != grant.count) continue;
        const int64_t times =
            call.db.Number("SELECT COUNT(*) FROM ticketChanges WHERE unionId = ? AND day = ? AND action = ?",
                           {player, call.today.Date(), action});
        return RefuseUnless(times < grant.timesPerDay, RefusalCode::DailyLimit,
                            "today's tickets are claimed");
    }
    throw Refusal(RefusalCode::Malformed, "there is no such grant");
}

}  // namespace

Json RecordChange(const Call& call) {
    const std::string player = RequestedOwner(call);
    const std::string action = call.request.Text("actionCode");
    const int64_t count = call.request.Integer("count", -1);
    if (action == "play") {
        CheckPlay(call, player, count);
    } else {
        CheckGrant(call, player, action, count);
    }
    call.db.Run("INSERT INTO ticketChanges VALUES (?, ?, ?, ?)", {player, call.today.Date(), action, count});
    return {{"count", Balance(call, player)}};
}

Json Count(const Call& call) {
    return {{"count", Balance(call, RequestedOwner(call))}};
}

}  // namespace tuppo::standins::tickets
