#pragma once

#include "engine/base/Log.h"
#include "shell/popups/Popup.h"

namespace tuppo {

/// Gives the running game up once the dialog has had time to close. `caseType` names it for analytics.
void GiveUpAfterClosing(const Component& dialog, const char* caseType);

/// The base of the dialogs that confirm giving up. T names itself for analytics in a public `kCaseType`.
template <class T>
class GiveupDialog : public Popup<T> {
public:
    void Giveup() {
        CloseGiveup();
        GiveUpAfterClosing(*this, T::kCaseType);
    }

    void CloseGiveup() {
        Log::Debug("close Giveup");
        this->CloseWithAnimation();
    }
};

}  // namespace tuppo
