/*
 * Reads whole regular files under a size limit, replaces files through AtomicFileWriter, and sets
 * files aside under time-stamped names. ReadText wraps ReadAll and turns its error code into a
 * message through Describe. KeepAside and KeepCopy share one naming scheme, try a higher number
 * while a name is taken, and then call FlushFolder so that the new folder entry reaches the disk.
 * No state is kept between calls.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/storage/AtomicFileWriter.h"

namespace engine {
namespace {

// Must run before any other call that may set errno, including the close in ~Descriptor; callers
// therefore store the result before they return.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Owns one file descriptor and closes it on every way out of a scope. A negative value, as from a
// failed open, is held but not closed. Copying is deleted because two owners would close the same
// number twice, and the second close could hit a file opened in between.
class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0) {
            ::close(value_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return value_; }

private:
    int value_;
};

// The format gives 16 characters for a four-digit year, well inside the buffer. It resolves whole
// seconds, so two calls within one second give the same stamp; the attempt number in AsideName
// tells such names apart.
std::string UtcTimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// For save.json, attempt 1 gives save.json.unreadable-STAMP and attempt 2 adds "-2". The suffix
// follows the whole name, extension included, so the result stays in the same folder.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& stamp,
                                int attempt) {
    std::string name = file.string() + Files::kKeptAsideInfix + stamp;
    if (attempt > 1) {
        name += '-';
        name += std::to_string(attempt);
    }
    return name;
}

}  // namespace

std::optional<Bytes> Files::ReadAll(const std::filesystem::path& file, std::error_code& error,
                                    size_t maxBytes) {
    error.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer
    // forever; it is refused below as not a regular file. Reads of a regular
    // file do not care about the flag.
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (descriptor.Get() < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat info {};
    // fstat asks about the open descriptor, not the path, so the type and size checked belong to
    // the very file that is read, even if the path is replaced meanwhile.
    if (::fstat(descriptor.Get(), &info) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    // Refuses an oversized file before anything is allocated or read.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[16384];
    while (true) {
        const ssize_t count = ::read(descriptor.Get(), chunk, sizeof chunk);
        if (count < 0) {
            // A signal interrupted the read before any byte arrived, so trying again loses
            // nothing.
            if (errno == EINTR) {
                continue;
            }
            error = LastError();
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        // The file may have grown since fstat, so the limit is tested again before a chunk is
        // added. Exactly maxBytes still passes.
        if (bytes.size() + static_cast<size_t>(count) > maxBytes) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& message) {
    std::error_code error;
    const std::optional<Bytes> bytes = ReadAll(file, error, maxBytes);
    if (!bytes) {
        message = file.string() + ": " + Describe(error, maxBytes);
        return std::nullopt;
    }
    message.clear();
    return std::string(bytes->begin(), bytes->end());
}

std::string Files::Describe(const std::error_code& error, size_t maxBytes) {
    // ReadAll sets this code and the next one itself, for its size and file type checks; other
    // codes keep the system's wording.
    if (error == std::errc::file_too_large) {
        return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
    }
    if (error == std::errc::invalid_argument) {
        return "not a regular file (a folder, device or FIFO is never read)";
    }
    return "cannot open the file (" + error.message() + ")";
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                            std::error_code& error) {
    AtomicFileWriter writer(file);
    // Commit runs only after Write has succeeded, so a failed write is not committed.
    return writer.Write(bytes, error) && writer.Commit(error);
}

std::optional<std::filesystem::path> Files::KeepAside(const std::filesystem::path& file,
                                                      std::error_code& error) {
    error.clear();
    const std::string stamp = UtcTimeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::filesystem::path candidate = AsideName(file, stamp, attempt);
        // link + unlink instead of rename: rename would silently replace a copy
        // kept aside earlier in the same second.
        if (::link(file.c_str(), candidate.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                // Saved first, because the next unlink may change errno. Removing the new link
                // leaves the file under its old name only.
                error = LastError();
                ::unlink(candidate.c_str());
                return std::nullopt;
            }
            FlushFolder(file.parent_path());
            return candidate;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EMLINK) {
            // No hard links here (some file systems): fall back to a rename of
            // a name we just checked is free.
            std::error_code exists;
            if (std::filesystem::exists(candidate, exists)) {
                continue;
            }
            if (::rename(file.c_str(), candidate.c_str()) == 0) {
                FlushFolder(file.parent_path());
                return candidate;
            }
        }
        // Reached after a link error not handled above, such as a missing file, or after a failed
        // rename; errno belongs to the last call that failed.
        error = LastError();
        return std::nullopt;
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

std::optional<std::filesystem::path> Files::KeepCopy(const std::filesystem::path& file,
                                                     std::error_code& error) {
    error.clear();
    const std::string stamp = UtcTimeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::filesystem::path candidate = AsideName(file, stamp, attempt);
        // copy_options::none refuses to replace an existing file.
        if (std::filesystem::copy_file(file, candidate, std::filesystem::copy_options::none,
                                       error)) {
            FlushFolder(file.parent_path());
            return candidate;
        }
        // Only a taken name is worth another attempt. Other failures return with the code that
        // copy_file left in error.
        if (error != std::errc::file_exists) {
            return std::nullopt;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

void Files::FlushFolder(const std::filesystem::path& folder) {
    // A bare name such as save.json has an empty parent_path, which stands for the current folder.
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const Descriptor descriptor(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0) {
        ::fsync(descriptor.Get());
    }
}

}  // namespace engine
