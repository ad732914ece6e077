/*
 * Gives a hardening test its own temporary folder to write files into, and builds deeply nested
 * JSON for it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hardening {

// A fresh folder per test, removed afterwards.
class HardeningFolder {
public:
    // Needs a running test, since its name goes into the path; the process id keeps parallel runs
    // apart. Leftovers are cleared first. A second folder alive in the same test would share the
    // path and wipe the first.
    HardeningFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("plenkor-harden-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~HardeningFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other still uses it.
    HardeningFolder(const HardeningFolder&) = delete;
    HardeningFolder& operator=(const HardeningFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Creates missing parent folders, so a name like "config/level.json" works. The temporary
    // stream closes at the end of its statement, so the text is on file before the path is
    // returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

// Arrays nested `depth` deep: far past every reader's limit, far below what
// the parser itself could not take.
inline std::string NestedArrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// Depth 2 gives {"a": {"a": 1}}.
inline std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "{\"a\": ";
    }
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

}  // namespace hardening
