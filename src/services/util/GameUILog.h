#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace tuppo {

/// A debug console: every log message as a row of a list that a button shows and hides.
class GameUILog : public Component {
public:
    static GameUILog* instance() { return _instance.Get(); }

    void DealLog(const std::string& condition, const std::string& stackTrace, LogType type);
    void Log(const std::string& log);
    void Error(const std::string& error);
    void ChangeVisible();

private:
    void OnCreate() override;
    Text& AddRow(const std::string& text);

    static inline Handle<GameUILog> _instance;
    Node* list = nullptr;
    Node* listContent = nullptr;
    Node* textItemPrefab = nullptr;
    Text* btnText = nullptr;
    int logCount = 0;
    int errorCount = 0;
};

}  // namespace tuppo
