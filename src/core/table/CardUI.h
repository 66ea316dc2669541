#pragma once

#include <functional>

#include "core/table/TableLayout.h"
#include "engine/tween/Tween.h"

namespace tuppo {

class DebounceButton;
class Image;

/// The view of one card: its face, its overlays, its click and its one movement. Views are pooled, so
/// each shows many cards in its life.
class CardUI : public Owner {
public:
    /// `view` is made from the card template. Both arguments must outlive their use here.
    CardUI(Node& view, const TableLayout& layout);

    /// Shows a card at its place inside the view's parent, as a new view would.
    void BindData(CardData& card);
    /// Lets go of the card and ends whatever the view was doing for it.
    void Unbind();

    Node& GetNode() const { return view; }
    Vec2 GetCardPosition() const { return layout.CardPosition(*cardData); }

    void SetCardTexture();
    /// Brings tap target, mask, overlays and shake in line with the card.
    void SetBtnStatus();
    void SetBtnActive(bool active);
    /// An active card has no mask.
    void SetCardActive(bool active);
    void OnClickCard();
    /// Ends the button's lock, so that a tap which was ignored or undone does not cost the next one.
    void AllowNextTap();

    /// From Lift until Settle the view takes no taps, does not shake and keeps its mask as it is set,
    /// whatever happens to the cards around it.
    void Lift();
    void Settle();
    bool IsLifted() const { return lifted; }

    /// Each movement ends the one before it, whose callback is then dropped.
    Tween MoveTo(Vec2 position, float seconds);
    Tween MoveAlong(std::vector<Vec2> points, float seconds);
    /// Changes parent without a jump, and moves on from there.
    Tween FlyTo(Node& parent, Vec2 position, float seconds);
    /// MoveTo, unless the view is there or on its way there, in which case it keeps its pace.
    void SlideTo(Vec2 position, float seconds);

    /// Turns a blind box over to show its kind.
    void OnClickBlindCard(std::function<void()> callback);
    /// Makes the opened box an ordinary card.
    void HideBlindCard(std::function<void()> callback = {});

    /// Null while the view is in the pool.
    CardData* cardData = nullptr;
    std::function<void(CardUI&)> onClick;

private:
    void SetShaking(bool shaking);

    Node& view;
    const TableLayout& layout;
    DebounceButton& cardBtn;
    Image& cardImg;
    Image& cardBlind;
    Node& cardMask;
    Node& cardPoo;

    /// Lasts as long as the view shows one card.
    Scope binding;
    Tween shake;
    Tween movement;
    Vec2 destination{};
    bool lifted = false;
};

}  // namespace tuppo
