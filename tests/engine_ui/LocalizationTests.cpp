/*
 * Tests localisation from CSV parsing up to labels that change with the language. The first tests
 * parse text directly; the fixture's tests drive the service from a content folder through
 * initialisation, locale choice, and string and font requests. Requests are asynchronous: they
 * wait for initialisation and complete on a later frame, so tests run frames before reading
 * results. InitializeNow skips the waiting where start-up itself is not under test. The final test
 * runs the same service on the default content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/StringTable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The folder comes from a macro that the build must define as a string literal.
const std::string kData = PLENKOR_TEST_DATA_DIR;

struct CsvCase {
    const char* name;
    const char* csv;
    std::vector<std::vector<std::string>> records;
};

class CsvReading : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReading, SplitsRecordsAndFields) {
    std::string error;
    const auto records = StringTable::ParseCsv(GetParam().csv, error);
    // Stops here on failure, because the next line dereferences the result.
    ASSERT_TRUE(records) << error;
    EXPECT_EQ(*records, GetParam().records) << GetParam().name;
}

// Quotes protect commas and line breaks, and a doubled quote inside them yields one quote. A final
// line end adds no empty record, while an empty field between commas is kept. A leading byte order
// mark is dropped, so the first header cell still reads as "key".
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReading,
    ::testing::Values(
        CsvCase{"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"no final line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"quoted comma", "k,\"one, two\"\n", {{"k", "one, two"}}},
        CsvCase{"doubled quote", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        CsvCase{
            "line break inside quotes", "k,\"one\ntwo\"\nz,y\n", {{"k", "one\ntwo"}, {"z", "y"}}},
        CsvCase{"empty fields", "k,,\n", {{"k", "", ""}}},
        CsvCase{"empty quoted at end", "k,\"\"", {{"k", ""}}},
        CsvCase{"byte order mark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
        CsvCase{"utf-8 kept", "k,\xC3\xA9t\xC3\xA9\n", {{"k", "\xC3\xA9t\xC3\xA9"}}}));

TEST(StringTables, RefuseBrokenFilesWithTheLineAndTheFileName) {
    std::string error;
    // The quote opened on the second line is still open at the end of the text, and the error
    // names the line where it began.
    EXPECT_FALSE(StringTable::Parse("key,en\nA,\"open\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    // The first header cell must be "key".
    EXPECT_FALSE(StringTable::Parse("name,en\nA,a\n", error));
    // Text after a closing quote is refused rather than joined to the field.
    EXPECT_FALSE(StringTable::Parse("key,en\nA,\"x\"y\n", error));
    EXPECT_FALSE(StringTable::Load(kData + "/nowhere.csv", error));
    EXPECT_NE(error.find("nowhere.csv"), std::string::npos);
}

TEST(StringTables, LookUpByLocaleWithFallbackToTheFirstColumn) {
    std::string error;
    LogCapture log;
    // The rows cover the awkward shapes: B has an empty French cell, A comes twice, and C has no
    // French cell at all.
    auto table = StringTable::Parse("key,en,fr\nA,a,\xC3\xA0\nB,b,\nA,again,encore\nC,c\n", error);
    ASSERT_TRUE(table) << error;
    // The first A row wins; the repeated one would have given "encore".
    EXPECT_EQ(*table->Find("A", "fr"), "\xC3\xA0");
    EXPECT_EQ(*table->Find("B", "fr"), "b");  // empty cell
    EXPECT_EQ(*table->Find("C", "fr"), "c");  // short row
    // An unknown locale falls back to the first column, here "en".
    EXPECT_EQ(*table->Find("A", "xx"), "a");
    // A missing key gives null instead of a fallback, so callers must check before dereferencing.
    EXPECT_EQ(table->Find("Z", "en"), nullptr);
    EXPECT_EQ(table->Entries().size(), 3u);  // the repeated key is dropped
    EXPECT_TRUE(log.Contains("\"A\" appears twice"));
    // Ids count the kept rows from 0: A is 0, B is 1, C is 2. The dropped repeat uses up no id.
    EXPECT_EQ(table->KeyId("C"), 2u);
}

TEST(StringTables, TheGamesOwnTableReads) {
    std::string error;
    auto table =
        StringTable::Load(std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/strings/Strings.csv", error);
    ASSERT_TRUE(table) << error;
    ASSERT_GE(table->LocaleCodes().size(), 2u);
    // The first column serves as the fallback for the others, so it must be English and, as the
    // loop checks, filled for each key.
    EXPECT_EQ(table->LocaleCodes().front(), "en");
    for (const auto& entry : table->Entries()) {
        EXPECT_FALSE(entry.values.front().empty()) << entry.key << " has no English text";
    }
}

class LocalizationTest : public ::testing::Test {
protected:
    // The content folder is set before anything asks for initialisation. The service is attached
    // to no locale yet; each test starts it by InitializeNow or by a request.
    LocalizationTest() {
        context.localization.SetContentFolder(kData + "/content");
        context.scenes.Attach(loop);
        auto owned = std::make_unique<Scene>(context, "Texts");
        scene = owned.get();
        loop.SetScene(std::move(owned));
    }

    LocalizationService& Service() { return context.localization; }

    Context context;
    FrameLoop loop{context};
    HeadlessDriver driver{loop};
    Scene* scene = nullptr;
};

TEST_F(LocalizationTest, InitialisationTakesSeveralFramesAndReportsProgress) {
    auto init = Service().InitializationOperation();
    std::vector<float> progress;
    int completions = 0;
    Subscription done = init.OnCompleted([&completions](const bool&) { ++completions; });
    // The bound of 10 ends the loop if initialisation gets stuck; the status check below would
    // then fail.
    while (!init.IsDone() && progress.size() < 10) {
        progress.push_back(init.PercentComplete());
        driver.RunFrames(1);
    }
    // Three or more readings show that the work is spread over frames, and sorted readings that
    // progress does not go back.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(init.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(completions, 1);
    // Columns in table order; names from locales.json, or the code.
    ASSERT_EQ(Service().AvailableLocales().size(), 3u);
    EXPECT_EQ(Service().AvailableLocales()[1], (Locale{"de", "Deutsch"}));
    EXPECT_EQ(Service().AvailableLocales()[2], (Locale{"pt-BR", "pt-BR"}));
    // No selector answered: the configured default.
    EXPECT_EQ(Service().SelectedLocale()->code, "de");
    // locales.json names a font for "en"; "pt-BR" takes its language's from
    // the font table, "de" the table's default; unknown codes the fallback.
    EXPECT_EQ(Service().FontFor("en").file, "Latin.ttf");
    EXPECT_EQ(Service().FontFor("pt-BR").file, "Wide.ttf");
    EXPECT_EQ(Service().FontFor("de").file, "truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(Service().FontFor("xx").file, "Sans.ttf");
}

TEST_F(LocalizationTest, LookUpsCompleteOnALaterFrameInTheSelectedLocale) {
    ASSERT_TRUE(Service().InitializeNow());
    Service().SetSelectedLocale("pt-BR");
    auto request = Service().GetLocalizedStringAsync("Greeting");
    std::string received;
    Subscription handler =
        request.OnCompleted([&received](const std::string& text) { received = text; });
    // The tables are already loaded, yet the request stays open, so a caller has time to attach
    // its handler.
    EXPECT_FALSE(request.IsDone());
    Service().Update();  // the same frame: not yet
    // A further update in the same frame does not complete it: completion depends on the frame
    // advancing, not on the number of updates.
    EXPECT_FALSE(request.IsDone());
    driver.RunFrames(1);
    EXPECT_TRUE(request.IsDone());
    // The bytes C3 A1 are the UTF-8 form of the accented last letter.
    EXPECT_EQ(received, "Ol\xC3\xA1");
    EXPECT_EQ(request.Result(), "Ol\xC3\xA1");

    LogCapture log;
    auto missing = Service().GetLocalizedStringAsync("NoSuchKey");
    // With two arguments the first names the table and the second the key; an unknown table fails
    // just as an unknown key does.
    auto otherTable = Service().GetLocalizedStringAsync("Other", "Greeting");
    driver.RunFrames(1);
    EXPECT_EQ(missing.Status(), OperationStatus::Failed);
    EXPECT_EQ(missing.Result(), "");
    EXPECT_TRUE(log.Contains("NoSuchKey"));
    EXPECT_EQ(otherTable.Status(), OperationStatus::Failed);
}

TEST_F(LocalizationTest, ACancelledHandlerIsNotCalledAndRequestsWaitForInitialisation) {
    auto request = Service().GetLocalizedStringAsync("Farewell");  // starts initialisation
    int calls = 0;
    Subscription handler = request.OnCompleted([&calls](const std::string&) { ++calls; });
    auto kept = Service().GetLocalizedStringAsync("Farewell");
    // The handlers add different amounts, 1 and 10, so a total of 10 proves that the cancelled one
    // did not run and the other ran once.
    Subscription keptHandler = kept.OnCompleted([&calls](const std::string&) { calls += 10; });
    handler.Reset();
    // The frame limit covers both initialisation and the look-up that waits for it.
    EXPECT_TRUE(driver.RunUntil([&] { return kept.IsDone(); }, 20));
    // Cancelling the handler does not cancel the request, which still completes.
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(kept.Result(), "Bye");  // "de" is empty: falls back to English
}

TEST_F(LocalizationTest, StartupSelectorsAreAskedInOrder) {
    std::vector<std::string> asked;
    // A selector with nothing to offer passes the question on to the next one.
    Service().AddStartupSelector(std::make_unique<CodeLocaleSelector>([&asked] {
        asked.push_back("stored");
        return std::string();  // nothing stored
    }));
    Service().AddStartupSelector(std::make_unique<SystemLocaleSelector>([&asked] {
        asked.push_back("system");
        return std::string("pt");
    }));
    Service().AddStartupSelector(std::make_unique<CodeLocaleSelector>([&asked] {
        asked.push_back("never");
        return std::string("en");
    }));
    ASSERT_TRUE(Service().InitializeNow());
    // The second selector's answer is accepted, so the third is not asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"stored", "system"}));
    // There is no "pt" column; the match is made on the language part and finds "pt-BR".
    EXPECT_EQ(Service().SelectedLocale()->code, "pt-BR");  // same language
    const auto& locales = Service().AvailableLocales();
    // The same rule in the other direction: "de-AT" has no column of its own and falls to "de".
    EXPECT_EQ(SystemLocaleSelector::Match(locales, "de-AT")->code, "de");
    EXPECT_EQ(SystemLocaleSelector::Match(locales, "pt-BR")->code, "pt-BR");
    EXPECT_FALSE(SystemLocaleSelector::Match(locales, "ja-JP"));
    EXPECT_FALSE(SystemLocaleSelector::Match(locales, ""));
}

TEST_F(LocalizationTest, ChangingTheLocaleNotifiesOnceAndUnknownCodesAreRefused) {
    ASSERT_TRUE(Service().InitializeNow());
    std::vector<std::string> changes;
    // Subscribed after initialisation, so the locale chosen at start-up is not in the list.
    Subscription listener = Service().SelectedLocaleChanged.Subscribe(
        [&changes](const Locale& locale) { changes.push_back(locale.code); });
    EXPECT_TRUE(Service().SetSelectedLocale("en"));
    // Selecting the current locale again succeeds but sends no second notification.
    EXPECT_TRUE(Service().SetSelectedLocale("en"));
    LogCapture log;
    EXPECT_FALSE(Service().SetSelectedLocale("ja"));  // listed in locales.json, no column
    EXPECT_EQ(changes, (std::vector<std::string>{"en"}));
    // A refused code leaves the earlier selection in place.
    EXPECT_EQ(Service().SelectedLocale()->code, "en");

    auto font = Service().GetLocalizedFontAsync();
    driver.RunFrames(1);
    EXPECT_EQ(font.Result().file, "Latin.ttf");
}

TEST_F(LocalizationTest, ABrokenTableFailsInitialisationWithTheFileNamed) {
    // Replaces the fixture's folder before initialisation begins.
    Service().SetContentFolder(kData + "/broken");
    LogCapture log;
    auto init = Service().InitializationOperation();
    auto request = Service().GetLocalizedStringAsync("Broken");
    // The waiting request must finish too: when initialisation fails it fails with it instead of
    // staying open.
    EXPECT_TRUE(driver.RunUntil([&] { return init.IsDone() && request.IsDone(); }, 10));
    EXPECT_EQ(init.Status(), OperationStatus::Failed);
    EXPECT_EQ(request.Status(), OperationStatus::Failed);
    EXPECT_TRUE(log.Contains("Strings.csv"));
    EXPECT_EQ(Service().SelectedLocale(), nullptr);
}

TEST_F(LocalizationTest, ALocalizedLabelFillsItsArgumentsAndFollowsTheLocale) {
    ASSERT_TRUE(Service().InitializeNow());
    Service().SetSelectedLocale("en");
    GameObject& object = scene->CreateGameObject("Title");
    Text& text = object.AddComponent<Text>();
    auto& localized = object.AddComponent<LocalizeStringEvent>();
    localized.SetTarget(&text);
    localized.SetArguments({"3", "Fresh Start"});
    localized.SetKey("LevelTitle");
    // Look-ups complete on a later frame, so the label is read after two.
    driver.RunFrames(2);
    EXPECT_EQ(text.GetText(), "Level 3: Fresh Start");
    // Neither the key nor the arguments are set again; the component refreshes its target on the
    // locale change.
    Service().SetSelectedLocale("pt-BR");
    driver.RunFrames(2);
    EXPECT_EQ(text.GetText(), "N\xC3\xADvel 3: Fresh Start");
    // Two arguments fill {0} and {1}. A placeholder beyond the list, {2}, or one that is not a
    // number, {x}, stays as written.
    EXPECT_EQ(LocalizeStringEvent::Format("{0} / {1} {2} {x}", {"a", "b"}), "a / b {2} {x}");
}

TEST(LocalizationContent, TheGamesOwnContentInitialises) {
    Context context;
    // No content folder is set here, so this reads the default one.
    ASSERT_TRUE(context.localization.InitializeNow());
    ASSERT_NE(context.localization.SelectedLocale(), nullptr);
    EXPECT_FALSE(context.localization.FontFor(context.localization.SelectedLocale()->code).Empty());
    EXPECT_GE(context.localization.AvailableLocales().size(), 2u);
}

}  // namespace
}  // namespace engine
