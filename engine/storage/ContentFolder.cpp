#include "engine/storage/ContentFolder.h"

namespace engine {

std::filesystem::path ContentFolder::Resolve(
    const std::optional<std::filesystem::path>& commandLineFolder,
    const std::filesystem::path& executable, const std::filesystem::path& buildFolder) {
    if (commandLineFolder) {
        return *commandLineFolder;
    }
    if (!executable.empty()) {
        const std::filesystem::path installed =
            (executable.parent_path() / kInstalledRelativePath).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(installed / kMarkerFile, error)) {
            return installed;
        }
    }
    return buildFolder;
}

std::filesystem::path ContentFolder::RunningExecutable() {
    std::error_code error;
    // Linux names the file behind the running process here, symbolic links
    // in the command already resolved; elsewhere the call fails quietly.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

}  // namespace engine
