#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Singleton.h"
#include "shell/player/UserProfile.h"

namespace tuppo {

/// Holds the local player's profile and today's record, and stores each after every change.
class UserDataController : public Singleton<UserDataController> {
public:
    /// Its country is the one that the server named in this run, never the stored one.
    const UserProfile& GetUserInfo();
    /// Takes over the ids, the nickname, the avatar and the birthday.
    void SetBaseUserInfo(const UserProfile& user);
    void SetUserSkin(int skinId);
    void SetUserNickName(std::string nickName);
    void SetUserCountry();

    /// The first read on a new local day clears today's counts.
    const UserRecord& GetUserTodayRecord();
    /// Counts one finished game.
    void AddResult(bool pass);

    /// Asks the server. An empty answer gives the empty text and a failure gives "US"; neither is stored.
    void GetMyCountry(std::function<void(const std::string&)> callback);

private:
    UserProfile& Profile();
    void SaveProfile();
    void OnCountry(const std::string& payload);

    std::optional<UserProfile> userInfo;
    std::optional<UserRecord> userTodayRecord;
    std::string countryCode;
};

}  // namespace tuppo
