#pragma once

#include <filesystem>
#include <optional>

#include "platform/RemoteValues.h"

namespace tuppo::standins {

/// Remote values whose server is the scenario. The activated ones are kept in the data folder.
class LocalRemoteValues : public RemoteValues {
public:
    explicit LocalRemoteValues(Values served);

    void SetDefaults(Values values, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(bool succeeded)> done) override;
    void Activate(std::function<void()> done) override;
    std::string GetText(const std::string& key) const override;

private:
    const std::filesystem::path file;
    const Values served;
    Values defaults;
    std::optional<Values> fetched;
    Values activated;
};

}  // namespace tuppo::standins
