#pragma once

namespace tuppo {

/// Hears what the player does with the web-page promotions, by their ids.
class OnUlqActiveViewListener {
public:
    virtual ~OnUlqActiveViewListener() = default;

    virtual void OnActiveBtnClick(int id) = 0;
    virtual void OnActiveShown(int id) = 0;
    virtual void OnActiveClose(int id) = 0;
};

}  // namespace tuppo
