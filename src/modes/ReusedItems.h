#pragma once

#include "engine/template/Templates.h"

namespace tuppo {

/// Makes the first `count` children of `parent` the visible ones, copying `original` where there are too
/// few. Those left over from a longer list are hidden.
inline void ShowReusedItems(Node& parent, const Node& original, int count) {
    while (parent.ChildCount() < count) Templates::Clone(original, parent);
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i < count);
}

}  // namespace tuppo
