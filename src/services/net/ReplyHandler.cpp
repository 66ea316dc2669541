/*
 * Decides which callback one answer is due to. A failed transfer or unreadable text goes to
 * Reject, a reply with code 0 to Deliver, and any other reply to the error callback as it came.
 * Deliver also sets the game's clock offset, and when it fails the reply is treated as an error
 * after all. Tokens are masked before the exchange is logged.
 */
#include "services/net/ReplyHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "services/util/ValueText.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

// The end of the year 9999. Anything beyond it is no time, and would overflow the sums made with it.
constexpr std::int64_t kLatestServerMillis = 253'402'300'800'000;

// Works on the text, because a reply that is cut off can still hold a token. Backslashes are skipped with
// the quotes, for a payload that is JSON inside a string.
std::string MaskValuesOf(std::string_view quotedKey, std::string_view text) {
    std::string masked;
    for (std::size_t at; (at = text.find(quotedKey)) != text.npos;) {
        const std::size_t keyEnd = at + quotedKey.size();
        // In text that ends early the search finds nothing, and the minimum turns that into the
        // end of the text.
        const std::size_t value = std::min(text.find_first_not_of("\\\": \t\r\n", keyEnd), text.size());
        const std::string_view between = text.substr(keyEnd, value - keyEnd);
        masked += text.substr(0, value);
        text.remove_prefix(value);
        // Without a colon this is a longer name, such as "tokenId", or a value, so it stays
        // readable.
        if (between.find(':') == between.npos) continue;

        const bool isQuoted = between.find('"', between.find(':')) != between.npos;
        if (between.ends_with("\"\"")) continue;
        masked += "***";
        // A quoted value ends at the next quote, a bare one at a comma or brace: "token":123,
        // becomes "token":***,.
        text.remove_prefix(std::min(text.find_first_of(isQuoted ? "\"" : ",}"), text.size()));
    }
    return masked.append(text);
}

std::string MaskTokens(std::string_view text) {
    return MaskValuesOf("\"token", MaskValuesOf("\"requestToken", text));
}

// A reply without "c" is not a success. The code is compared as a number, so 0.0 passes like 0.
bool IsSuccess(const Json& reply) {
    if (reply.is_null()) return false;
    ExpectObject(reply);
    return reply.contains("c") && FromJson<double>(reply["c"]) == 0;
}

void CorrectClock(const Json& serverTime) {
    const auto millis = FromJson<std::int64_t>(serverTime);
    // Checked before the subtraction, so a bad time leaves the earlier offset in place.
    if (millis < 0 || millis > kLatestServerMillis) throw JsonError("the server's time is out of range");
    GameHelper::CalibrationTime = millis - GameHelper::GetMilliTimeStamp();
}

}  // namespace

// Keeps the parameters as text, since the caller's object may be gone when the answer arrives.
ReplyHandler::ReplyHandler(std::string url, const Json& requestParams, NetCallback callback,
                           NetCallback errCallback)
    : url(std::move(url)),
      paramsText(requestParams.is_null() ? "{}" : JsonText(requestParams)),
      callback(std::move(callback)),
      errCallback(std::move(errCallback)) {}

void ReplyHandler::operator()(const WebResponse& response) const {
    if (!response.Ok()) return Reject(response.error);
    Log::Debug("rest uri:{}\n rest param:{}\n rest response:{}", url, MaskTokens(paramsText),
               MaskTokens(response.body));
    try {
        const Json reply = ParseJson(response.body);
        if (IsSuccess(reply) && Deliver(reply)) return;
    } catch (const JsonError& error) {
        return Reject(error.what());
    }
    // Outside the try block, so an exception from the error callback is not caught here.
    if (errCallback) errCallback(response.body);
}

bool ReplyHandler::Deliver(const Json& reply) const {
    try {
        // The clock comes first, so that the callback already works with the corrected time.
        if (const Json* serverTime = FindMember(reply, "t")) CorrectClock(*serverTime);
        const Json* payload = FindMember(reply, "d");
        if (callback) callback(payload ? ValueText(*payload) : "");
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot use the reply of {}: {}", url, error.what());
        // The callback may have done part of its work before it threw, and the error callback
        // follows it.
        return false;
    }
}

void ReplyHandler::Reject(const std::string& message) const {
    Log::Error(message + url);
    if (errCallback) errCallback(message);
}

}  // namespace tuppo
