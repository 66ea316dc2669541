/*
 * Decodes a scene's preload pictures on a worker and publishes how far it has come, then leaves
 * the change of scene to a task at the end of a frame.
 */
#include "engine/scene/SceneLoad.h"

#include "engine/base/MainThread.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"

namespace tuppo {
namespace {

// The name is taken by value, so the coroutine's frame keeps its own copy while it waits.
Task Activate(std::string scene) {
    co_await EndOfFrame();
    Scenes::Load(scene);
}

}  // namespace

SceneLoad::SceneLoad(std::string name) : scene(std::move(name)) {
    std::vector<Sprite> pictures;
    for (const std::string& path : Templates::Preloads("Scenes/" + scene))
        pictures.push_back(Sprite::Load(path));
    worker.Start([this, pictures](Worker::Context&) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Set before each decode: 3 pictures give 0.225, 0.45 and 0.675, and kLoaded follows
            // only after the last one.
            progress = kLoaded * static_cast<float>(i + 1) / static_cast<float>(pictures.size() + 1);
            pictures[i].Preload();
        }
        progress = kLoaded;
        MainThread::Wake();
    });
}

void SceneLoad::AllowActivation() {
    Tasks::Start(Lifetime::Forever(), Activate(scene));
}

}  // namespace tuppo
