/*
 * Looks the word up once, when the component starts; a later LoadLanguage does not change the
 * text.
 */
#include "activities/LoadWord.h"

#include "activities/LanguageMar.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace tuppo {

REGISTER_COMPONENT(LoadWord)

void LoadWord::OnStart() {
    GetNode().Get<Text>().SetText(LanguageMar::Word(GetNode().Name()));
}

}  // namespace tuppo
