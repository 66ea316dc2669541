#pragma once

#include "app/Session.h"
#include "drive/Screen.h"

namespace tuppo {

/// Carries out one request of the driver's protocol (docs/testing.md) and returns its answer.
Json AnswerRequest(const std::string& line, Screen& screen, const Session& session);

}  // namespace tuppo
