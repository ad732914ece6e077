/*
 * Builds the objects that outlast the scenes of one run and brings them into use in stages. The
 * constructor prepares what needs no service: random seed, theme table, frame loop and scene
 * catalog. StartServices then opens the player's files and the strings, and StartUp calls it
 * before loading the save, because the theme is chosen from saved data. LoadSceneNow looks names
 * up in the catalog the constructor filled. Save writers made here report into one shared flag,
 * lastSaveFailed_.
 */
#include "scenes/GameRuntime.h"

#include "app/InitialSceneLoadingTasks/LoadAnalyticsSettingsTask.h"
#include "app/Localization/LocaleSelector2000.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/AtomicFileWriter.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "scenes/GameContent.h"
#include "scenes/SceneList.h"
#include "scenes/WatchedSaveWriter.h"

namespace scenes {
namespace {

constexpr int kTargetFrameRate = 60;

// An empty folder gives default constants, so no save path is built from an empty folder name.
Assets::Scripts::SavedData::SavedDataConstants SaveFileOf(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) {
        return {};
    }
    return Assets::Scripts::SavedData::SavedDataConstants::ForDataFolder(dataDir);
}

}  // namespace

// The settings parameter is moved from first, so everything after it reads settings_. This relies
// on the declaration order in the class: settings_ before savedData_, and context_ before loop_.
GameRuntime::GameRuntime(RuntimeSettings settings)
    : settings_(std::move(settings)),
      loop_(context_),
      savedData_(std::make_unique<Assets::Scripts::SavedData::SavedDataScriptableObject>(
          SaveFileOf(settings_.dataDir))) {
    context_.random.Seed(settings_.seed);
    std::string error;
    auto themes = Assets::Scripts::Theme::UIThemeFactory::Load(
        (settings_.contentDir / "config" / "uiThemes.json").string(), error);
    // A theme file that cannot be read is not fatal: the run goes on with a default factory.
    if (!themes) {
        engine::Log::Warning(error);
    }
    uiTheme_ = std::make_unique<Assets::Scripts::Theme::UIThemeDataScriptableObject>(
        themes.value_or(Assets::Scripts::Theme::UIThemeFactory{}));
    context_.scenes.Attach(loop_);
    // Headless runs turn queued input into each frame's state here; a window
    // installs its own input step (which polls the system first).
    loop_.SetInputStep([this] { context_.input.Step(); });
    RegisterScenes(context_.scenes.Catalog(), *this);
}

// Members are destroyed in reverse order of declaration, so content_, session_ and savedData_
// would otherwise go while loop_ still had its scene.
GameRuntime::~GameRuntime() {
    // Scenes hold references into the run-long objects: end them first.
    loop_.SetScene(nullptr);
}

GameContent& GameRuntime::Content() {
    if (!content_) {
        content_ = std::make_unique<GameContent>(settings_.contentDir);
    }
    return *content_;
}

// A writer from the factory is wrapped as well, so replacing the writer keeps LastSaveFailed
// working.
std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter> GameRuntime::MakeSaveWriter() {
    std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter> writer =
        saveWriterFactory_
            ? saveWriterFactory_()
            : std::make_unique<Assets::Scripts::SavedData::SavedDataWriter>(*savedData_);
    return std::make_unique<WatchedSaveWriter>(std::move(writer), lastSaveFailed_);
}

void GameRuntime::StartServices() {
    if (!settings_.dataDir.empty()) {
        // Leftovers go before the preferences are opened here and before StartUp loads the save.
        engine::AtomicFileWriter::RemoveLeftovers(settings_.dataDir /
                                                  engine::Preferences::kFileName);
        engine::AtomicFileWriter::RemoveLeftovers(
            Assets::Scripts::SavedData::SavedDataConstants::ForDataFolder(settings_.dataDir)
                .SavedDataPath);
        context_.preferences.Open(settings_.dataDir / engine::Preferences::kFileName);
        context_.analytics.Open(settings_.dataDir);
    }
    // The analytics wait for the start-up task, which knows the player's opt-out.
    Assets::Scripts::InitialSceneLoadingTasks::LoadAnalyticsSettingsTask::InitStepOne(
        context_.analytics);
    context_.analytics.Startup();
    // The content folder and the locale selector must both be set before InitializeNow.
    context_.localization.SetContentFolder(settings_.contentDir.string());
    // The player's stored language, else the system's: without it every run starts in English.
    Assets::Scripts::Localization::LocaleSelector2000::Register(context_);
    if (!context_.localization.InitializeNow()) {
        engine::Log::Warning("The string table could not be read; texts stay empty");
    }
}

void GameRuntime::StartUp() {
    StartServices();
    if (!savedData_->IsLoaded()) {
        // Built directly, not through MakeSaveWriter, so a factory that counts saves does not see
        // what the loader writes; a failure still reaches lastSaveFailed_.
        WatchedSaveWriter writer(
            std::make_unique<Assets::Scripts::SavedData::SavedDataWriter>(*savedData_),
            lastSaveFailed_);
        Assets::Scripts::SavedData::SavedDataLoader(*savedData_, writer).Load();
        savedData_->SetIsLoaded(true);
    }
    Assets::Scripts::InitialSceneLoadingTasks::LoadAnalyticsSettingsTask::Apply(context_.analytics,
                                                                                session_);
    // Must follow the load above, since the selected prize comes from savedData_.
    if (!uiTheme_->IsLoaded()) {
        const Assets::Scripts::SavedData::PrizesModelController prizes(*savedData_);
        uiTheme_->SetTheme(
            prizes.GetSelectedPrize(Assets::Scripts::SavedData::PrizeTypeEnum::Supermarket));
    }
    context_.time.SetTimeScale(1.0f);
    context_.time.SetTargetFrameRate(kTargetFrameRate);
}

// False means either an unknown name, which is logged here, or a LoadScene that failed.
bool GameRuntime::LoadSceneNow(const std::string& sceneName) {
    const int index = context_.scenes.Catalog().IndexOf(sceneName);
    if (index < 0) {
        engine::Log::Error("No scene called " + sceneName);
        return false;
    }
    return context_.scenes.LoadScene(index);
}

}  // namespace scenes
