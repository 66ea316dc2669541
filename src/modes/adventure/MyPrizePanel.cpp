/*
 * Fills the player's prize popup from the server's list, going from request to reply to prize
 * slots. OnCreate looks up the parts that the later steps use, RefreshMyPrize hides both layouts
 * and sends the request, and either outcome ends in ShowPrizes, which turns exactly one layout
 * back on.
 */
#include "modes/adventure/MyPrizePanel.h"

#include <fmt/format.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/adventure/AdventurePrize.h"
#include "platform/Settings.h"
#include "services/net/NetRequest.h"
#include "services/net/ReplyRecords.h"
#include "shell/GameHelper.h"
#include "shell/Links.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

// `number` counts from 1 and picks the image and type parts by name: the first slot has
// "_prize1Image" and "_prize1Type".
void FillSlot(Node& slot, int number, const AdventurePrize& prize) {
    auto& image = slot.Part<Image>(fmt::format("_prize{}Image", number));
    image.SetSprite(fmt::format("Textures/Prize/ic-prize{}", prize.code));
    image.SetNativeSize();
    slot.Part<Text>(fmt::format("_prize{}Type", number)).SetTerm(prize.typeTerm);
    slot.Part<Text>("prizeName").SetTerm(prize.nameTerm);
}

}  // namespace

REGISTER_COMPONENT(MyPrizePanel, StartDiscord, Close)

void MyPrizePanel::OnCreate() {
    _emptyLayout = &Part("_emptyLayout");
    _prizeLayout = &Part("_prizeLayout");
    _id = &Part<Text>("_id");
}

void MyPrizePanel::RefreshMyPrize() {
    _id->SetText("ID:" + UserDataController::Instance().GetUserInfo().id);
    _emptyLayout->SetActive(false);
    _prizeLayout->SetActive(false);
    opening.Renew();
    const auto done = [this](const std::string& payload) {
        ShowPrizes(ReadJson<MyPrizeResponse>(payload).rewardList);
    };
    // Without the empty list both layouts would stay hidden behind the error message.
    const auto failed = [this](const std::string&) {
        ShowPrizes({});
        GameHelper::NetworkError();
    };
    NetRequest::GetMyPrizeList({NetRequest::unionId()}, opening.Bind(done), opening.Bind(failed));
}

void MyPrizePanel::ShowPrizes(const std::vector<MyPrizeData>& prizes) {
    bool showsAny = false;
    for (int i = 0; i < _prizeLayout->ChildCount(); ++i) {
        Node& slot = _prizeLayout->Child(i);
        // A slot without a list entry, or whose code finds no prize, is hidden and later prizes do
        // not move up. If only the second of three codes is unknown, slots 0 and 2 show.
        const auto* prize = i < std::ssize(prizes) ? AdventurePrize::Find(prizes[i].rewardCode) : nullptr;
        slot.SetActive(prize != nullptr);
        if (!prize) continue;
        FillSlot(slot, i + 1, *prize);
        showsAny = true;
    }
    _prizeLayout->SetActive(showsAny);
    _emptyLayout->SetActive(!showsAny);
}

void MyPrizePanel::StartDiscord() {
    OpenLink(Settings::Current().chatUrl);
}

}  // namespace tuppo
