#pragma once

#include "engine/base/Json.h"

namespace tuppo {

/// The answer to the driver's `table` request: the live table as it stands.
Json TableReport();

}  // namespace tuppo
