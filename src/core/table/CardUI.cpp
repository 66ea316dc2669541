/*
 * Shows one card at a time on a reusable view. BindData takes a card and subscribes to its
 * changes, and Unbind releases it along with what is tied to `binding`. Between them SetBtnStatus
 * copies the card's state to the view, while Lift holds back taps and shaking until Settle. A
 * click passes the checks in OnClickCard before it reaches `onClick`.
 */
#include "core/table/CardUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "shell/widgets/DebounceButton.h"

namespace tuppo {
namespace {

constexpr const char* kClosedBox = "Textures/Activity/BlindBox/ic_blind";
constexpr float kShakeSeconds = 3600;
constexpr float kShakeStrength = 3;
constexpr float kHalfFlipSeconds = 0.3F;
constexpr float kBlinkSeconds = 0.01F;

}  // namespace

CardUI::CardUI(Node& view, const TableLayout& layout)
    : view(view),
      layout(layout),
      cardBtn(view.Get<DebounceButton>()),
      cardImg(view.At<Image>("Image")),
      cardBlind(view.At<Image>("Blind")),
      cardMask(view.At("mask")),
      cardPoo(view.At("Poo")) {
    cardBtn.OnTap("OnClickCard", *this, [this] { OnClickCard(); });
}

void CardUI::BindData(CardData& card) {
    Unbind();
    // Set before the calls below, because GetCardPosition and SetCardTexture read the card through
    // it.
    cardData = &card;
    view.SetAnchor({0, 1});
    view.SetPivot(Vec2(0.5F));
    view.SetScale(1);
    view.SetFlip(0);
    view.SetSizeDelta(layout.CardSize());
    view.SetPosition(GetCardPosition());
    cardImg.GetNode().SetActive(true);
    if (card.isBlind) cardBlind.SetSprite(kClosedBox);
    SetCardTexture();
    card.onTypeChanged = binding.Bind([this] { SetCardTexture(); });
    card.onSelectableChanged = binding.Bind([this] { SetBtnStatus(); });
    // Unbind left the view lifted, so this comes last to unlock it and show the card's state.
    Settle();
}

void CardUI::Unbind() {
    Lift();
    binding.Renew();
    cardData = nullptr;
}

void CardUI::SetCardTexture() {
    cardImg.SetSprite(fmt::format("Textures/CardIcon/card{}", static_cast<int>(cardData->type)));
}

void CardUI::SetBtnStatus() {
    cardBlind.GetNode().SetActive(cardData->isBlind);
    cardPoo.SetActive(cardData->isPoo);
    // The box and poo overlays follow the card even while it is lifted; the rest waits for Settle.
    if (lifted) return;
    SetBtnActive(cardData->selectable);
    SetCardActive(cardData->selectable);
    SetShaking(cardData->isBlind && cardData->selectable);
}

void CardUI::SetBtnActive(bool active) {
    view.SetTapTarget(active);
}

void CardUI::SetCardActive(bool active) {
    cardMask.SetActive(!active);
}

void CardUI::SetShaking(bool shaking) {
    if (!shaking)
        shake.Kill();
    else if (!shake.IsActive())
        shake = Tween::Shake(view, kShakeSeconds, kShakeStrength).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CardUI::OnClickCard() {
    // A press may have begun before the card was covered or lifted.
    if (onClick && !lifted && cardData && cardData->selectable) onClick(*this);
}

void CardUI::AllowNextTap() {
    cardBtn.Unlock();
}

void CardUI::Lift() {
    lifted = true;
    SetBtnActive(false);
    // The shake is not tied to `binding`, so Unbind depends on this to end it.
    SetShaking(false);
}

void CardUI::Settle() {
    lifted = false;
    AllowNextTap();
    SetBtnStatus();
}

Tween CardUI::MoveTo(Vec2 position, float seconds) {
    movement.Kill();
    destination = position;
    return movement = Tween::Move(view, position, seconds).During(binding);
}

Tween CardUI::MoveAlong(std::vector<Vec2> points, float seconds) {
    movement.Kill();
    // `points` must not be empty, and its end is read before the vector is moved away.
    destination = points.back();
    return movement = Tween::Path(view, std::move(points), seconds).During(binding);
}

Tween CardUI::FlyTo(Node& parent, Vec2 position, float seconds) {
    view.SetParentKeepingPlace(parent);
    return MoveTo(position, seconds);
}

void CardUI::SlideTo(Vec2 position, float seconds) {
    // A moving view is judged by where it is going, so asking again halfway does not restart the
    // full `seconds`.
    if (position != (movement.IsActive() ? destination : view.Position())) MoveTo(position, seconds);
}

void CardUI::OnClickBlindCard(std::function<void()> callback) {
    Lift();
    Tween::Flip(view, 90, kHalfFlipSeconds)
        .During(binding)
        .OnComplete([this, callback = std::move(callback)] {
            // At 90 degrees the view is edge-on, so the swap is not seen. Both halves take 0.6
            // seconds together.
            cardImg.GetNode().SetActive(false);
            cardBlind.SetSprite(fmt::format("{}_{}", kClosedBox, static_cast<int>(cardData->blindType)));
            Tween::Flip(view, 0, kHalfFlipSeconds).During(binding).OnComplete(callback);
        });
}

void CardUI::HideBlindCard(std::function<void()> callback) {
    lifted = false;
    SetBtnActive(true);
    Tween::Scale(view, 0, kBlinkSeconds).During(binding).OnComplete([this, callback = std::move(callback)] {
        // `isBlind` stays as it is here: while it is still true, the next SetBtnStatus brings the
        // box overlay back.
        cardBlind.GetNode().SetActive(false);
        cardImg.GetNode().SetActive(true);
        Tween::Scale(view, 1, kBlinkSeconds).During(binding).OnComplete(callback);
    });
}

}  // namespace tuppo
