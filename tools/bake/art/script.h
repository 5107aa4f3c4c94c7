#pragma once

#include <map>
#include <string>
#include <vector>

namespace duskar::bake {

/// One line of an art source, with the lines indented under it.
struct Statement {
    int line = 0;
    std::vector<std::string> words;
    std::vector<Statement> body;
};

/// A `sprite` or a `part`, and the file that it is written in.
struct Definition {
    std::string file;
    Statement statement;
    /// The `let` lines above it that stand outside any block.
    std::vector<Statement> constants;

    const std::string& Name() const { return statement.words[1]; }
    bool IsSprite() const { return statement.words[0] == "sprite"; }
};

/// The definitions of all art sources, by name.
class Script {
public:
    /// Throws SourceError for a line that does not belong or a name that is taken.
    void AddSource(const std::string& file, const std::string& text);

    const Definition* Find(const std::string& name) const;
    /// In the order they are written.
    const std::vector<const Definition*>& Sprites() const { return _sprites; }

private:
    std::map<std::string, Definition> _definitions;
    std::vector<const Definition*> _sprites;
};

}  // namespace duskar::bake
