/*
 * Loads the profile and the day's record on first use, changes them in memory and writes each back
 * whole. The setters reach the profile through Profile(), which loads it if needed, and finish
 * with SaveProfile. A country answer passes through OnCountry, which keeps it in countryCode and
 * copies it into the profile before the caller's callback runs.
 */
#include "shell/player/UserDataController.h"

#include "engine/base/Strings.h"
#include "services/net/NetRequest.h"
#include "shell/GameHelper.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr const char* kProfileKey = "UserInfo";
constexpr const char* kRecordKey = "UserTodayRecord";
constexpr const char* kCountryAfterFailure = "US";

}  // namespace

const UserProfile& UserDataController::GetUserInfo() {
    return Profile();
}

// Copies field by field instead of assigning the whole profile, so the skin, the login time and
// the win total keep their local values.
void UserDataController::SetBaseUserInfo(const UserProfile& user) {
    UserProfile& profile = Profile();
    profile.id = user.id;
    profile.unionId = user.unionId;
    profile.nickname = user.nickname;
    profile.avatar = user.avatar;
    profile.birthday = user.birthday;
    SaveProfile();
}

void UserDataController::SetUserSkin(int skinId) {
    Profile().skinId = skinId;
    SaveProfile();
}

void UserDataController::SetUserNickName(std::string nickName) {
    Profile().nickname = std::move(nickName);
    SaveProfile();
}

void UserDataController::SetUserCountry() {
    Profile().country = countryCode;
    SaveProfile();
}

const UserRecord& UserDataController::GetUserTodayRecord() {
    const std::int64_t today = GameHelper::GetTodaysTimeStamp();
    // A record already in memory for today is returned without touching the store.
    if (userTodayRecord && userTodayRecord->tryDate == today) return *userTodayRecord;

    if (!userTodayRecord)
        userTodayRecord = Stored::Load<UserRecord>(kRecordKey, "today record:").value_or(UserRecord{});
    // Only the daily counts restart; the totals carry over. The test is for any difference, so a
    // clock set back to an earlier day clears them too.
    if (userTodayRecord->tryDate != today) {
        userTodayRecord->tryDate = today;
        userTodayRecord->tryTimes = 0;
        userTodayRecord->todayJoinGroup = 0;
    }
    Stored::Save(kRecordKey, *userTodayRecord);
    return *userTodayRecord;
}

void UserDataController::AddResult(bool pass) {
    Log::Debug("add result:{}", BoolText(pass));
    // Loads the record and rolls it over to today before the increments, so a game finished after
    // midnight counts for the new day.
    GetUserTodayRecord();
    ++userTodayRecord->tryTimes;
    ++userTodayRecord->totalTryTimes;
    if (pass) {
        // A win is counted in the profile as well as in the record, which is why both are saved
        // below.
        ++Profile().totalJoinGroup;
        ++userTodayRecord->totalJoinGrop;
        ++userTodayRecord->todayJoinGroup;
    }
    Stored::Save(kRecordKey, *userTodayRecord);
    SaveProfile();
}

void UserDataController::GetMyCountry(std::function<void(const std::string&)> callback) {
    NetRequest::GetMyCountryCode(
        nullptr,
        [this, callback](const std::string& payload) {
            OnCountry(payload);
            // An empty payload leaves countryCode as it was, so a country received earlier stays
            // in the profile although this caller gets the empty text.
            if (callback) callback(payload.empty() ? "" : countryCode);
        },
        [callback](const std::string& text) {
            Log::Debug(text);
            if (callback) callback(kCountryAfterFailure);
        });
}

void UserDataController::OnCountry(const std::string& payload) {
    Log::Debug("Receive Country Data -- {}", payload);
    if (payload.empty()) return;
    // Quotation marks are dropped, so a payload of "DE" with its quotes is kept as DE.
    countryCode = Replace(payload, "\"", "");
    Log::Debug("Receive Country Data -- {}", countryCode);
    SetUserCountry();
}

UserProfile& UserDataController::Profile() {
    if (userInfo) return *userInfo;
    userInfo =
        Stored::Load<UserProfile>(kProfileKey, "user info:").value_or(UserProfile{.country = countryCode});
    // A login time of 0 marks a profile that has not been stamped yet. The stamp is saved at once
    // so that it survives a restart.
    if (userInfo->loginTime == 0) {
        userInfo->loginTime = GameHelper::GetTimeStamp() * 1000;
        Stored::Save(kProfileKey, *userInfo);
    }
    // Runs only on loading; later changes come through SetUserCountry. Until the server has
    // answered, this is empty text.
    userInfo->country = countryCode;
    return *userInfo;
}

void UserDataController::SaveProfile() {
    Stored::Save(kProfileKey, Profile());
}

}  // namespace tuppo
