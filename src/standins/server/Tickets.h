#pragma once

#include "standins/server/Call.h"

/// Match tickets, kept as a ledger of changes.
namespace tuppo::standins::tickets {

/// Records a grant, a spend or the refund of the last spend.
Json RecordChange(const Call& call);
Json Count(const Call& call);

}  // namespace tuppo::standins::tickets
