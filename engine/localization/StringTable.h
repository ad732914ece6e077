#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A string table: keys in file order, one column of UTF-8 texts per locale
// code. Read from CSV (RFC 4180: fields separated by commas, quoted with
// double quotes when they hold commas, quotes or line breaks, a quote inside
// quotes doubled; CRLF or LF line ends; a UTF-8 byte order mark is skipped).
// The header is "key,<code>,<code>...".
class StringTable {
public:
    struct Entry {
        std::string key;
        std::vector<std::string> values;  // one per locale column
    };

    // Parses CSV text; on failure returns nullopt and writes why (with the line) to error.
    static std::optional<StringTable> Parse(std::string_view csv, std::string& error);
    // Reads a file; the error names the file.
    static std::optional<StringTable> Load(const std::string& path, std::string& error);
    // Splits CSV text into records of fields; nullopt on an unterminated quote.
    static std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view csv,
                                                                         std::string& error);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<std::string>& LocaleCodes() const { return codes_; }
    bool HasLocale(const std::string& code) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry's row number (0 = first key): the table's numeric key id.
    std::optional<size_t> KeyId(const std::string& key) const;

    // The text of a key in a locale; an empty cell falls back to the first
    // locale column. Null when the key is unknown.
    const std::string* Find(const std::string& key, const std::string& localeCode) const;

private:
    std::string name_;
    std::vector<std::string> codes_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
