/*
 * Signs request bodies: each SetSingn turns its own record into JSON, has SignedText join the
 * values and stores the SHA-256 of that text in `sign`. A field changed after the call is not
 * covered until SetSingn runs again.
 */
#include "services/net/RequestRecords.h"

#include "engine/base/Log.h"
#include "engine/codec/Digest.h"
#include "services/net/NetRequest.h"
#include "services/net/Signature.h"

namespace tuppo {
namespace {

std::string SignAndLog(const Json& fields) {
    const std::string text = SignedText(fields);
    std::string sign = Sha256Hex(text);
    Log::Debug(text);
    Log::Debug(sign);
    return sign;
}

}  // namespace

RequestData::RequestData() : unionId(NetRequest::unionId()) {}

void GameResultData::SetSingn(std::string_view) {
    sign = SignAndLog(ToJson(*this));
}

void AdventureResultData::SetSingn(std::string_view) {
    sign = SignAndLog(ToJson(*this));
}

// Signing twice gives the same result, since SignedText leaves out the `sign` from the first call.
void AddSkinData::SetSingn() {
    sign = Sha256Hex(SignedText(ToJson(*this)));
}

void PvpResultRequest::SetSingn() {
    sign = Sha256Hex(SignedText(ToJson(*this)));
}

}  // namespace tuppo
