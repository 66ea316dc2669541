/*
 * Loads each listed resource with the loader that fits its folder or extension, and compares the
 * translations of each term. Nothing is listed by hand, so a new asset is covered as soon as
 * Resources::List returns it.
 */
#include <cstdlib>
#include <regex>

#include "engine/audio/Audio.h"
#include "engine/base/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "standins/Scenario.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using AssetsTest = EngineTest;

void CheckPicture(const std::string& path) {
    const auto bitmap = Bitmap::Decode(Resources::Read(path).value());
    ASSERT_TRUE(bitmap);
    // The top byte is alpha: a picture passes if at least one pixel is not fully transparent.
    EXPECT_TRUE(std::ranges::any_of(bitmap->pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; }));
}

/// The templates that others include. They may use handlers of those others, and are checked with them.
std::set<std::string> IncludedTemplates() {
    static const std::regex include(R"re(<include\s[^>]*template="([^"]+)")re");
    std::set<std::string> included = {"Kit/Styles"};
    for (const std::string& path : Resources::List()) {
        if (!Resources::Find(path)->file.starts_with("templates/")) continue;
        const std::string xml = Resources::Read(path).value();
        // Yields capture group 1 of each match, the template's path. The iterators point into the
        // text, so it needs a named variable.
        included.insert(std::sregex_token_iterator(xml.begin(), xml.end(), include, 1), {});
    }
    return included;
}

TEST_F(AssetsTest, EveryAssetLoads) {
    // Must precede Audio::Open, so that SDL picks its dummy driver and needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open());
    const std::set<std::string> included = IncludedTemplates();
    for (const std::string& path : Resources::List()) {
        SCOPED_TRACE(path);
        const std::filesystem::path file = Resources::Find(path)->file;
        const std::string group = *file.begin();
        // The order of the branches matters: a PNG counts as a picture in any folder, while
        // skeletons and scenarios get their own loaders before the general JSON check.
        if (file.extension() == ".png") {
            CheckPicture(path);
        } else if (group == "templates") {
            if (!included.contains(path)) {
                EXPECT_NO_THROW(Templates::Check(path));
            }
        } else if (group == "skeletons") {
            EXPECT_TRUE(SkeletonData::Load(path));
        } else if (group == "sound") {
            EXPECT_TRUE(AudioClip::Load(path).IsPlayable());
        } else if (group == "scenarios") {
            EXPECT_NO_THROW(standins::LoadScenario(file.stem()));
        } else if (file.extension() == ".json") {
            EXPECT_NO_THROW(ParseJson(Resources::Read(path).value()));
        } else {
            EXPECT_NE(Resources::Read(path).value_or(""), "");
        }
    }
}

// "{0} <color=red>{1}</color>" gives "{0}", "<color", "{1}" and "</color". A multiset lets a
// translation reorder them but not drop or repeat one.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\}|</?color)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(AssetsTest, EveryTermHasEveryLanguageWithTheSamePlaceholders) {
    // Bound by value, because operator[] below may add an entry for a missing language. The size
    // is compared before that can happen.
    for (auto [term, texts] : Localization::AllTerms()) {
        EXPECT_EQ(texts.size(), std::size(Localization::kLanguages)) << term;
        for (const Localization::Language& language : Localization::kLanguages) {
            const std::string text = texts[std::string(language.code)];
            EXPECT_NE(text, "") << term << " in " << language.name;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(texts["en"])) << term << " in " << language.name;
        }
    }
}

}  // namespace
}  // namespace tuppo
