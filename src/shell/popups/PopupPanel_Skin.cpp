/*
 * Lays the skins out in pooled cells, spread over the nodes Content0, Content1 and so on, of which
 * TurnTo shows one at a time. A refresh hides the old cells, takes the list, the owned ids and the
 * profile, fills the cells, and then opens the page of the worn skin. currentId holds the marked
 * skin, which ClickOk writes to the profile and CloseSkins sets back to the one in the profile
 * copy.
 */
#include "shell/popups/PopupPanel_Skin.h"

#include <fmt/format.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/net/NetRequest.h"
#include "shell/player/UserDataController.h"
#include "shell/widgets/PrefabObject.h"

namespace tuppo {
namespace {

constexpr int kPerPage = SkinController::SKIN_COUNT_PER_PAGE;

Node& Cell(int index) {
    return PrefabObject::Instance().GetGameObject("Prefabs/PopupPanel/PopupSkinItem", index);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REGISTER_COMPONENT(PopupPanel_Skin, ClickOk, CloseSkins, ClickMoveToLeftPage, ClickMovetoRightPage)

void PopupPanel_Skin::OnCreate() {
    jumpToLeftBtn = &GetNode().At("SwitchGroup/LeftSwitchBtn");
    jumpToRightBtn = &GetNode().At("SwitchGroup/RightSwitchBtn");
    pageNumText = &GetNode().At<Text>("SwitchGroup/BgPageNum/TextPageNum");
    refreshTuppoSkin();
}

void PopupPanel_Skin::refreshTuppoSkin() {
    TakeSkinList();
    myskins = SkinController::Instance().GetUserSkins();
    userinfo = UserDataController::Instance().GetUserInfo();
    currentId = userinfo.skinId;
    for (int i = 0; i < std::ssize(skinList); ++i) FillCell(i);
    UpdateCurrentSkin(currentId);
    // A worn skin that is not listed opens page 0. Otherwise its index gives the page: with 6 to a
    // page, index 13 would lie on page 2.
    const auto worn = std::ranges::find(skinList, currentId, &SkinData::skinId);
    TurnTo(worn == skinList.end() ? 0 : static_cast<int>(worn - skinList.begin()) / kPerPage);
}

void PopupPanel_Skin::TakeSkinList() {
    // The list can also be shorter than the last one, when an event has ended.
    for (int i = 0; i < std::ssize(skinList); ++i) Cell(i).SetActive(false);
    skinList = SkinController::Instance().GetSkinPanelList();
    Log::Debug("Skins listed: {}", skinList.size());
    // Rounds up: with 6 to a page, 13 skins would give 18 / 6 = 3 pages and 12 skins 17 / 6 = 2.
    // An empty list gives 0, and then TurnTo accepts no page.
    totalPageNum = (static_cast<int>(skinList.size()) + kPerPage - 1) / kPerPage;
}

void PopupPanel_Skin::FillCell(int index) {
    const int id = skinList[index].skinId;
    Node& cell = Cell(index);
    cell.SetParent(Page(index / kPerPage));
    cell.SetActive(true);
    auto& image = cell.At<Image>("Image");
    image.SetSprite(SkinController::Instance().getSkinFromId(id));
    image.SetColor(Contains(myskins, id) ? Color::White() : Color::Black());
    // The cell comes from the pool and may have shown another skin before, so its handler is set
    // with the present id.
    cell.Get<Button>().SetOnTap("ChangeSkin", *this, [this, id] { ChangeSkin(id); });
}

void PopupPanel_Skin::ChangeSkin(int id) {
    if (id == currentId || !Contains(myskins, id)) return;
    currentId = id;
    UpdateCurrentSkin(id);
    // The server gets ids one higher than those used here.
    NetRequest::UpdateUserSkin(id + 1);
}

void PopupPanel_Skin::UpdateCurrentSkin(int skinId) {
    for (int i = 0; i < std::ssize(skinList); ++i)
        Cell(i).At("SelectTag").SetActive(skinList[i].skinId == skinId);
}

void PopupPanel_Skin::ClickOk() {
    UserDataController::Instance().SetUserSkin(currentId);
    CloseWithAnimation();
}

void PopupPanel_Skin::CloseSkins() {
    currentId = userinfo.skinId;
    UpdateCurrentSkin(currentId);
    CloseWithAnimation();
}

void PopupPanel_Skin::TurnTo(int page) {
    if (page < 0 || page >= totalPageNum) return;
    // curPageNum is -1 until the first page has been shown.
    if (curPageNum >= 0) Page(curPageNum).SetActive(false);
    curPageNum = page;
    Page(curPageNum).SetActive(true);
    UpdatePageNumUI();
}

Node& PopupPanel_Skin::Page(int page) const {
    return Part("Content" + std::to_string(page));
}

void PopupPanel_Skin::UpdatePageNumUI() {
    jumpToLeftBtn->SetActive(curPageNum != 0);
    jumpToRightBtn->SetActive(curPageNum + 1 != totalPageNum);
    pageNumText->SetText(fmt::format("{}/{}", curPageNum + 1, totalPageNum));
}

}  // namespace tuppo
