#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/net/Http.h"

namespace tuppo {

/// Gets a reply's payload or an error's text. It may be empty.
using NetCallback = std::function<void(const std::string&)>;

/// The transport to the game server: one JSON POST for each request, with a time-out and no retry.
///
/// `callback` gets the payload of a reply whose code is 0. `errCallback` gets the whole text of any other
/// reply, or the message of a failed transfer or an unreadable reply. It also runs when `callback` throws,
/// so `callback` may simply read its record. Both run on the main thread in a later frame, whoever is
/// still there: wrap them with Bind.
class NetManager {
public:
    using Interceptor = std::function<void(WebRequest&)>;

    /// Sends the parameters as they are; null gives an empty body.
    static void Request(std::string_view uri, const Json& requestParams, NetCallback callback = {},
                        NetCallback errCallback = {});
    /// With `needSign`, first adds "requestTime" (unless it is there) and "sign" to the parameters.
    static void Request(std::string_view uri, Json& requestParams, bool needSign, NetCallback callback,
                        NetCallback errCallback);
    /// Wraps `data`, which may be null, in the version-2 envelope. A "requestToken" moves out of `data`.
    static void RequestV2(std::string_view uri, Json& data, bool needSign, NetCallback callback,
                          NetCallback errCallback);
    static void DoRequest(std::string_view uri, const Json& requestParams, NetCallback callback,
                          NetCallback errCallback);
    /// A request for a task to await, without any handling of the reply.
    static Task RequestPromise(std::string_view uri, const Json& requestParams, WebResponse& response);

    static WebRequest GetRequest(std::string url, const Json& postParams);
    static std::string CreateSign(const Json& param, bool needSecret);
    /// The server's code in the text that `errCallback` got; nothing when the server gave none.
    static std::optional<int> ErrorCode(std::string_view errorText);

    static void AddRequestInterceptor(Interceptor interceptor);
    static void Clear();

private:
    static WebRequest Prepare(std::string_view uri, const Json& requestParams);

    static std::vector<Interceptor> _requestInterceptors;
};

}  // namespace tuppo
