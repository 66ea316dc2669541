/*
 * Runs a configuration request and passes its outcome to the caller's functions.
 */
#include "services/net/ConfigLoader.h"

namespace tuppo {

void LoadConfig(const std::string& name, void (*request)(NetCallback, NetCallback), NetCallback setup,
                std::function<void(bool)> done) {
    // Both handlers capture by copy, so they stay valid if the reply comes after this function has
    // returned.
    request(
        [=](const std::string& payload) {
            Log::Debug("{} Request Success ! --- {}", name, payload);
            // Runs before `done`, which can then use what `setup` stored.
            setup(payload);
            if (done) done(true);
        },
        [=](const std::string& text) {
            Log::Debug("{} Request Fail ! --- {}", name, text);
            if (done) done(false);
        });
}

}  // namespace tuppo
