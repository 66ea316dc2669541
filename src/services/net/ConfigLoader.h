#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "services/net/NetManager.h"

// What the app configuration and the event configuration have in common.
namespace tuppo {

/// Calls `request`, logs the outcome under `name` and hands a payload to `setup`. `done`, which may be empty,
/// hears whether a reply came, whatever `setup` made of it.
void LoadConfig(const std::string& name, void (*request)(NetCallback, NetCallback), NetCallback setup,
                std::function<void(bool)> done);

/// An empty payload clears `config`; an unreadable one is logged and leaves it as it was.
template <class T>
void ReadConfig(const std::string& payload, std::optional<T>& config) {
    try {
        config = ReadJson<std::optional<T>>(payload);
    } catch (const JsonError& error) {
        Log::Warning("配置数据解析异常 ！！！{}", error.what());
    }
}

}  // namespace tuppo
