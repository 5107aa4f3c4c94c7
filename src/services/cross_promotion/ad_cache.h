#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace duskar {

/// Downloaded files of one kind, one for each ad id, with a few texts about each. The files lie in the data folder and
/// are listed in settings numbered from 0 without gaps, each "id,path,text,...".
///
/// Ids come from a server and settings can be edited, so a file's path is always made from a checked id, never read.
class AdCache {
public:
    struct Entry {
        std::string id;
        std::vector<std::string> texts;
    };

    AdCache(std::string keyPrefix, std::string extension, size_t textCount)
        : _keyPrefix(std::move(keyPrefix)), _extension(std::move(extension)), _textCount(textCount) {}

    /// Only letters, digits, "-" and "_". Logs an error for any other.
    static bool CheckId(std::string_view id);

    /// Reads the settings, skipping malformed entries and ids that it holds already.
    void Load();

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view id) const;
    std::filesystem::path FileOf(const std::string& id) const;
    /// The number of the setting that lists the id, or -1.
    int IndexOf(std::string_view id) const;

    /// Commas, which a setting cannot hold, are dropped from the texts. Throws when the file cannot be written.
    void Add(Entry entry, std::string_view content);
    /// Does nothing for an id that is not held.
    void Remove(const std::string& id);

private:
    std::string Key(size_t index) const { return _keyPrefix + std::to_string(index); }
    void Store() const;

    std::string _keyPrefix;
    std::string _extension;
    size_t _textCount;
    std::vector<Entry> _entries;
};

}  // namespace duskar
