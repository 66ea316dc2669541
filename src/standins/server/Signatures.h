#pragma once

#include "standins/server/RequestFields.h"
#include "standins/server/ServerIdentity.h"

namespace tuppo::standins {

/// What a game-server request must carry to be believed.
enum class Proof {
    None,
    /// A "sign" over the request's own fields.
    FieldSignature,
    /// A version-2 envelope with the app's key.
    Envelope,
    /// The same, with a "sign" that takes in the app's secret.
    SignedEnvelope,
};

/// Reads a request body and refuses it unless it carries `proof`. An envelope comes back unpacked.
RequestFields ReadProvenRequest(const std::string& body, Proof proof, const SharedKeys& keys);

}  // namespace tuppo::standins
