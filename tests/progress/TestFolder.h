/*
 * Gives tests disposable surroundings: a temporary folder, environment variables that revert, and
 * helpers that read or write a whole file. Both classes make their change in the constructor and
 * undo it in the destructor, and they cannot be copied because a copy would undo it a second time.
 * The text helpers go through the byte helpers, which use binary mode so that contents pass
 * through unchanged.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Bytes.h"

namespace progress_tests {

// A fresh folder under the system's temporary folder, removed afterwards.
class TestFolder {
public:
    TestFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string. It also creates the folder, under a name not yet taken, so tests running side by
        // side do not share one.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plenkor-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TestFolder() {
        // The overload taking an error code is used so that a failed removal does not throw from
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // File names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so without sorting, comparisons with a list
        // could vary between systems. Subfolders are listed too, but not their contents.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Sets (or unsets) an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before Apply, because the pointer from getenv may no longer be
        // valid once the variable changes.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    // An empty old_ means the variable was not set before, and Apply then unsets it again.
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

inline engine::Bytes ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty, with no error reported.
    std::ifstream in(file, std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const engine::Bytes& bytes) {
    // Existing content is replaced. The parent folder must already exist, since opening the stream
    // does not create it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::filesystem::path& file) {
    const engine::Bytes bytes = ReadBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    WriteBytes(file, engine::Bytes(text.begin(), text.end()));
}

}  // namespace progress_tests
