#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "engine/storage/Bytes.h"
#include "engine/storage/FileLimits.h"

namespace engine {

// Whole-file reads and writes of the player's data. Failures come back as
// values (an empty optional plus an error code), never as exceptions.
class Files {
public:
    // The whole file. A missing file gives std::nullopt with
    // std::errc::no_such_file_or_directory; a file longer than maxBytes gives
    // std::errc::file_too_large, so a damaged or foreign file cannot exhaust memory.
    static std::optional<Bytes> ReadAll(const std::filesystem::path& file, std::error_code& error,
                                        size_t maxBytes = kDefaultMaximumBytes);

    // The whole file as text, or std::nullopt and a message that names the
    // file and why it was refused (missing, not a regular file, over maxBytes).
    static std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes,
                                               std::string& message);
    // The reason of a ReadAll failure in words, with the limit when it was the size.
    static std::string Describe(const std::error_code& error, size_t maxBytes);

    // Replaces the file so that a crash at any moment leaves either the old or
    // the new contents, never a mix: see AtomicFileWriter. Creates the folder.
    static bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                std::error_code& error);

    // Moves a file that could not be used out of the way, to
    // "<name>.unreadable-<UTC time stamp>" in the same folder (with "-2", "-3"
    // ... when that name is taken), so that the next write cannot destroy it.
    // Gives the new path, or std::nullopt when the file could not be moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          std::error_code& error);

    // The same name scheme, but the file stays where it is and a copy is kept:
    // for a file that is still in use although parts of it were unusable.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file,
                                                         std::error_code& error);

    // Flushes a folder's entries (a rename inside it) to disk. Best effort:
    // some file systems cannot flush folders.
    static void FlushFolder(const std::filesystem::path& folder);

    static constexpr size_t kDefaultMaximumBytes = 16u * 1024u * 1024u;
    static constexpr const char* kKeptAsideInfix = ".unreadable-";
};

}  // namespace engine
