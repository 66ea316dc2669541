#pragma once

#include <functional>
#include <string>

#include "activities/ActivityRecords.h"
#include "activities/DisplaySource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tuppo {

class Image;
class Text;

/// The frame of both promotion views: its pictures, title, countdown and close button. It hides itself when
/// it is closed, and destroys itself when its countdown runs out while it is shown.
class ActivityView : public Component {
public:
    using OnSuccess = std::function<void()>;
    using OnError = std::function<void(const std::string&)>;

    /// Fills the view and queues its pictures with the ImageLoader. `data` must outlive the view. Without
    /// data or offers neither callback runs; `onError` may be empty.
    virtual void BindData(Data* data, const OnSuccess& onSuccess, const OnError& onError) = 0;
    /// Whether nothing is left that is worth showing.
    virtual bool IsUsedUp() const { return false; }

    /// Scales the view in. Its node has to be active.
    void ShowImage(DisplaySource showFrom);
    void HideImage();
    void DestoryImage();

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    /// `macroPrefix` picks this view's slots: "ac1" for "{{ac1_close_btn}}". Throws on faulty data.
    void BindFrame(const Data& data, std::string_view macroPrefix);
    /// Runs a part of the binding, and reports an exception that leaves it to `onError`.
    static void Attempt(const std::function<void()>& binding, const OnError& onError);

    std::string ActivityID;

private:
    void OnEnable() override;
    void Update(float deltaTime) override;
    Task CountDown();
    void Close();
    void ResetShowState();

    Image* closeImg = nullptr;
    Image* topImg = nullptr;
    Text* titleText = nullptr;
    Image* bgImg = nullptr;
    Text* countdownText = nullptr;
    std::int64_t remainderMilliseconds = -1;
    bool countTimeEnable = false;
    float duration = 0;
    Ease scaleCurve = Ease::Linear;
    Tween scaling;
};

}  // namespace tuppo
