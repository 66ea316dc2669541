/*
 * Hands out pictures as shared handles to one Data, whose address is their identity: two sprites
 * are equal only when they point to the same one. Load, Under and, for a few sizes, Sized
 * therefore remember what they made, so that asking again gives an equal sprite. Packaged pixels
 * are read late, under the picture's mutex, while Rasterise makes a stack afresh from its two
 * parts.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace tuppo {

// Under and Sized fill the fields by position, so the order from `name` to `upper` must stay.
struct Sprite::Data {
    std::string name;
    Vec2 size{};
    std::optional<Insets> slice;
    bool isPackaged = false;
    /// Of a picture that is made of two others.
    Sprite lower;
    Sprite upper;
    /// Such pictures of the same two at other sizes. Main thread.
    std::vector<Sprite> sized;

    std::mutex mutex;
    /// A large packaged picture keeps them only from Preload to their use.
    std::shared_ptr<const Bitmap> pixels;

    /// Cards and icons, which are used again and again in stacks and at several sizes.
    bool IsSmall() const { return size.x * size.y <= 100 * 100; }
    // The limit is on the area: 80 by 120 passes, 101 by 100 does not. A stack counts as packaged
    // and has no slice, so a small one can go under a third picture.
    bool CanStack() const { return isPackaged && IsSmall() && !slice; }
};

namespace {

std::shared_ptr<const Bitmap> Premultiplied(Bitmap bitmap) {
    bitmap.Premultiply();
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

std::shared_ptr<const Bitmap> ReadPackaged(const std::string& path) {
    auto bitmap = Bitmap::Decode(Resources::Read(path).value_or(""));
    if (!bitmap) Log::Error("The picture {} cannot be read", path);
    // After a failure one pixel stands in, so that Rasterise never meets null pixels.
    return Premultiplied(bitmap ? std::move(*bitmap) : Bitmap({1, 1}));
}

}  // namespace

bool Sprite::Exists(std::string_view path) {
    const ResourceEntry* entry = Resources::Find(path);
    return entry && entry->size.size() == 2;
}

Sprite Sprite::Load(std::string_view path) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    if (!Exists(path)) {
        Log::Error("Missing picture: {}", path);
        return {};
    }
    const ResourceEntry& entry = *Resources::Find(path);
    auto data = std::make_shared<Data>();
    data->name = path;
    data->size = {entry.size[0], entry.size[1]};
    data->isPackaged = true;
    if (entry.slice.size() == 4)
        data->slice = Insets{entry.slice[0], entry.slice[1], entry.slice[2], entry.slice[3]};
    return loaded[std::string(path)] = Sprite(std::move(data));
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->size = bitmap.size;
    data->pixels = Premultiplied(std::move(bitmap));
    return Sprite(std::move(data));
}

Sprite Sprite::Under(const Sprite& upper) const {
    if (!data || !upper || !data->CanStack() || !upper.data->CanStack() || Size() != upper.Size()) return {};
    // The stack keeps both alive, so that their addresses stay theirs.
    static std::map<std::pair<const Data*, const Data*>, Sprite> stacks;
    Sprite& stack = stacks[{data.get(), upper.data.get()}];
    if (!stack) {
        stack = Sprite(
            std::make_shared<Data>(Name() + "+" + upper.Name(), Size(), std::nullopt, true, *this, upper));
    }
    return stack;
}

Sprite Sprite::Sized(Vec2 size) const {
    if (!data || !data->upper || size == Size()) return *this;
    const auto isOfSize = [size](const Sprite& each) { return each.Size() == size; };
    if (const auto found = std::ranges::find_if(data->sized, isOfSize); found != data->sized.end())
        return *found;
    // Cards change their size only with the layout; those shown at a size before stay theirs.
    constexpr std::size_t kSizesKept = 4;
    // A fifth size pushes out the oldest. Sprites handed out live on, but asking for that size
    // again gives one unequal to them.
    if (data->sized.size() == kSizesKept) data->sized.erase(data->sized.begin());
    data->sized.push_back(Sprite(std::make_shared<Data>(fmt::format("{}@{}x{}", Name(), size.x, size.y), size,
                                                        std::nullopt, true, data->lower, data->upper)));
    return data->sized.back();
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Sprite::Size() const {
    return data ? data->size : Vec2();
}

std::optional<Insets> Sprite::Slice() const {
    return data ? data->slice : std::nullopt;
}

void Sprite::Preload() const {
    if (!data) return;
    const std::scoped_lock lock(data->mutex);
    if (!data->pixels) data->pixels = ReadPackaged(data->name);
}

Bitmap Sprite::Rasterise(Pixels size) const {
    if (data->upper) {
        // The lower part sets the size: asked for 120 by 160, a file of 100 by 140 stays as it is,
        // and the upper one is brought to that.
        Bitmap bitmap = data->lower.Rasterise(size);
        bitmap.Overlay(data->upper.Rasterise(size).Resized(bitmap.size));
        return bitmap;
    }
    std::unique_lock lock(data->mutex);
    if (!data->pixels) data->pixels = ReadPackaged(data->name);
    // Moving empties the field, so a large packaged picture is freed after this use and read again
    // next time. One from a bitmap has no resource to come back from and must stay.
    const auto pixels = data->isPackaged && !data->IsSmall() ? std::move(data->pixels) : data->pixels;
    // The local pointer keeps the pixels alive without the lock. Each side is clamped alone: 400
    // by 100 asked of 300 by 200 gives 300 by 100.
    lock.unlock();
    return pixels->Resized(glm::clamp(size, Pixels(1), pixels->size));
}

}  // namespace tuppo
