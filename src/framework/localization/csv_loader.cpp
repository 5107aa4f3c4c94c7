/*
 * Turns the table's text into a dictionary for one language. `GetDictionaryValues` takes the
 * header line to find the column, then splits each further line into cells and keeps the key with
 * that column's text. Lines are cut before quotes are looked at, so no cell can hold a real line
 * break.
 */
#include "framework/localization/csv_loader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/assets/assets.h"

namespace duskar {
namespace {

constexpr std::string_view TABLE_FILE = "Localization/Langs.csv";
constexpr char LINE_SEPARATOR = '\n';
constexpr char SURROUND = '"';
constexpr std::string_view QUOTED_FIELD_SEPARATOR = "\",\"";

/// How many quoted fields of the header come before the one that names the language. An unquoted header is one field.
int HeaderOffset(std::string_view header, std::string_view language) {
    const size_t name = header.find(language);
    if (name == std::string_view::npos) throw std::runtime_error(fmt::format("{} has no {}", TABLE_FILE, language));

    int offset = 0;
    // A search that finds nothing gives `npos`, which is not below `name`, so it ends the loop as
    // well.
    for (size_t at = header.find(QUOTED_FIELD_SEPARATOR); at < name;
         at = header.find(QUOTED_FIELD_SEPARATOR, at + QUOTED_FIELD_SEPARATOR.size())) {
        ++offset;
    }
    return offset;
}

std::string_view Trimmed(std::string_view cell) {
    // A cell of only blanks and quotes finds no other character, and the `min` then empties it
    // instead of cutting past its end.
    cell.remove_prefix(std::min(cell.find_first_not_of(" \""), cell.size()));
    return cell.substr(0, cell.find_last_not_of("\r\"") + 1);
}

/// Splits at each comma that an even number of quotes follows.
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    // In `a,"b,c"` the first comma has two quotes ahead and splits, while the second has one and
    // stays in its cell.
    auto quotesAhead = std::ranges::count(row, SURROUND);
    size_t start = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == SURROUND) --quotesAhead;
        if (row[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(Trimmed(row.substr(start, i - start)));
        start = i + 1;
    }
    cells.push_back(Trimmed(row.substr(start)));
    return cells;
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find(LINE_SEPARATOR));
    // The extra 1 steps over the separator, and the `min` covers a last line that has none.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

void CsvLoader::LoadCSV() { _csvFile = Assets::ReadText(TABLE_FILE); }

CsvLoader::Texts CsvLoader::GetDictionaryValues(std::string_view attributeID, int attributeOrder) const {
    std::string_view rest = _csvFile;
    // For the header `key,SPANISH,ENGLISH` the offset is 0, so an order of 2 reads the ENGLISH
    // column.
    const size_t column = attributeOrder + HeaderOffset(TakeLine(rest), attributeID);

    Texts texts;
    while (!rest.empty()) {
        const std::vector<std::string_view> cells = Cells(TakeLine(rest));
        if (cells.size() > column) texts.emplace(cells.front(), cells[column]);
    }
    return texts;
}

}  // namespace duskar
