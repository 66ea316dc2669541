#pragma once

namespace tuppo {

class Image;
class Sprite;

/// Fits an image to a picture whose shape is not known in advance.
class ImageUtil {
public:
    /// Shows the sprite at the image's height, and as wide as its shape then asks.
    static void SetSprite(Image& image, const Sprite& sprite);
};

}  // namespace tuppo
