/*
 * Turns the JSON text of a sound table into entries, all or nothing: the first bad item ends the
 * parse and drops those already read. Reading from disk only fetches the text and hands it on to
 * the parser, so text from elsewhere goes through the same checks. Each stage puts its own context
 * in front of the message from the stage below.
 */
#include "engine/audio/SoundTableFile.h"

#include <filesystem>

#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

// Id and file are required, volume and loop optional: a missing one keeps the default in Entry,
// while one of the wrong type fails the item.
std::optional<SoundTableFile::Entry> ReadEntry(const nlohmann::json& item,
                                               const std::filesystem::path& folder,
                                               std::string& problem) {
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string() ||
        !item.contains("file") || !item["file"].is_string()) {
        problem = "an entry lacks a text \"id\" or \"file\"";
        return std::nullopt;
    }
    SoundTableFile::Entry entry;
    entry.id = item["id"].get<std::string>();
    entry.file = item["file"].get<std::string>();
    // Resolved as text without touching the disk: folder "data/tables" and file "../a.ogg" give
    // "data/a.ogg". An absolute file replaces the folder.
    entry.path = (folder / entry.file).lexically_normal().string();
    if (item.contains("volume")) {
        // The negated >= turns away a NaN as well; 0 and 1 themselves pass.
        if (!item["volume"].is_number() || !(item["volume"].get<double>() >= 0.0) ||
            item["volume"].get<double>() > 1.0) {
            problem = "the volume of \"" + entry.id + "\" is not a number from 0 to 1";
            return std::nullopt;
        }
        entry.volume = item["volume"].get<float>();
    }
    if (item.contains("loop")) {
        if (!item["loop"].is_boolean()) {
            problem = "the loop flag of \"" + entry.id + "\" is not true or false";
            return std::nullopt;
        }
        entry.loop = item["loop"].get<bool>();
    }
    return entry;
}

}  // namespace

std::optional<std::vector<SoundTableFile::Entry>> SoundTableFile::Read(const std::string& path,
                                                                       std::string& error) {
    const std::optional<std::string> text = Files::ReadText(path, FileLimits::kTableBytes, error);
    if (!text) {
        // Only the prefix is added here, so the path in the message has to come from Files.
        error = "Sound table " + error;
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

std::optional<std::vector<SoundTableFile::Entry>> SoundTableFile::Parse(std::string_view text,
                                                                        const std::string& path,
                                                                        std::string& error) {
    const nlohmann::json root = ParseDepthLimited(text, error);
    if (root.is_discarded()) {
        error = "Sound table " + path + ": " + error;
        return std::nullopt;
    }
    if (!root.is_array()) {
        error = "Sound table " + path + ": not a JSON array of sounds";
        return std::nullopt;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<Entry> entries;
    for (const nlohmann::json& item : root) {
        std::string problem;
        auto entry = ReadEntry(item, folder, problem);
        if (!entry) {
            error = "Sound table " + path + ": " + problem;
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    // An empty array gives an empty list, not a failure, and repeated ids all stay.
    return entries;
}

}  // namespace engine
