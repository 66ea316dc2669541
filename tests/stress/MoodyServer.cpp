#include "stress/MoodyServer.h"

#include "activities/ActivityWire.h"
#include "platform/Settings.h"
#include "standins/server/ServerCrypto.h"
#include "stress/Mutation.h"

namespace tuppo {
namespace {

using standins::ServerReply;

constexpr int kAffectedPercent = 40;

// Half of the failures are a bare status without a body; the others leave the status at its
// default and refuse in the JSON body.
ServerReply Failure(Chance& chance) {
    static constexpr int kStatuses[] = {204, 302, 404, 500, 503};
    static constexpr int kCodes[] = {-1,   4000, 4003, 4004, 5001, 5002,   5003,
                                     5004, 5005, 5007, 5009, 5010, 100001, 100002};
    if (chance.Percent(50)) return {.status = chance.Among(kStatuses)};
    return {.body = JsonText({{"c", chance.Among(kCodes)}, {"m", "refused"}})};
}

}  // namespace

MoodyServer::MoodyServer(standins::StandInServer& server, int seed) : server(server), seed(seed) {
    server.SetInterceptor(std::bind_front(&MoodyServer::Serve, this));
}

// The interceptor is bound to this object, so it must not outlive it.
MoodyServer::~MoodyServer() {
    server.SetInterceptor({});
}

std::string MoodyServer::MutatePromotion(const std::string& body, Chance& chance) {
    using namespace standins::server_crypto;
    // These faults hit the envelope itself, so that the cipher's text may not even be reached.
    if (body.empty() || chance.Percent(15)) return Mutate(body, chance);
    const std::string plain = Mutate(DecryptActivityReply(ReadActivityEnvelope(body)), chance);
    // The reply is encrypted anew under this key, which travels in "sid" under RSA, so that the
    // faults in the plain text survive decryption.
    const std::string key(kAesBytes, 'k');
    return JsonText({{"data", ToBase64(EncryptAesEcb(key, plain))},
                     {"sid", ToBase64(EncryptRsa(Settings::Current().rsaPublicKey, key))}});
}

ServerReply MoodyServer::Serve(const standins::ServerRequest& request,
                               const std::function<ServerReply()>& answer) {
    // The sequence is made at a path's first request and kept, so that a second request draws on
    // from there instead of repeating the first one's fate.
    Chance& chance =
        chances.try_emplace(request.path, std::hash<std::string>()(request.path) + seed).first->second;
    // The test may change the mood meanwhile; one copy keeps the branches below in agreement.
    const Mood now = mood;
    const bool isPromotion = request.path.starts_with("/material/");
    // A run asks for its promotion only once.
    if (now == Mood::Garbling && isPromotion) return {.body = MutatePromotion(answer().body, chance)};
    if (now == Mood::Healthy || !chance.Percent(kAffectedPercent)) return answer();
    if (now == Mood::Failing) {
        // Some failures come after the server has acted.
        if (chance.Percent(30)) answer();
        return Failure(chance);
    }
    // Only Slow and Garbling get here, and each changes the reply in its own way.
    ServerReply reply = answer();
    reply.held = now == Mood::Slow;
    if (now == Mood::Garbling) reply.body = Mutate(reply.body, chance);
    return reply;
}

}  // namespace tuppo
