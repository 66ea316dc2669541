/*
 * Passes clipboard and link requests on to SDL only when its video driver is not the offscreen
 * one. The driver's name is null while video is not started, which counts as no window.
 */
#include "engine/window/Desktop.h"

#include <SDL.h>

#include <string_view>

namespace tuppo {
namespace {

bool HasRealWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void Desktop::SetClipboard(const std::string& text) {
    if (HasRealWindow()) SDL_SetClipboardText(text.c_str());
}

bool Desktop::OpenUrl(const std::string& url) {
    return HasRealWindow() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace tuppo
