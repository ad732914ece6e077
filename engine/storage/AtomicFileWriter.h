#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <system_error>

namespace engine {

// Replaces a file in two steps: Write puts the new contents in a temporary
// file beside the target and flushes it to disk; Commit renames it over the
// target and flushes the folder. Until Commit the target is untouched, so an
// interrupted save leaves the old file whole. A writer that is destroyed
// without a commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the target's folder when it is missing.
    bool Write(std::span<const uint8_t> bytes, std::error_code& error);
    bool Commit(std::error_code& error);

    // Removes the temporary files that interrupted writes of target left
    // beside it (a killed process never reaches its destructor), when they are
    // older than minimumAge. Gives how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& target,
                               std::chrono::seconds minimumAge = std::chrono::seconds(60));

    const std::filesystem::path& Target() const { return target_; }
    static constexpr const char* kTemporaryInfix = ".tmp-";
    // Empty before Write and after Commit.
    const std::filesystem::path& TemporaryFile() const { return temporary_; }

private:
    void RemoveTemporary();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

}  // namespace engine
