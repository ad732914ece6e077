/*
 * Turns CSV text into keys with one text per locale, then answers look-ups from them. Load reads
 * the file and hands it to Parse, which has ParseCsv split it into records, checks the header and
 * builds the entries. Each kept row goes into the entry list and its position into a hash index,
 * so the two must stay in step. Failures come back as an empty optional with the reason in the
 * error string.
 */
#include "engine/localization/StringTable.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::optional<std::vector<std::vector<std::string>>> StringTable::ParseCsv(std::string_view csv,
                                                                           std::string& error) {
    if (csv.starts_with("\xEF\xBB\xBF")) {
        csv.remove_prefix(3);
    }
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;        // inside a quoted field
    bool afterQuote = false;    // a quoted field just closed
    bool fieldStarted = false;  // anything seen on this record
    int line = 1;
    int quoteLine = 0;
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
        afterQuote = false;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        record.clear();
        fieldStarted = false;
    };
    // The record a,"b ""c""",d gives the fields a, b "c" and d; commas and line breaks inside
    // quotes are kept as text.
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                // Line feeds inside quotes count too, so errors further down still name the right
                // line.
                line += c == '\n' ? 1 : 0;
                field.push_back(c);
            }
            continue;
        }
        if (c == ',') {
            endField();
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
                ++i;
            }
            endRecord();
            ++line;
        } else if (afterQuote) {
            error = "line " + std::to_string(line) + ": text after a closing quote";
            return std::nullopt;
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted field only at the field's start; in ab"c it is an ordinary
            // character.
            quoted = true;
            quoteLine = line;
            fieldStarted = true;
        } else {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        error = "line " + std::to_string(quoteLine) + ": a quoted field is never closed";
        return std::nullopt;
    }
    // Ends a last record that has no line break after it. Text that ends in a line break has
    // already closed its record, so no empty one is added.
    if (fieldStarted || !field.empty() || !record.empty() || afterQuote) {
        endRecord();
    }
    return records;
}

std::optional<StringTable> StringTable::Parse(std::string_view csv, std::string& error) {
    auto records = ParseCsv(csv, error);
    if (!records) {
        return std::nullopt;
    }
    if (records->empty() || records->front().empty() || records->front().front() != "key") {
        error = "line 1: the header must start with \"key\"";
        return std::nullopt;
    }
    StringTable table;
    const std::vector<std::string>& header = records->front();
    for (size_t column = 1; column < header.size(); ++column) {
        if (header[column].empty()) {
            error = "line 1: column " + std::to_string(column + 1) + " has no locale code";
            return std::nullopt;
        }
        table.codes_.push_back(header[column]);
    }
    for (size_t row = 1; row < records->size(); ++row) {
        std::vector<std::string>& fields = (*records)[row];
        // A blank line parses as one empty field; a row with an empty key, such as ",Hello", is
        // skipped the same way.
        if (fields.empty() || fields.front().empty()) {
            continue;  // blank line
        }
        if (table.index_.contains(fields.front())) {
            Log::Warning("Strings: key \"" + fields.front() +
                         "\" appears twice; the first is used");
            continue;
        }
        Entry entry{std::move(fields.front()), {}};
        // Gives the entry exactly one value per locale column, which Find relies on when it
        // indexes. With en and fr, the row "hi,Hello" stores "Hello" and an empty text; fields
        // past the last column are dropped.
        for (size_t column = 1; column <= table.codes_.size(); ++column) {
            entry.values.push_back(column < fields.size() ? std::move(fields[column])
                                                          : std::string());
        }
        // The size before the append is the new entry's position, and the key must be read before
        // the entry is moved. Skipped rows use up no position.
        table.index_.emplace(entry.key, table.entries_.size());
        table.entries_.push_back(std::move(entry));
    }
    return table;
}

std::optional<StringTable> StringTable::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> content =
        Files::ReadText(path, FileLimits::kStringTableBytes, error);
    if (!content) {
        return std::nullopt;
    }
    std::string why;
    auto table = Parse(*content, why);
    if (!table) {
        error = path + ": " + why;
    }
    return table;
}

bool StringTable::HasLocale(const std::string& code) const {
    for (const std::string& known : codes_) {
        if (known == code) {
            return true;
        }
    }
    return false;
}

std::optional<size_t> StringTable::KeyId(const std::string& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? std::nullopt : std::optional<size_t>(found->second);
}

const std::string* StringTable::Find(const std::string& key, const std::string& localeCode) const {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    const Entry& entry = entries_[found->second];
    for (size_t column = 0; column < codes_.size(); ++column) {
        if (codes_[column] == localeCode && !entry.values[column].empty()) {
            return &entry.values[column];
        }
    }
    // Reached for an unknown locale code as well as for an empty cell. The text may itself be
    // empty, the result is null when the table has no locale columns, and the pointer must not
    // outlive the table.
    return entry.values.empty() ? nullptr : &entry.values.front();
}

}  // namespace engine
