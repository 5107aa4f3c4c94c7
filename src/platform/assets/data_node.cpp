/*
 * Reads YAML text into a tree of immutable nodes and gives checked access to what they hold.
 * `Parse` runs a short-lived `Parser`, which pulls libyaml's events one at a time while `Node`
 * calls itself for nested lists and maps. Every finished value sits behind a shared pointer to
 * const, so copying a node copies only the pointer. The `With` functions build a changed copy and
 * leave the source alone. Mistakes in what a value holds go through `Fail`, which puts the file,
 * line and key in front of the message.
 */
#include "platform/assets/data_node.h"

#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <yaml.h>

namespace duskar {

// `WithText`, `WithItems` and `WithEntries` fill this by position, so the order of the members
// matters.
struct DataNode::Value {
    Kind kind = Kind::Null;
    // One string shared by all nodes of a parse. Null in a default-made node, for which `Fail`
    // prints "?".
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<DataNode> children;
};

/// Turns libyaml's events into a tree.
class DataNode::Parser {
public:
    Parser(std::string_view yaml, std::string fileName) : _file(std::make_shared<std::string>(std::move(fileName))) {
        yaml_parser_initialize(&_parser);
        // An empty view may hold a null pointer, which libyaml does not accept as input.
        const char* text = yaml.empty() ? "" : yaml.data();
        // libyaml keeps this pointer and does not copy the text, so the text has to outlive the
        // parser.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text), yaml.size());
    }
    Parser(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    DataNode Document() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) return DataNode(Value{.file = _file, .line = 1});
        Advance();
        DataNode root = Node({});
        Advance();  // finds what is wrong after the root
        return root;
    }

private:
    yaml_event_type_t Advance() {
        // Frees the strings of the previous event, so whatever is still needed from it must be
        // copied before the next call.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw DataError(fmt::format("{}:{}: {}", *_file, _parser.problem_mark.line + 1, _parser.problem));
        }
        return _event.type;
    }

    static std::string Text(const yaml_char_t* text) { return reinterpret_cast<const char*>(text); }

    /// The value that starts at the current event.
    DataNode Node(std::string key) {
        // Expects the value's first event to be current and leaves its last one current, so the
        // caller advances before reading on. libyaml counts lines from 0, hence the + 1.
        Value value{.file = _file, .line = static_cast<int>(_event.start_mark.line) + 1, .key = std::move(key)};
        if (_event.type == YAML_ALIAS_EVENT) {
            const auto found = _anchors.find(Text(_event.data.alias.anchor));
            if (found == _anchors.end()) DataNode(value).Fail("unknown alias");
            // The copy takes the alias's key but keeps the anchor's line, so a later mistake
            // points to where the value is written.
            return found->second.WithKey(value.key);
        }

        const yaml_char_t* anchorText = _event.type == YAML_SCALAR_EVENT           ? _event.data.scalar.anchor
                                        : _event.type == YAML_SEQUENCE_START_EVENT ? _event.data.sequence_start.anchor
                                                                                   : _event.data.mapping_start.anchor;
        const std::string anchor = anchorText ? Text(anchorText) : "";
        if (_event.type == YAML_SCALAR_EVENT) {
            ReadScalar(value);
        } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
            value.kind = Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT) value.children.push_back(Node(value.key));
        } else {
            ReadMap(value);
        }

        DataNode node(std::move(value));
        // Stored only once the value is complete, so an alias cannot refer to the value that
        // encloses it. A later anchor of the same name replaces the earlier one.
        if (!anchor.empty()) _anchors[anchor] = node;
        return node;
    }

    void ReadScalar(Value& value) const {
        value.text = Text(_event.data.scalar.value);
        const bool plain = _event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // Only unquoted text can be Null: `a:` and `a: ~` are, while `a: "~"` is a scalar.
        const bool null = plain && (value.text.empty() || value.text == "~" || value.text == "null");
        value.kind = null ? Kind::Null : Kind::Scalar;
    }

    void ReadMap(Value& value) {
        value.kind = Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const DataNode key = Node(value.key);
            for (const DataNode& earlier : value.children) {
                // libyaml lets repeated keys through. The key node carries the name of the
                // enclosing map, so it is renamed for the message to name the repeated key.
                if (earlier.Key() == key.Text()) key.WithKey(key.Text()).Fail("given twice");
            }
            Advance();
            value.children.push_back(Node(key.Text()));
        }
    }

    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, DataNode> _anchors;
};

DataNode::DataNode() : DataNode(Value{}) {}
DataNode::DataNode(Value value) : _value(std::make_shared<Value>(std::move(value))) {}

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    return Parser(yaml, std::move(fileName)).Document();
}

DataNode::Kind DataNode::GetKind() const { return _value->kind; }
const std::string& DataNode::Key() const { return _value->key; }

const std::string& DataNode::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return _value->text;
}

namespace {

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view expected) {
    const std::string& text = node.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so the end is checked as well:
    // "1.5" read as an int stops at the dot and fails. It also accepts "inf" and "nan" for a
    // float, which `isfinite` turns down.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        node.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
    }
    return number;
}

}  // namespace

float DataNode::Float() const { return ParseNumber<float>(*this, "a number"); }
int DataNode::Int() const { return ParseNumber<int>(*this, "a whole number"); }

bool DataNode::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not \"{}\"", Text()));
    return Text() == "true";
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _value->children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _value->children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    // A scalar or a list fails here; only a map or Null can answer that the key is absent.
    for (const DataNode& entry : Entries()) {
        if (entry.Key() == key) return &entry;
    }
    return nullptr;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry) Fail(fmt::format("\"{}\" is missing", key));
    return *entry;
}

void DataNode::Fail(std::string_view problem) const {
    const std::string field = Key().empty() ? "" : Key() + ": ";
    throw DataError(fmt::format("{}:{}: {}{}", _value->file ? *_value->file : "?", _value->line, field, problem));
}

DataNode DataNode::WithKey(std::string key) const {
    // Copies the list of children but not what lies below them, since each child is a shared
    // pointer. The children keep their own keys.
    Value value = *_value;
    value.key = std::move(key);
    return DataNode(std::move(value));
}

DataNode DataNode::WithText(std::string text) const {
    return DataNode(Value{Kind::Scalar, _value->file, _value->line, Key(), std::move(text)});
}

DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    return DataNode(Value{Kind::List, _value->file, _value->line, Key(), {}, std::move(items)});
}

DataNode DataNode::WithEntries(std::vector<DataNode> entries) const {
    return DataNode(Value{Kind::Map, _value->file, _value->line, Key(), {}, std::move(entries)});
}

}  // namespace duskar
