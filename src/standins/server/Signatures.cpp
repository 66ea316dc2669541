/*
 * Parses a request body and checks the proof asked for before the caller gets the fields. Both
 * signed kinds share one digest, SHA-256 over the values without their names, and the signed
 * envelope adds the app's secret as one more value.
 */
#include "standins/server/Signatures.h"

#include <map>

#include "standins/server/Refusal.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins {
namespace {

using ValuesByName = std::map<std::string, std::string>;

void CheckSignature(const RequestFields& request, ValuesByName values) {
    for (const auto& [name, value] : request.All().items()) {
        if (name == "sign" || value.is_null()) continue;
        // emplace keeps what is already there, so a request field named "appSecret" cannot replace
        // the server's own.
        values.emplace(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
    // The unionId leads and the rest follow in the order of their names: unionId "u", b "2" and a
    // "1" give "u12".
    std::string text = values["unionId"];
    values.erase("unionId");
    for (const auto& entry : values) text += entry.second;
    RefuseUnless(server_crypto::SameSignature(request.Text("sign"), server_crypto::Sha256Hex(text)),
                 RefusalCode::BadSignature, "the signature is wrong");
}

}  // namespace

RequestFields ReadProvenRequest(const std::string& body, Proof proof, const SharedKeys& keys) {
    RequestFields request(body);
    if (proof == Proof::FieldSignature) CheckSignature(request, {});
    if (proof == Proof::Envelope || proof == Proof::SignedEnvelope) {
        RefuseUnless(request.Text("appKey") == keys.appKey, RefusalCode::UnknownApp,
                     "the app key is unknown");
        if (proof == Proof::SignedEnvelope) CheckSignature(request, {{"appSecret", keys.appSecret}});
        request.UnpackFormData();
    }
    return request;
}

}  // namespace tuppo::standins
