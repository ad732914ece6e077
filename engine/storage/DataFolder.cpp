#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

std::optional<std::filesystem::path> NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = NonEmptyVariable("HOME")) {
        return *home;
    }
    // No HOME (a service account, a stripped environment): ask the password
    // database rather than writing next to wherever we were started.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return std::filesystem::path(found->pw_dir);
    }
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(
    const std::optional<std::filesystem::path>& commandLineFolder) {
    if (commandLineFolder && !commandLineFolder->empty()) {
        return *commandLineFolder;
    }
    if (auto fromEnvironment = NonEmptyVariable(kEnvironmentVariable)) {
        return *fromEnvironment;
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = NonEmptyVariable("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / kAppFolderName;
    }
    return HomeFolder() / ".local" / "share" / kAppFolderName;
}

}  // namespace engine
