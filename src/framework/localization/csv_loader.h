#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace duskar {

/// Reads the text table: a header that names the languages, then a key and its texts on each line.
class CsvLoader {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    CsvLoader() = default;
    /// Over a table given as text.
    explicit CsvLoader(std::string csvFile) : _csvFile(std::move(csvFile)) {}

    /// Takes the game's own table, data/Localization/Langs.csv.
    void LoadCSV();

    /// Key to text, for the language named `attributeID` whose column is `attributeOrder`. The first row with a key
    /// wins. Throws when the header does not name the language.
    Texts GetDictionaryValues(std::string_view attributeID, int attributeOrder) const;

private:
    std::string _csvFile;
};

}  // namespace duskar
