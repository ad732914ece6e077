/*
 * Writes a file so that its name leads to either the old contents or the complete new ones. Write
 * must succeed before Commit; temporary_ carries the pending file between them, and an empty path
 * means there is nothing to commit or clean up. Failures come back as a false result with an error
 * code.
 */
#include "engine/storage/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// Must be called before any other system call, since that may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteFully(int descriptor, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may accept only part of the data, so each pass continues from the bytes already
        // taken.
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal interrupted the call before anything was written; the same range is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    RemoveTemporary();
}

bool AtomicFileWriter::Write(std::span<const uint8_t> bytes, std::error_code& error) {
    error.clear();
    // A second Write without a Commit discards the first one's file.
    RemoveTemporary();
    if (target_.empty() || !target_.has_filename()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    const std::filesystem::path folder = target_.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return false;
        }
    }
    // mkstemp wants a writable template; the random part keeps two writers
    // (two copies of the game) from sharing a temporary file.
    std::string pattern = target_.string() + kTemporaryInfix + "XXXXXX";
    // mkstemp replaces the six X characters in place, so it needs a modifiable buffer ending in a
    // null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        error = LastError();
        return false;
    }
    temporary_ = std::filesystem::path(name.data());
    // The data is flushed before any rename; otherwise a power cut could leave the target's name
    // on incomplete contents.
    bool ok = WriteFully(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (!ok) {
        error = LastError();
    }
    // The descriptor is closed even after a failure, but a close error is reported only when
    // nothing failed earlier, which keeps the first cause.
    if (::close(descriptor) != 0 && ok) {
        error = LastError();
        ok = false;
    }
    if (!ok) {
        RemoveTemporary();
    }
    return ok;
}

bool AtomicFileWriter::Commit(std::error_code& error) {
    error.clear();
    if (temporary_.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // Both names are in the same folder, so the rename stays on one file system and replaces the
    // target in a single step.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = LastError();
        RemoveTemporary();
        return false;
    }
    // Forgotten once renamed, so the destructor has nothing to remove.
    temporary_.clear();
    Files::FlushFolder(target_.parent_path());
    return true;
}

int AtomicFileWriter::RemoveLeftovers(const std::filesystem::path& target,
                                      std::chrono::seconds minimumAge) {
    namespace fs = std::filesystem;
    // For save.json the prefix is save.json.tmp-, 14 characters, so only names of exactly 20
    // characters match.
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    constexpr size_t kRandomPart = 6;  // the XXXXXX of mkstemp
    std::error_code error;
    // A bare file name has no parent path, and an empty path cannot be listed.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        // Young ones may belong to another copy of the game saving right now.
        if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix) ||
            !entry->is_regular_file(ignored) ||
            now - entry->last_write_time(ignored) < minimumAge) {
            continue;
        }
        // Files that could not be removed are skipped and not counted.
        removed += fs::remove(entry->path(), ignored) ? 1 : 0;
    }
    return removed;
}

void AtomicFileWriter::RemoveTemporary() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace engine
