/*
 * Answers the promotion manager's callbacks and gives the promotion its place on the home screen.
 * After loading, the entrance and a container are bound first and the promotion is shown last; the
 * display step then finds that container by its name. Closing and ending both run the action that
 * was waiting.
 */
#include "activities/ZubActivityManager.h"
#include "shell/home/HomePanel.h"

namespace tuppo {
namespace {

constexpr const char* kEntrance = "Top/RightIcon/Active";
constexpr const char* kContainer = "ActivePanel";
constexpr const char* kSingleOfferBackground = "ActivityTemplatePrefab(Clone)/BackgroundImage";
constexpr float kEntranceSide = 120;
constexpr float kSingleOfferScale = 0.62F;

void ContinuePlayersAction() {
    // The callback is emptied before it runs, so a close followed by an end runs it once, and an
    // action may set a new one.
    if (const auto action = std::exchange(HomePanel::activityCloseCallback, {})) action();
}

}  // namespace

void HomePanel::onLoadSuccess() {
    ZubActivityManager& promotions = ZubActivityManager::Instance();
    if (!promotions.IsActivityBound()) return;
    Node& entrance = GetNode().At(kEntrance);
    Node& canvas = *GetNode().Parent();
    // Added beside the panel and not inside it, so hiding the panel doesn't hide the promotion.
    Node& container = canvas.AddChild(kContainer);
    promotions.BindActivityEntrance(*this, entrance);
    entrance.SetActive(true);
    entrance.SetSize(Vec2(kEntranceSide));
    promotions.BindActiveShowPanel(canvas.Name(), container);
    promotions.ShowActivity(DisplaySource::FromProactiveDisplay);
}

void HomePanel::onActivityDisplay() {
    Node& container = GetNode().Parent()->At(kContainer);
    if (Node* background = container.Find(kSingleOfferBackground)) background->SetScale(kSingleOfferScale);
    // The game screen and the mode screens are younger than the container, and would cover it.
    container.SetAsLastSibling();
}

void HomePanel::onActivityClose() {
    ContinuePlayersAction();
}

void HomePanel::onActivityFinish() {
    GetNode().At(kEntrance).SetActive(false);
    ContinuePlayersAction();
}

}  // namespace tuppo
