/*
 * Sizes an image's node to the shape of its sprite before showing it.
 */
#include "shell/ImageUtil.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace tuppo {

void ImageUtil::SetSprite(Image& image, const Sprite& sprite) {
    Node& node = image.GetNode();
    // A sprite of 200 by 50 on a node 100 high gives a width of 400. An empty sprite skips this,
    // which avoids dividing by its height.
    if (sprite) node.SetWidth(node.Size().y * sprite.Size().x / sprite.Size().y);
    image.SetSprite(sprite);
}

}  // namespace tuppo
