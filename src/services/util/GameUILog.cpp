/*
 * Shows the program's log on screen. The hook set in OnCreate posts each message to the main
 * thread, where DealLog shortens it and passes it to Log or Error; these raise their counter and
 * have AddRow clone a row and refresh the button's label. OnCreate must have found the parts
 * before a row can be made.
 */
#include "services/util/GameUILog.h"

#include <fmt/format.h>

#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"

namespace tuppo {
namespace {

constexpr std::size_t kLongestMessage = 1002;
constexpr float _textItemHeight = 200;
constexpr Color kErrorColor{1, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(GameUILog)

void GameUILog::OnCreate() {
    _instance = this;
    Scenes::KeepAcrossScenes(GetNode());
    list = &Part("list");
    listContent = &Part("listContent");
    textItemPrefab = &Part("textItemPrefab");
    auto& visibleBtn = Part<Button>("visibleBtn");
    visibleBtn.OnTap("ChangeVisible", *this, [this] { ChangeVisible(); });
    // The label is the button's first child, which must therefore carry a Text.
    btnText = &visibleBtn.GetNode().Child(0).Get<Text>();

    // Any thread may log, and making a row may log in turn.
    tuppo::Log::AddHook(*this, [this, life = Lifetime(*this)](const std::string& message, LogType type) {
        // The capture copies the message, because the post runs later, when the string behind the
        // reference may be gone.
        MainThread::Post(life, [=, this] { DealLog(message, "", type); });
    });
}

void GameUILog::DealLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    // The limit applies to the message alone; the heading and the stack trace that an error adds
    // come on top.
    const std::string message = FirstCharacters(condition, kLongestMessage);
    if (type == LogType::Error || type == LogType::Exception) {
        Error(message + "\n    stackTrace:\n    " + Replace(stackTrace, "\n", "    "));
    } else {
        Log(message);
    }
}

void GameUILog::Log(const std::string& log) {
    ++logCount;
    AddRow(log);
}

void GameUILog::Error(const std::string& error) {
    ++errorCount;
    AddRow(error).SetColor(kErrorColor);
}

Text& GameUILog::AddRow(const std::string& text) {
    Node& row = Templates::Clone(*textItemPrefab, *listContent);
    row.SetHeight(_textItemHeight);
    row.Get<Text>().SetText(text);
    // The caller has already raised its counter, so after two logs and one error this reads "--
    // Log:2 -- Error:1".
    btnText->SetText(fmt::format("-- Log:{0} -- Error:{1}", logCount, errorCount));
    return row.Get<Text>();
}

void GameUILog::ChangeVisible() {
    list->SetActive(!list->IsActive());
}

}  // namespace tuppo
