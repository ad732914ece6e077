/*
 * Keeps the game's requests to the operating system and the state that answers them. Setters
 * update the stored model first and then raise their event, so a listener that reads the model
 * back sees the new values. Accepted addresses and screenshot paths are recorded in lists; only an
 * address in System mode goes further, to a separate process. Platform and language are worked out
 * once, in the constructor, and can be replaced later through their setters.
 */
#include "engine/app/AppServices.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

RuntimePlatform BuildPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    // Every target that is neither Windows nor Apple reports LinuxPlayer.
    return RuntimePlatform::LinuxPlayer;
#endif
}

// Only the text is lowered, so the prefix has to be passed in lower case or it can never match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

AppServices::AppServices()
    : platform_(BuildPlatform()), systemLanguage_(LanguageFromEnvironment()) {}

bool AppServices::IsOpenableUrl(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    // Spaces and control characters never belong in an address; refusing them
    // keeps a crafted text from smuggling anything past the opener.
    const bool clean = std::all_of(url.begin(), url.end(), [](char c) {
        // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed and
        // fail the comparison; as it is, UTF-8 text passes.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    if (!clean) {
        return false;
    }
    const std::string_view rest = url.substr(schemeLength);
    // With no delimiter, find_first_of gives npos and substr takes the whole rest as host. A rest
    // of "/index" gives an empty host and is refused.
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool AppServices::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL refused an address that is not plain http or https: " + url);
        return false;
    }
    // Recorded before the mode is looked at, so both modes fill the list. The result means that
    // the address was accepted, not that an opener appeared.
    openedUrls_.push_back(url);
    if (urlMode_ == UrlMode::System) {
        LaunchOpener(url);
    }
    return true;
}

void AppServices::LaunchOpener(const std::string& url) {
    // Fork twice so the opener is adopted by init and never left a zombie, and
    // exec it directly with the address as its one argument.
    const pid_t child = fork();
    if (child < 0) {
        Log::Error("OpenURL could not start the address opener");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            // execvp takes pointers to mutable characters, hence the local array and the string
            // copy.
            char program[] = "xdg-open";
            std::string argument = url;
            char* argv[] = {program, argument.data(), nullptr};
            execvp(program, argv);
            // Reached only when execvp fails. _exit leaves without running the exit handlers or
            // flushing the stdio buffers inherited from the game.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Reaps the first child, which exits right after its own fork, so the game does not wait for
    // the opener itself.
    waitpid(child, &status, 0);
}

std::string AppServices::LanguageCode(std::string_view localeName) {
    // "fr_FR.UTF-8@euro" -> "fr-FR"; "pt_BR" -> "pt-BR"; "C" and "POSIX" mean none.
    const size_t end = localeName.find_first_of(".@");
    std::string_view base = localeName.substr(0, end);
    if (base.empty() || base == "C" || base == "POSIX") {
        return {};
    }
    std::string code(base);
    std::replace(code.begin(), code.end(), '_', '-');
    // Only the part before the dash is lowered: "PT_br" becomes "pt-br" and "DE_AT" becomes
    // "de-AT". Without a dash, min turns npos into the full length, so "DE" becomes "de".
    const size_t dash = code.find('-');
    std::transform(
        code.begin(), code.begin() + static_cast<std::ptrdiff_t>(std::min(dash, code.size())),
        code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::string AppServices::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset. The first non-empty one decides
        // alone: LC_ALL=C with LANG=fr_FR gives no language.
        if (value != nullptr && *value != '\0') {
            return LanguageCode(value);
        }
    }
    return {};
}

// The refresh rate stays as it was. SetResolution writes to the same field, so reporting back
// exactly the size it asked for raises no event.
void AppServices::SetScreenSize(int width, int height) {
    if (width == current_.width && height == current_.height) {
        return;
    }
    current_.width = width;
    current_.height = height;
    ScreenSizeChanged.Invoke(width, height);
}

void AppServices::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    current_ = Resolution{width, height, refreshRate};
    fullScreen_ = fullScreen;
    ResolutionRequested.Invoke(current_, fullScreen);
}

void AppServices::SetQualityLevelNames(std::vector<std::string> names) {
    qualityNames_ = std::move(names);
    // Applies the old index to the new list: index 2 with a single name drops to 0 and raises the
    // event. If the index still fits, nothing is raised although the names changed.
    SetQualityLevel(qualityLevel_);
}

void AppServices::SetQualityLevel(int level) {
    // An empty list makes last -1; the max with 0 keeps the upper bound from falling below the
    // lower one, which std::clamp requires, and the level becomes 0.
    const int last = static_cast<int>(qualityNames_.size()) - 1;
    const int clamped = std::clamp(level, 0, std::max(last, 0));
    if (clamped == qualityLevel_) {
        return;
    }
    qualityLevel_ = clamped;
    QualityLevelChanged.Invoke(qualityLevel_);
}

std::vector<std::string> AppServices::TakeScreenshotRequests() {
    std::vector<std::string> taken;
    // The swap empties the queue, so each request is handed out once.
    taken.swap(screenshotRequests_);
    return taken;
}

}  // namespace engine
