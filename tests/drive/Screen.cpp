/*
 * Runs the engine frame by frame without a visible window and offers touches, searches and
 * pictures of the scene. Every touch goes through Input and is followed by a frame, so the game
 * handles it before the call returns. The searches and Tree read the visible nodes in drawing
 * order, and CanPress asks the same hit test that a touch uses. Drawing happens only on request,
 * on a device that does nothing for counting or on an offscreen window for a shot.
 */
#include "drive/Screen.h"

#include <fstream>
#include <ranges>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"

namespace tuppo {
namespace {

constexpr int kDragFrames = 8;

bool IsCalled(const Node& node, std::string_view name) {
    // The cheap comparison of the last name comes first and spares most nodes the building of a
    // path. The added slashes allow whole names only: "Panel/Ok" fits "Game/Panel/Ok" but not
    // "Game/BigPanel/Ok".
    return name.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + std::string(name));
}

Json Describe(const PlacedNode& placed) {
    const Node& node = *placed.node;
    const Rect bounds = placed.transform.Bounds(placed.rect);
    const auto rounded = [](float pixels) { return std::round(pixels * 10.0) / 10; };
    // Canvas heights grow upwards and window pixels downwards, so the top left corner has the
    // largest y.
    const Vec2 corner = Canvas::ToWindow({bounds.min.x, bounds.max.y});
    const Vec2 size = bounds.Size() * Canvas::PixelsPerUnit();

    Json entry = {{"path", node.Path()},
                  {"rect", {rounded(corner.x), rounded(corner.y), rounded(size.x), rounded(size.y)}}};
    if (const auto* text = node.TryGet<Text>()) {
        entry["text"] = text->GetText();
        entry["missing"] = text->Arrange().missing;
    }
    if (const auto* image = node.TryGet<Image>(); image && image->GetSprite())
        entry["sprite"] = image->GetSprite().Name();
    if (const auto* button = node.TryGet<Button>(); button && !button->HandlerName().empty())
        entry["onTap"] = button->HandlerName();
    if (node.TryGet<Control>()) entry["hit"] = Screen::CanPress(node);
    return entry;
}

struct Painter {
    // The order matters, as members are built from top to bottom: the device needs the window's
    // OpenGL context and the renderer needs the device.
    Window window{{.size = Canvas::WindowSize(), .offscreen = true}};
    GlDevice device;
    Renderer renderer{device};
};

}  // namespace

Screen::Screen(Pixels size) {
    Canvas::Init(size);
}

void Screen::Frame() {
    Http::WaitForNewRequests(requestPatience, heldBack);
    Engine::BeginFrame();
    Engine::FinishFrame();
}

void Screen::Wait(double seconds) {
    // The tolerance keeps a rounding error in the summed frame times from adding one frame too
    // many. Zero seconds run none.
    for (const double end = Clock::FrameTime() + seconds; Clock::FrameTime() + Clock::kTolerance < end;)
        Frame();
}

void Screen::Tap(Vec2 pixel) {
    Input::Press(Canvas::FromWindow(pixel));
    Frame();
    Input::Release(Canvas::FromWindow(pixel));
    Frame();
}

void Screen::Drag(Vec2 from, Vec2 to) {
    Input::Press(Canvas::FromWindow(from));
    Frame();
    for (int step = 1; step <= kDragFrames; ++step) {
        // The cast avoids a division of integers, which would give 0 for all steps but the last.
        // Step 8 of 8 lands exactly on `to`.
        Input::Move(Canvas::FromWindow(glm::mix(from, to, static_cast<float>(step) / kDragFrames)));
        Frame();
    }
    Input::Release(Canvas::FromWindow(to));
    Frame();
}

void Screen::Type(const std::string& text) {
    InputField* field = InputField::Focused();
    if (!field) throw std::runtime_error("no input has the focus");
    field->SetText(text);
    field->EndEdit();
    Frame();
}

Vec2 Screen::CenterOf(const Node& node) {
    return Canvas::ToWindow(node.WorldRect().Center());
}

bool Screen::CanPress(const Node& node) {
    const Control* control = Input::ControlAt(node.WorldRect().Center());
    // Another control lying over the centre is found in its place, so a covered node counts as not
    // pressable.
    return control && &control->GetNode() == &node && control->IsActive();
}

Node* Screen::Topmost(const std::function<bool(const Node&)>& matches) {
    const std::vector<PlacedNode> nodes = SceneWalk::VisibleNodes();
    // What is drawn last lies on top, hence the search from the end.
    for (const PlacedNode& placed : nodes | std::views::reverse) {
        if (matches(*placed.node)) return placed.node;
    }
    return nullptr;
}

Node* Screen::FindVisible(std::string_view name) {
    return Topmost([name](const Node& node) { return IsCalled(node, name); });
}

Node* Screen::FindPressable(std::string_view name) {
    return Topmost([name](const Node& node) {
        const auto* button = node.TryGet<Button>();
        // Being pressable is part of the match, so a covered button is passed over and the search
        // goes on to another of the same name.
        return (IsCalled(node, name) || (button && button->HandlerName() == name)) && CanPress(node);
    });
}

Json Screen::Tree() {
    Json nodes = Json::array();
    for (const PlacedNode& placed : SceneWalk::VisibleNodes()) nodes.push_back(Describe(placed));
    return nodes;
}

int Screen::CountDrawCalls() {
    NullDevice device;
    Renderer renderer(device);
    renderer.Draw();
    return renderer.DrawCalls();
}

void Screen::Shot(const std::filesystem::path& file) {
    // Made for the first shot, since most runs never need OpenGL, and never closed: a graphics driver that
    // is unloaded leaves memory behind, which the leak checker would blame on the game.
    static Painter& painter = *new Painter;
    painter.renderer.Draw();
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a failure to write the last buffered bytes would go unnoticed. A file
    // that could not be opened fails here too.
    if (!(stream << GlDevice::ReadPixels().EncodePng()).flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tuppo
