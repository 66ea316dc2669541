/*
 * Shows the player's card from copies of the profile and of today's record. OnCreate fills it
 * once, and a later UpdatePageData takes both copies afresh before ShowProfile and ShowToday write
 * them to their parts of the panel. Both read the copies, while the avatar comes from
 * SkinController.
 */
#include "shell/popups/PopupPanel_IdCard.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_IdCard, CloseMyCard)

void PopupPanel_IdCard::OnCreate() {
    // Must be loaded before UpdatePageData, since ShowProfile falls back on it when there is no
    // skin to show.
    defaultAvatar = Sprite::Load("Textures/TuppoIcon/tuppo0");
    UpdatePageData();
}

void PopupPanel_IdCard::UpdatePageData() {
    userinfo = UserDataController::Instance().GetUserInfo();
    todayRecord = UserDataController::Instance().GetUserTodayRecord();
    ShowProfile(Part("Profile"));
    ShowToday(Part("TodayRecord"));
}

void PopupPanel_IdCard::ShowProfile(const Node& profile) const {
    profile.At<Text>("NickName").SetText(userinfo.nickname);
    const Sprite skin = SkinController::Instance().getUserSkin();
    profile.At<Image>("Avatar").SetSprite(skin ? skin : defaultAvatar);
    profile.At<Text>("ID").SetText("ID:" + GameHelper::ShortId(userinfo.unionId));
    // The numbers go in without padding, so a month of 3 reads "3" and not "03"; the order of the
    // parts is left to the translation.
    profile.At<Text>("Birthday")
        .SetText(FillPlaceholders(GameHelper::GetTranslation("Profile/Birthday"),
                                  {{"{yyyy}", std::to_string(userinfo.birthday.Year())},
                                   {"{mm}", std::to_string(userinfo.birthday.Month())},
                                   {"{dd}", std::to_string(userinfo.birthday.Day())}}));
    profile.At<Text>("Record").SetParameter("count", std::to_string(userinfo.totalJoinGroup));
}

void PopupPanel_IdCard::ShowToday(const Node& today) const {
    auto& wins = today.At<Text>("Group/Text");
    wins.SetTerm(todayRecord.todayJoinGroup != 0 ? "Profile/Join" : "Profile/no_Join");
    wins.SetParameter("count", std::to_string(todayRecord.todayJoinGroup));
    today.At<Text>("Try/Text")
        .SetRichParameter("count", fmt::format("<color=#FF4400>{}</color>", todayRecord.tryTimes));
}

void PopupPanel_IdCard::CloseMyCard() {
    Log::Debug("close MyCard");
    CloseWithAnimation();
}

}  // namespace tuppo
