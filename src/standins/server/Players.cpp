/*
 * Keeps the players' rows. Enrol has to come before Rename and WearUploadedSkin, since an UPDATE
 * for an unknown id changes nothing and reports no error.
 */
#include "standins/server/Players.h"

namespace tuppo::standins::players {

Json Login(const Call& call) {
    Rename(call, Enrol(call), call.request.Text("nickname"));
    return nullptr;
}

Json FindCountry(const Call& call) {
    return call.scenario.country;
}

Json UpdateSkin(const Call& call) {
    WearUploadedSkin(call, Enrol(call), call.request.Integer("skinId", 1));
    return nullptr;
}

// A known player keeps joinedAt and everything else; only a country that differs from the
// scenario's is replaced.
std::string Enrol(const Call& call, const char* key) {
    std::string player = call.request.PlayerId(key);
    call.db.Run(R"(INSERT INTO players (unionId, country, joinedAt) VALUES (?1, ?2, ?3)
                   ON CONFLICT DO UPDATE SET country = ?2 WHERE country <> ?2)",
                {player, call.scenario.country, call.today.Now()});
    return player;
}

// An empty nickname leaves the stored one as it is.
void Rename(const Call& call, const std::string& player, const std::string& nickname) {
    if (!nickname.empty())
        call.db.Run("UPDATE players SET nickname = ? WHERE unionId = ?", {nickname, player});
}

// Uploads count skins from 1 and the table from 0, so 1 to 41 are stored as 0 to 40.
void WearUploadedSkin(const Call& call, const std::string& player, int64_t skinNumber) {
    RefuseUnless(skinNumber <= kSkinCount, RefusalCode::Malformed, "there is no such skin");
    if (skinNumber > 0)
        call.db.Run("UPDATE players SET skin = ? WHERE unionId = ?", {skinNumber - 1, player});
}

}  // namespace tuppo::standins::players
