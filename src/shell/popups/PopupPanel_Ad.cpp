/*
 * Shows one poster with its link, and closes itself with the animation when the link is followed
 * or the poster dismissed.
 */
#include "shell/popups/PopupPanel_Ad.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Links.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_Ad, turn, CloseAd)

void PopupPanel_Ad::OnCreate() {
    image = &Part<Image>("Poster");
}

void PopupPanel_Ad::setData(const Sprite& picture, const std::string& link) {
    poster = picture;
    turnUrl = link;
    image->SetSprite(poster);
}

// Leaves through CloseAd, so following the link is tracked as "ClickPush" just as a plain close
// is.
void PopupPanel_Ad::turn() {
    OpenLink(turnUrl);
    CloseAd();
}

void PopupPanel_Ad::CloseAd() {
    FireBaseEventHelper::Track("ClickPush");
    CloseWithAnimation();
}

}  // namespace tuppo
