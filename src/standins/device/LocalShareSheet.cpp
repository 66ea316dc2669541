/*
 * Shows one share sheet at a time and reports its outcome once, whether it was copied, cancelled
 * or replaced by another.
 */
#include "standins/device/LocalShareSheet.h"

#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Clipboard.h"

namespace tuppo::standins {

void LocalShareSheet::Open(const ShareContent& content, ShareCallback done) {
    // Must run before report is overwritten, so that the earlier caller hears NotShared and the
    // new one does not.
    if (sheet) Close(ShareResult::NotShared, "");
    report = std::move(done);

    Node& node = Templates::Instantiate("StandIns/ShareSheet", Scenes::Overlay());
    sheet = node;
    node.Part<Text>("subject").SetText(content.subject);
    node.Part<Text>("message").SetText(content.text);
    node.Part<Text>("link").SetText(content.link);
    node.Part("link").SetActive(!content.link.empty());

    const std::string copied = content.link.empty() ? content.text : content.text + " " + content.link;
    node.Part<Button>("shareCopy").OnTap("CopyShare", node, [this, copied] {
        Clipboard::Get().SetText(copied);
        Close(ShareResult::Shared, "Clipboard");
    });
    node.Part<Button>("shareCancel").OnTap("CancelShare", node, [this] {
        Close(ShareResult::NotShared, "");
    });
}

void LocalShareSheet::Close(ShareResult result, const std::string& target) {
    sheet->Destroy();
    // Emptying report before the call means that a callback which opens another sheet does not get
    // its new report cleared afterwards.
    if (const ShareCallback done = std::exchange(report, {})) done(result, target);
}

}  // namespace tuppo::standins
