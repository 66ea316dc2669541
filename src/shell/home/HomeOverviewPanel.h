#pragma once

#include <optional>
#include <string>

#include "engine/scene/ComponentSingleton.h"

namespace tuppo {

/// The strip along the top of the home panel, which scrolls the day's counts of all players.
class HomeOverviewPanel : public ComponentSingleton<HomeOverviewPanel> {
public:
    /// Reloads the counts. The strip stays as it is when none come.
    void ShowContent();

private:
    void OnCreate() override;
    void StretchToCanvas();
    void ShowMarquee(const std::string& content);
    void Update(float deltaTime) override;

    /// In canvas units a second.
    float speed = 80;
    float initX = 0;
    float curX = 0;
    /// The distance after which the text repeats; 0 until it is measured.
    float width = 0;
    /// Where the text began.
    std::optional<float> posisionX;
    float posisionY = 0;
    Node* selfRt = nullptr;
    Node* textRt = nullptr;
};

}  // namespace tuppo
