// The game in every language it offers, read from the shipped string table
// with the fonts the game draws them with: every language has every text,
// keeps the placeholders the code fills in, and its font has a glyph for every
// character (the renderer never falls back to another font, so a missing glyph
// is an empty box on screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextRenderer.h"
#include "engine/core/Context.h"
#include "engine/localization/LocalizationService.h"
#include "engine/localization/StringTable.h"

namespace {

const std::string kContent = PLENKOR_DEFAULT_CONTENT_DIR;

class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        context_.localization.SetContentFolder(kContent);
        ASSERT_TRUE(context_.localization.InitializeNow());
        ASSERT_NE(Table(), nullptr);
    }

    const engine::StringTable* Table() const { return context_.localization.Table().get(); }
    const std::vector<engine::Locale>& Locales() const {
        return context_.localization.AvailableLocales();
    }
    size_t Column(const std::string& code) const {
        const auto& codes = Table()->LocaleCodes();
        return static_cast<size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }
    // The cell itself: an empty one would quietly show the first language.
    static std::string Cell(const engine::StringTable::Entry& entry, size_t column) {
        return column < entry.values.size() ? entry.values[column] : std::string();
    }

    engine::Context context_;
};

TEST_F(Languages, TheSixLanguagesAndAChineseOneAreOfferedEachNamedInItself) {
    std::set<std::string> codes;
    for (const engine::Locale& locale : Locales()) {
        codes.insert(locale.code);
        EXPECT_NE(locale.name, locale.code) << "locales.json does not name " << locale.code;
    }
    for (const char* wanted : {"en", "fr", "de", "es", "it", "pt-BR", "zh-Hans"}) {
        EXPECT_TRUE(codes.contains(wanted)) << wanted;
    }
}

TEST_F(Languages, EveryLanguageHasEveryTextWithThePlaceholdersTheCodeFills) {
    // The "{0}", "{1}" ... a text holds.
    const auto placeholders = [](const std::string& text) {
        std::multiset<std::string> found;
        for (size_t open = text.find('{'); open != std::string::npos;
             open = text.find('{', open + 1)) {
            const size_t close = text.find_first_not_of("0123456789", open + 1);
            if (close != std::string::npos && close > open + 1 && text[close] == '}') {
                found.insert(text.substr(open, close - open + 1));
            }
        }
        return found;
    };
    for (const engine::StringTable::Entry& entry : Table()->Entries()) {
        const auto wanted = placeholders(Cell(entry, 0));
        for (const engine::Locale& locale : Locales()) {
            const std::string text = Cell(entry, Column(locale.code));
            EXPECT_FALSE(text.empty()) << entry.key << " has no " << locale.code << " text";
            EXPECT_EQ(placeholders(text), wanted) << entry.key << " in " << locale.code;
        }
    }
}

TEST_F(Languages, EveryCharacterOfEveryTextIsInItsLanguagesFont) {
    engine::sdl::SdlRuntime sdl(engine::sdl::SdlRuntime::Video::None);
    engine::sdl::OffscreenTarget target(16, 16);
    engine::sdl::TextRenderer texts(target.Renderer());
    const auto styleFor = [&](const std::string& code) {
        engine::sdl::TextStyle style;
        style.fontPath =
            engine::sdl::FontLocator::Find(context_.localization.FontFor(code).file, kContent);
        return style;
    };
    // The check has teeth: the Latin font cannot draw Chinese.
    ASSERT_FALSE(texts.MissingGlyphs("\xE4\xB8\xAD", styleFor("en")).empty());

    for (const engine::Locale& locale : Locales()) {
        const engine::sdl::TextStyle style = styleFor(locale.code);
        ASSERT_FALSE(style.fontPath.empty())
            << "the font of " << locale.code
            << " is not installed: " << context_.localization.FontFor(locale.code).file;
        // The language selection writes each name in its own language's font.
        EXPECT_EQ(texts.MissingGlyphs(locale.name, style), U"") << locale.name;
        for (const engine::StringTable::Entry& entry : Table()->Entries()) {
            const std::string text = Cell(entry, Column(locale.code));
            EXPECT_EQ(texts.MissingGlyphs(text, style), U"")
                << entry.key << " in " << locale.code << ": " << text;
        }
    }
}

}  // namespace
