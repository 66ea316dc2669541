#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/base/MainThread.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace tuppo {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9F;
constexpr Pixels kSmallestSize{180, 320};
constexpr const char* kNoDisplay = "there is no display to open a window on";

/// Throws `what`, with SDL's own reason after it.
template <typename Error = std::runtime_error>
[[noreturn]] void Fail(const std::string& what) {
    throw Error(what + " (" + SDL_GetError() + ")");
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Else SDL cuts what an input method composes to 31 bytes, in the middle of a long name.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail<Window::NoDisplay>(kNoDisplay);
    // Without a display SDL quietly falls back to a driver that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty SDL_VIDEODRIVER asks for no driver, and SDL treats it so.
    if ((driver == "offscreen" || driver == "dummy") && (!asked || !*asked)) {
        throw Window::NoDisplay(kNoDisplay);
    }
}

Pixels SizeForDisplay() {
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Canvas::kReferenceResolution;
    // In steps that keep the shape exactly 9 to 16.
    return Pixels(9, 16) * static_cast<int>(std::min(room.x, room.y) * Canvas::kReferenceResolution.x / 9);
}

void PushWakeEvent() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void HandleKey(InputField& field, const SDL_Keysym& key) {
    using enum InputField::Key;
    static const std::map<SDL_Keycode, InputField::Key> keys = {
        {SDLK_LEFT, Left},    {SDLK_RIGHT, Right},         {SDLK_HOME, Home},
        {SDLK_END, End},      {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},
        {SDLK_RETURN, Enter}, {SDLK_KP_ENTER, Enter},      {SDLK_ESCAPE, Enter}};
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        field.Insert(clipboard.get());
    } else if (const auto found = keys.find(key.sym); found != keys.end()) {
        field.PressKey(found->second);
    }
}

}  // namespace

Window::Window(const Options& options)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    StartVideo(options.offscreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Pixels size = options.size ? *options.size : SizeForDisplay();
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) Fail("cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");

    const Pixels smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    SDL_StopTextInput();
    if (!options.offscreen) MainThread::SetWakeHandler(PushWakeEvent);
}

Window::~Window() {
    MainThread::SetWakeHandler(nullptr);
    context.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Pixels Window::PixelSize() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return static_cast<float>(PixelSize().x) / static_cast<float>(width);
}

Vec2 Window::ToCanvas(int x, int y) const {
    return Canvas::FromWindow((Vec2(x, y) + 0.5F) * PixelsPerPoint());
}

void Window::SetIcon(const Sprite& icon) {
    Bitmap bitmap = icon.Rasterise(icon.Size());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                           bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::WaitForEvents(double seconds) {
    SyncTextInput();
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

bool Window::HandleEvents() {
    // SDL hands a long commit of the input method over in pieces of up to 31 bytes, which may part an
    // emoji sequence; the field takes them as one text, so that its limit cuts between whole characters.
    std::string typed;
    const auto type = [&typed] {
        if (InputField* field = InputField::Focused(); field && !typed.empty()) field->Insert(typed);
        typed.clear();
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_TEXTINPUT) {
            typed += event.text.text;
            continue;
        }
        type();
        Handle(event);
    }
    type();
    return !quitRequested;
}

// SDL reports touches as mouse events too, and turns SIGINT and SIGTERM into SDL_QUIT.
void Window::Handle(const SDL_Event& event) {
    InputField* field = InputField::Focused();
    const bool isPrimary = event.button.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_QUIT) {
        quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        Canvas::Resize(PixelSize());
    } else if (event.type == SDL_MOUSEBUTTONDOWN && isPrimary) {
        Input::Press(ToCanvas(event.button.x, event.button.y));
        SyncTextInput();
    } else if (event.type == SDL_MOUSEBUTTONUP && isPrimary) {
        Input::Release(ToCanvas(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        Input::Move(ToCanvas(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Wheel(Input::PointerPosition(), event.wheel.preciseY - event.wheel.preciseX);
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        // A composition longer than SDL_TEXTEDITING holds comes whole in memory that is ours to free.
        const std::unique_ptr<char, decltype(&SDL_free)> pending(event.editExt.text, SDL_free);
        if (field) field->SetComposition(pending ? pending.get() : "");
    } else if (field && event.type == SDL_TEXTEDITING) {
        field->SetComposition(event.edit.text);
    } else if (field && event.type == SDL_KEYDOWN) {
        HandleKey(*field, event.key.keysym);
    }
}

void Window::SyncTextInput() {
    const InputField* field = InputField::Focused();
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();

    // The input method shows its candidates beside this rectangle.
    const Rect box = field->GetNode().WorldRect();
    const Pixels corner = Canvas::ToWindow({box.min.x, box.max.y}) / PixelsPerPoint();
    const Pixels size = box.Size() * Canvas::PixelsPerUnit() / PixelsPerPoint();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace tuppo
