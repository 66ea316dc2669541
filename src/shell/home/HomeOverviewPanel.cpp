/*
 * Fetches the day's counts and runs them as an endless line of text. A reply goes from
 * `ShowContent` to `ShowMarquee`, which writes the text, puts it back at its start and resets
 * `width`. `Update` then takes one step a frame: it doubles the text until it fills the strip,
 * next measures the repeat distance, and only after that moves the text.
 */
#include "shell/home/HomeOverviewPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "services/net/NetRequest.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

/// Beyond the canvas's width, so that rounding leaves no gap at the sides.
constexpr float kOverhang = 4;
constexpr float kCopies = 3;
constexpr float kShortestMeasuredText = 100;

struct TodayCounts {
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> success;
    RECORD_FIELDS(total, success)
};

std::string CountText(std::string_view term, std::int64_t count) {
    return Replace(GameHelper::GetTranslation(term), "{[count]}", std::to_string(count));
}

}  // namespace

REGISTER_COMPONENT(HomeOverviewPanel)

void HomeOverviewPanel::OnCreate() {
    selfRt = &GetNode();
    ShowContent();
    StretchToCanvas();
    textRt = &selfRt->At("Overview");
}

void HomeOverviewPanel::StretchToCanvas() {
    const float oldWidth = selfRt->Size().x;
    // The strip keeps its share of the reference width: 540 of 1080 becomes 600 on a canvas 1200
    // wide, plus the overhang.
    const float ratio = oldWidth / Canvas::kReferenceResolution.x;
    Log::Debug("Overview ratio:{} width:{} reference:{}", ratio, oldWidth, Canvas::kReferenceResolution.x);
    selfRt->SetWidth(Canvas::Size().x * ratio + kOverhang);
}

void HomeOverviewPanel::ShowContent() {
    NetRequest::GetTodayRecord(Bind([this](const std::string& payload) {
        const auto counts = ReadJson<std::optional<TodayCounts>>(payload);
        if (!counts || !counts->total || !counts->success) return;
        ShowMarquee(CountText("Home/playTimes", *counts->total) + ", " +
                    CountText("Home/passTimes", *counts->success) + "   ");
    }));
}

void HomeOverviewPanel::ShowMarquee(const std::string& content) {
    Part("Welcome").SetActive(false);
    textRt->Get<Text>().SetText(content + content + content);
    textRt->RebuildLayout();
    // The first call notes where the layout put the text. Later calls go back there, as scrolling
    // has moved it since.
    if (posisionX) {
        textRt->SetLocalPosition({*posisionX, posisionY});
    } else {
        posisionX = textRt->LocalPosition().x;
        posisionY = textRt->LocalPosition().y;
    }
    initX = curX = *posisionX;
    // Other counts give another length, and with the old one the text would jump at each wrap.
    width = 0;
    SetUpdating(true);
}

void HomeOverviewPanel::Update(float deltaTime) {
    const float textWidth = textRt->Size().x;
    if (textWidth < selfRt->Size().x) {
        auto& text = textRt->Get<Text>();
        text.SetText(text.GetText() + text.GetText());
    } else if (width == 0) {
        // Doubling keeps the number of copies a multiple of three, so a third of the width is a
        // whole number of them: 6 copies repeat after 2.
        if (textWidth > kShortestMeasuredText) width = textWidth / kCopies;
    } else {
        curX -= speed * deltaTime;
        if (curX < initX - width) curX = initX;
        textRt->SetLocalPosition({curX, 0});
    }
}

}  // namespace tuppo
