/*
 * Sends web addresses to the system browser and turns either kind of failure into a translated
 * toast.
 */
#include "shell/Links.h"

#include "engine/net/Http.h"
#include "platform/Browser.h"
#include "shell/GameHelper.h"

namespace tuppo {

void OpenLink(const std::string& url) {
    // Checked first, so the browser is handed nothing but web addresses.
    if (!Http::IsWebAddress(url)) return GameHelper::ShowToast(GameHelper::GetTranslation("Link/Missing"));
    if (!Browser::Get().Open(url)) GameHelper::ShowToast(GameHelper::GetTranslation("Link/NoBrowser"));
}

}  // namespace tuppo
