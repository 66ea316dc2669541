#include "stress/Monkey.h"

#include "core/GameController.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "standins/device/LocalPushMessaging.h"
#include "stress/Friend.h"
#include "stress/Mutation.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

constexpr std::string_view kCard = "OnClickCard";
constexpr double kWalkSeconds = 300;
/// After this long the walk tries every control, and not only those that look like a way out.
constexpr double kDirectWalkSeconds = 20;
constexpr double kMatchSeconds = 180;
constexpr std::int64_t kHourMillis = 3'600'000;

std::string NameOf(const Control& control) {
    const auto* button = dynamic_cast<const Button*>(&control);
    return button && !button->HandlerName().empty() ? button->HandlerName() : control.GetNode().Name();
}

bool LeadsOut(std::string_view name) {
    return std::ranges::any_of(
        std::array{"Close", "Cancel", "Refuse", "Giveup", "Exit", "Return", "Consent", "OnClickSetting"},
        [name](const char* word) { return name.find(word) != name.npos; });
}

bool IsInMatch() {
    return GameTable::Live() && GameController::Instance().gameMode == Mode::PVP;
}

}  // namespace

void Monkey::Act() {
    if (chance.Percent(2)) renderer.Draw();
    if (chance.Percent(97) && PlayWell()) return;
    plan.clear();
    if (InputField::Focused() && chance.Percent(80)) return Type();

    const int roll = chance.Next(100);
    if (roll < 62) return PressSomething();
    if (roll < 68) return screen.Tap(Anywhere());
    if (roll < 73) {
        const Vec2 from = Anywhere();
        return screen.Drag(from, Anywhere());
    }
    roll < 74 ? Push() : Wait();
}

bool Monkey::WalkHome() {
    plan.clear();
    for (const double start = Clock::FrameTime(); Clock::FrameTime() < start + kWalkSeconds;
         screen.Wait(0.4)) {
        if (Pick([](const std::string& name) { return name == "ShowChallenge"; })) return true;
        // A dialog that asks for a name lets nobody out without one, so a player on the way home types one.
        if (InputField::Focused()) screen.Type("Walker");
        const double detour = Clock::FrameTime() < start + kDirectWalkSeconds ? 0 : 0.2;
        const Control* control = Pick([detour](const std::string& name) {
            return name == "Giveup" ? 5 : LeadsOut(name) ? 1 : detour;
        });
        if (control) Press(*control);
    }
    return false;
}

Control* Monkey::Pick(const Weight& weight) {
    // By name first, or a hundred cards would crowd out every button.
    std::map<std::string, std::vector<Control*>> named;
    for (const PlacedNode& placed : SceneWalk::VisibleNodes()) {
        Control* control = placed.node->TryGet<Control>();
        if (control && control->IsActive()) named[NameOf(*control)].push_back(control);
        if (const std::string& name = placed.node->Name();
            name.ends_with("(Clone)") || name.ends_with("Panel"))
            seen.insert(name);
    }
    std::multimap<double, std::vector<Control*>*> byLot;
    for (auto& [name, controls] : named) {
        if (const double share = weight(name); share > 0)
            byLot.emplace(-std::log(chance.Range(1e-6F, 1)) / share, &controls);
    }
    for (const auto& [lot, controls] : byLot) {
        std::ranges::shuffle(*controls, chance.Generator());
        for (Control* control : *controls) {
            const Node& node = control->GetNode();
            // A hit test for each covered card would take most of the run's time.
            if (NameOf(*control) == kCard && !node.IsTapTarget()) continue;
            if (Screen::CanPress(node)) return control;
        }
    }
    return nullptr;
}

void Monkey::Press(const Control& control) {
    ++pressed[NameOf(control)];
    screen.Tap(Screen::CenterOf(control.GetNode()));
}

void Monkey::PressSomething() {
    const Control* control = Pick([this](const std::string& name) { return Appeal(name); });
    control ? Press(*control) : screen.Wait(0.3);
}

double Monkey::Appeal(const std::string& name) {
    if (name == kCard) return 6;
    const auto found = pressed.find(name);
    const double novelty = 1 / std::sqrt(1.0 + (found == pressed.end() ? 0 : found->second));
    if (LeadsOut(name)) return std::max(0.2, novelty / 2);
    // With favourites of its own, one monkey wins match after match and another never leaves the adventure.
    const auto [taste, isNew] = tastes.try_emplace(name);
    if (isNew) taste->second = chance.Percent(25) ? 3 : name.starts_with("Start") ? 0.4 : 0;
    return novelty + taste->second;
}

bool Monkey::PlayWell() {
    const GameTable* table = GameTable::Live();
    if (!table || table->GetState() != GameTable::State::Playing || table->IsRevealing()) return false;
    if (std::exchange(levelId, table->Game()->uuid) != levelId) {
        plan.clear();
        carefulCards = chance.Percent(50) ? 1000 : chance.Next(-20, 40);
    }
    if (carefulCards <= 0) return false;
    if (plan.empty()) {
        if (!Pick([](const std::string& name) { return name == kCard; })) return false;
        PlanCards();
        return true;
    }
    const int id = plan.back();
    plan.pop_back();
    for (const CardUI* card : table->BoardCards()) {
        if (card->cardData->id != id || !Screen::CanPress(card->GetNode())) continue;
        --carefulCards;
        const bool cooks = IsRecipeCard(card->cardData->type);
        if (card->cardData->isBlind) plan.clear();
        Press(card->GetNode().Get<Control>());
        if (cooks) screen.Wait(TablePlayer::kCookingSeconds);
        return true;
    }
    carefulCards -= 100;
    return false;
}

void Monkey::PlanCards() {
    screen.Wait(TablePlayer::kCookingSeconds);
    if (!GameTable::Live() || GameTable::Live()->GetState() != GameTable::State::Playing) return;
    for (const CardData* card : PlanWin(TablePlayer::Position())) plan.insert(plan.begin(), card->id);
    if (plan.empty()) carefulCards = 0;
}

void Monkey::Type() {
    InputField& field = *InputField::Focused();
    if (chance.Percent(20)) return field.Insert(HostileText(chance));
    if (chance.Percent(10)) return field.SetComposition(HostileText(chance));
    if (chance.Percent(20))
        return field.PressKey(InputField::Key(chance.Next(int(InputField::Key::Enter) + 1)));
    screen.Type(chance.Percent(60) ? Friend::kId : HostileText(chance));
}

void Monkey::Push() {
    PushData message{{"isActiveAutoShow", chance.Percent(80) ? "true" : HostileText(chance)}};
    if (chance.Percent(50)) message["activeIds"] = chance.Percent(50) ? "1;2;;3" : HostileText(chance);
    session.Push().Deliver(message);
    screen.Frame();
}

void Monkey::Wait() {
    // A phone that was put aside wakes up hours later, sometimes on another day.
    if (chance.Next(300) == 0) Clock::SetVirtualNow(Clock::NowMillis() + chance.Next(1, 30) * kHourMillis);
    // A robot match is decided only by its clock.
    if (IsInMatch() && chance.Percent(3)) return screen.Wait(kMatchSeconds);
    const float longest = chance.Percent(85) ? 0.7F : chance.Percent(97) ? 4 : 60;
    screen.Wait(chance.Range(0, longest));
}

Vec2 Monkey::Anywhere() {
    const Vec2 size(Canvas::WindowSize());
    return {chance.Range(-5, size.x + 5), chance.Range(-5, size.y + 5)};
}

}  // namespace tuppo
