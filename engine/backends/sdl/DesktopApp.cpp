#include "engine/backends/sdl/DesktopApp.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <ctime>
#include <functional>
#include <future>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "engine/backends/sdl/FramePacer.h"
#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/MediaLibraries.h"
#include "engine/backends/sdl/MixerAudioBackend.h"
#include "engine/backends/sdl/MixerDevice.h"
#include "engine/backends/sdl/MixerLibrary.h"
#include "engine/backends/sdl/PixelRects.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlGameControllers.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#ifdef PLENKOR_WEB
#include "engine/backends/web/BrowserMainLoop.h"
#endif

namespace engine::sdl {

namespace {

constexpr int kFallbackFrameRate = 60;
// How long a hidden window sleeps on its event queue between looks at itself.
constexpr int kOutOfSightWaitMilliseconds = 250;
// Controllers start after the first frame that showed a scene, or this many.
constexpr int64_t kFramesBeforeControllers = 2;

std::vector<Resolution> DisplayModes(SDL_Window* window) {
    std::vector<Resolution> modes;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) {
            continue;
        }
        const Resolution resolution{mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
        if (std::find(modes.begin(), modes.end(), resolution) == modes.end()) {
            modes.push_back(resolution);
        }
    }
    // Smallest first, as settings menus list them.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) <
               std::tie(b.width, b.height, b.refreshRate);
    });
    return modes;
}

int DisplayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return kFallbackFrameRate;
}

}  // namespace

DesktopApp::DesktopApp(Context& context, Options options)
    : context_(context), options_(std::move(options)) {
    KeepMemoryForTheFirstScene();
    runtime_ = std::make_unique<SdlRuntime>(SdlRuntime::Video::Display);
    window_ = std::make_unique<SdlWindow>(options_.window);
    if (!options_.icon.empty() &&
        !window_->SetIcon((options_.contentFolder / options_.icon).string())) {
        Log::Warning("Window icon not loaded: " + options_.icon);
    }
    // The software renderer paints straight into the window's own pixels,
    // which stay as painted; an accelerated one's are gone after each present.
    std::function<SDL_Surface*()> windowPixels;
    if (window_->IsSoftware()) {
        windowPixels = [window = window_->Window()] { return SDL_GetWindowSurface(window); };
    }
    renderer_ = std::make_unique<SceneRenderer>(window_->Renderer(), options_.contentFolder,
                                                SDL_GetWindowPixelFormat(window_->Window()),
                                                window_->IsSoftware(), std::move(windowPixels));
#ifndef PLENKOR_WEB
    // A page without cross-origin isolation has no threads.
    renderer_->RasteriseAheadInBackground();
#endif
    std::future<LoadedMixer> mixerLibrary = StartLoadingLibraries();
    // The window shows a frame at once, as any program's would, instead of
    // whatever the screen held there until the content is loaded.
    renderer_->Clear();
    PresentPainted();
    if (options_.frameStats != nullptr) {
        options_.frameStats->NoteShown(false);
    }
    SdlEventPump::Callbacks callbacks;
    callbacks.quit = [this] { quit_ = true; };
    callbacks.resized = [this](int, int) { SyncScreen(); };
    callbacks.toggleFullScreen = [this] { ToggleFullScreen(); };
    callbacks.screenshot = [this] { context_.app.CaptureScreenshot(NextScreenshotPath()); };
    callbacks.escape = [this] {
        if (options_.escapeQuitsWithoutScene &&
            (loop_ == nullptr || loop_->CurrentScene() == nullptr)) {
            quit_ = true;
        }
    };
    callbacks.uncovered = [this] { renderer_->ForgetLastFrame(); };
    callbacks.focusChanged = [this](bool focused) {
        Log::Info(focused ? "Window focused" : "Window lost focus");
        context_.app.SetFocused(focused);
    };
    pump_ = std::make_unique<SdlEventPump>(context_.input, window_.get(), std::move(callbacks));
    pacer_ = std::make_unique<FramePacer>();

    context_.app.SetResolutions(DisplayModes(window_->Window()));
    context_.time.SetRefreshRate(DisplayRefreshRate(window_->Window()));
    resolutionRequests_ = context_.app.ResolutionRequested.Subscribe(
        [this](const Resolution& resolution, bool fullScreen) {
            if (!applyingOwnChange_) {
                ApplyResolution(resolution.width, resolution.height, fullScreen);
            }
        });
    SyncScreen();
    if (options_.sound) {
        OpenSound(mixerLibrary.get());
    }
}

// The game controllers' subsystem takes milliseconds to start, which the
// first scene frame does not wait for; controllers plugged in already are
// announced to it as ones plugged in later are.
void DesktopApp::StartControllers() {
    controllers_ = std::make_unique<SdlGameControllers>(context_.input);
    pump_->AttachControllers(controllers_.get());
}

// Rasters are large and come and go with every zoom. Left to itself the
// allocator soon keeps such blocks in its heap, where freed ones stay
// resident; in mappings of their own they go back to the system. Not while
// the first scene's pictures are made, though: made by the dozen on every
// core, each in fresh mappings or in heap the allocator had just given back,
// their page faults and unmappings (each of those stops every core the game
// runs on) took a third of that time. Then raster-sized blocks come from the
// heap (window-sized pictures still get mappings of their own). The heap's
// trim threshold stays as it is: keeping more of it between rasters gained
// nothing measurable once the scenery is painted in parts, and left the main
// menu 4-6 MB more resident for the whole run.
void DesktopApp::KeepMemoryForTheFirstScene() {
#ifdef __GLIBC__
    constexpr int kRasterBytes = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kRasterBytes);
#endif
}

void DesktopApp::SettleMemory() {
#ifdef __GLIBC__
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnMappingBytes);
    malloc_trim(0);
#endif
}

// The libraries that only the scenes need load on one thread while the
// window shows its first frame: the mixer and its codecs first (the sound
// device opens when they are done, back on this thread, once that frame is
// shown), then the picture and text libraries, which a scene's first
// pictures wait for. Started once the window and its threads are made: a
// thread started while the loader is at work waits for it, and the window's
// start waited as long as the loading took.
std::future<LoadedMixer> DesktopApp::StartLoadingLibraries() {
    if (!options_.sound) {
        MediaLibraries::OpenInBackground();
        return {};
    }
    const std::string library =
        options_.soundLibrary.empty() ? MixerLibrary::kFileName : options_.soundLibrary;
    auto mixer = std::make_shared<std::promise<LoadedMixer>>();
    std::future<LoadedMixer> loaded = mixer->get_future();
    MediaLibraries::OpenInBackground(
        [mixer, library] { mixer->set_value(MixerLibrary::Load(library)); });
    return loaded;
}

void DesktopApp::OpenSound(LoadedMixer library) {
    mixer_ = std::make_unique<MixerDevice>(std::move(library));
    if (mixer_->IsOpen()) {
        // Says that the mixer, which nothing links, was found and opened.
        Log::Info("Sound: the mixer opened on the " + mixer_->Driver() + " driver.");
        auto backend = std::make_unique<MixerAudioBackend>(*mixer_);
        audio_ = backend.get();
        context_.audio.SetBackend(std::move(backend));
    }
}

DesktopApp::~DesktopApp() {
    resolutionRequests_.Reset();
    if (loop_ != nullptr) {
        loop_->SetInputStep({});
        loop_->SetRenderStep({});
    }
    if (audio_ != nullptr) {
        // The context and its sources may outlive the sound device: from here
        // on the back end it still holds does nothing.
        audio_->Detach();
        audio_ = nullptr;
    }
    pump_.reset();
    renderer_.reset();
    mixer_.reset();
    window_.reset();
    runtime_.reset();
}

void DesktopApp::Attach(FrameLoop& loop) {
    loop_ = &loop;
    loop.SetInputStep([this] { InputStep(); });
    loop.SetRenderStep([this](Scene& scene) { RenderStep(scene); });
}

// The scene the run starts with has nothing on screen to keep alive: a first
// frame of no time, instead of painting, makes the pictures it shows on every
// core while the window shows its plain frame (its camera has taken its
// place by then). The frames that follow show it at once.
void DesktopApp::PrepareFirstScene(FrameLoop& loop) {
    if (loop.CurrentScene() == nullptr) {
        return;
    }
    loop.SetRenderStep(
        [this](Scene& scene) { renderer_->Prepare(scene, window_->DrawableSize()); });
    loop.Frame(0.0f);
    loop.SetRenderStep([this](Scene& scene) { RenderStep(scene); });
}

int DesktopApp::Run(FrameLoop& loop) {
    // Without pictures and text there is no game to show: said before any frame.
    if (const std::string failure = MediaLibraries::Failure(); !failure.empty()) {
        Log::Error("The game cannot be shown: " + failure);
        return kCannotShow;
    }
    Attach(loop);
    PrepareFirstScene(loop);
#ifdef PLENKOR_WEB
    // The page gives the frames; this call does not come back.
    web::BrowserMainLoop browser([this, &loop](float seconds) { return Step(loop, seconds); });
    browser.Run();
#endif
    float elapsed = 0.0f;
    while (Step(loop, elapsed)) {
        if (WaitWhileOutOfSight()) {
            pacer_->Restart();
        }
        // A new scene's held-back frames show nothing: the next one starts at
        // once, and the scene appears as soon as its pictures are made.
        elapsed = pacer_->Wait(renderer_->LastFrameHeldBack() ? 0 : FrameRate());
    }
    return 0;
}

bool DesktopApp::WaitWhileOutOfSight() {
    bool waited = false;
    while (!quit_ && window_->IsOutOfSight()) {
        SDL_WaitEventTimeout(nullptr, kOutOfSightWaitMilliseconds);
        pump_->Pump();
        waited = true;
    }
    return waited;
}

bool DesktopApp::Step(FrameLoop& loop, float realSeconds) {
    const FrameStats::Measure measure(options_.frameStats);
    if (loop_ != &loop) {
        Attach(loop);
    }
    rendered_ = false;
    // Pictures made ahead wait while the frame is made: they fill the time
    // it then waits for its turn.
    renderer_->Textures().HoldAheadWork(true);
    loop.Frame(realSeconds);
    Present();
    renderer_->Textures().HoldAheadWork(false);
    ++framesShown_;
    if (controllers_ == nullptr && (rendered_ || framesShown_ >= kFramesBeforeControllers)) {
        StartControllers();
        SettleMemory();
    } else if (controllers_ != nullptr && audio_ != nullptr) {
        // One sound a frame, once a scene is on the screen: the scene's first
        // frame plays none, and a sound played earlier is decoded then.
        audio_->DecodeAhead();
    }
    if (context_.app.QuitRequested() ||
        (options_.quitAfterFrames > 0 && framesShown_ >= options_.quitAfterFrames)) {
        quit_ = true;
    }
    return !quit_;
}

void DesktopApp::InputStep() {
    pump_->Pump();
    if (context_.input.HasPendingEvents()) {
        lastActivity_ = context_.time.RealTime();
    }
    context_.input.Step();
}

void DesktopApp::RenderStep(Scene& scene) {
    if (!context_.app.ScreenshotRequests().empty()) {
        renderer_->ForgetLastFrame();  // read back from a fresh picture
    }
    // A still scene (a pause menu, a level before its first swipe) leaves
    // the window showing the picture it has.
    renderer_->SetSceneLeaving(context_.scenes.IsLoading());
    painted_ = renderer_->RenderChanged(scene, window_->DrawableSize());
    rendered_ = true;
    // A menu being built or animated while nobody touches anything (a level
    // list filled in a button a frame, a prize shown off) is not idle; nor is
    // a load, whose steps go a frame at a time.
    if (renderer_->LastFrameChangedInterface() || context_.scenes.IsLoading()) {
        lastActivity_ = context_.time.RealTime();
    }
}

void DesktopApp::Present() {
    if (!rendered_) {
        // No scene yet: the window still shows a frame.
        renderer_->Clear();
        painted_ = true;
    }
    for (const std::string& path : context_.app.TakeScreenshotRequests()) {
        SaveScreenshot(path);
    }
    if (painted_) {
        PresentPainted();
        if (options_.frameStats != nullptr) {
            options_.frameStats->NoteShown(rendered_);
        }
        renderer_->EndFrame();
    }
}

// A frame painted in places shows only those places again: the window's
// other pixels on the display are still right.
void DesktopApp::PresentPainted() {
    const auto& areas = renderer_->LastChangedAreas();
    if (!areas || !window_->IsSoftware()) {
        SDL_RenderPresent(window_->Renderer());
        return;
    }
    if (!areas->empty()) {
        std::vector<SDL_Rect> rects;
        for (const PixelRect& area : *areas) {
            rects.push_back(ToSdl(area));
        }
        SDL_RenderFlush(window_->Renderer());
        SDL_UpdateWindowSurfaceRects(window_->Window(), rects.data(),
                                     static_cast<int>(rects.size()));
    }
}

bool DesktopApp::SaveScreenshot(const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    const bool saved = Image::ReadFrom(window_->Renderer()).SavePng(path);
    if (saved) {
        Log::Info("Screenshot saved: " + path);
    }
    return saved;
}

std::string DesktopApp::NextScreenshotPath() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const PixelSize size = window_->DrawableSize();
    std::ostringstream name;
    name << "Screenshot " << std::put_time(&local, "%Y-%m-%d %H-%M-%S") << '.' << std::setw(3)
         << std::setfill('0') << millis << ' ' << size.width << 'x' << size.height << ".png";
    return (options_.dataFolder / name.str()).string();
}

void DesktopApp::SyncScreen() {
    const PixelSize size = window_->DrawableSize();
    context_.input.SetScreenSize(size.width, size.height);
    context_.app.SetScreenSize(size.width, size.height);
}

void DesktopApp::ApplyResolution(int width, int height, bool fullScreen) {
    if (fullScreen != window_->IsFullScreen()) {
        window_->SetFullScreen(fullScreen);
    }
    if (!fullScreen && width > 0 && height > 0) {
        // The request is in drawing pixels; the window is sized in its own units.
        const PixelSize drawable = window_->DrawableSize();
        const PixelSize windowSize = window_->WindowSize();
        const float scale = windowSize.width > 0 && drawable.width > 0
                                ? static_cast<float>(drawable.width) / windowSize.width
                                : 1.0f;
        SDL_SetWindowSize(window_->Window(), static_cast<int>(width / scale),
                          static_cast<int>(height / scale));
    }
    SyncScreen();
}

void DesktopApp::ToggleFullScreen() {
    window_->ToggleFullScreen();
    SyncScreen();
    // Tell the model too, without sending the request back to the window.
    applyingOwnChange_ = true;
    const PixelSize size = window_->DrawableSize();
    context_.app.SetResolution(size.width, size.height, window_->IsFullScreen(),
                               context_.app.CurrentResolution().refreshRate);
    applyingOwnChange_ = false;
}

int DesktopApp::FrameRate() const {
    return context_.time.FrameRateFor(context_.time.RealTime() - lastActivity_);
}

}  // namespace engine::sdl
