/*
 * Parses indented text into a tree of statements and stores its top-level `sprite` and `part`
 * blocks by name. AddSource runs ParseStatements, then walks the result in order, so each
 * definition gets a copy of the `let` lines above it. The sprite list points into the map, whose
 * elements stay in place as more are added.
 */
#include "bake/art/script.h"

#include <sstream>

#include "bake/common/source_error.h"

namespace duskar::bake {
namespace {

std::vector<Statement> ParseStatements(const std::string& text) {
    // The pointers lead into body vectors that can still grow. Before a new line is added to a
    // body, its siblings are popped, so no open pointer is left to an element that may move.
    struct OpenBlock {
        int indent;
        Statement* statement;
    };
    Statement root;
    // An indent of -1 keeps the root below every line, so the stack never runs empty.
    std::vector<OpenBlock> open{{-1, &root}};
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const int indent = static_cast<int>(first);
        while (open.back().indent >= indent) open.pop_back();

        Statement* statement = &open.back().statement->body.emplace_back(Statement{.line = number});
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // `a b : c` makes c a child of `a b` on the same line, and lines indented under it
            // then belong to c.
            if (word == ":" && !statement->words.empty()) {
                statement = &statement->body.emplace_back(Statement{.line = number});
            } else {
                statement->words.push_back(word);
            }
        }
        open.push_back({indent, statement});
    }
    return std::move(root.body);
}

}  // namespace

void Script::AddSource(const std::string& file, const std::string& text) {
    std::vector<Statement> constants;
    for (Statement& statement : ParseStatements(text)) {
        const std::string keyword = statement.words[0];
        const int line = statement.line;
        if (keyword != "sprite" && keyword != "part" && keyword != "let") {
            throw SourceError(file, line, fmt::format("expected 'sprite', 'part' or 'let', not '{}'", keyword));
        }
        if (statement.words.size() < 2) throw SourceError(file, line, fmt::format("'{}' needs a name", keyword));
        if (keyword == "let") {
            constants.push_back(std::move(statement));
            continue;
        }
        const std::string name = statement.words[1];
        if (const Definition* taken = Find(name)) {
            throw SourceError(
                file, line, fmt::format("'{}' is already defined at {}:{}", name, taken->file, taken->statement.line));
        }
        const Definition& added = _definitions[name] = {file, std::move(statement), constants};
        if (added.IsSprite()) _sprites.push_back(&added);
    }
}

const Definition* Script::Find(const std::string& name) const {
    const auto found = _definitions.find(name);
    return found == _definitions.end() ? nullptr : &found->second;
}

}  // namespace duskar::bake
