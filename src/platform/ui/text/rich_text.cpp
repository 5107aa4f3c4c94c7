/*
 * Splits text into characters that each carry their own size, colour and picture index. Parser
 * walks from one closing bracket to the next, passes what stands between brackets to ApplyTag, and
 * writes a refused tag out as letters. Opening tags push onto separate stacks for colour and size,
 * and Add reads only the top of each, so nested relative sizes do not multiply and the two kinds
 * may overlap.
 */
#include "platform/ui/text/rich_text.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/ui/text/utf8.h"

namespace duskar {
namespace {

constexpr float MAX_SIZE_VALUE = 10000;

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::White()},       {"black", Color::Black()},
    {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.02f, 1}},
    {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
};

/// What follows `prefix` in a tag, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::string_view value = tag.substr(prefix.size());
    // A lone quotation mark is not a pair, hence the check on the length.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With nothing after the prefix, the tag is refused and stays in the text.
    if (value.empty()) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: `12px` is refused, not read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == value) return color;
    }
    return Color::FromHex(value);
}

class Parser {
public:
    RichText Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.find('>');
            // Searches back from the closing bracket for the nearest opening one, so in `a < b
            // <size=48>` the first `<` remains a letter. Without a closing bracket, all the rest
            // is letters.
            const size_t open = close == std::string_view::npos ? close : text.rfind('<', close);
            if (open == std::string_view::npos) {
                // A `>` with nothing opened before it, as in `2 > 1`, is a letter. It is consumed
                // with the text before it, so each pass of the loop shortens the text.
                const std::string_view letters = close == std::string_view::npos ? text : text.substr(0, close + 1);
                AddLetters(letters);
                text.remove_prefix(letters.size());
                continue;
            }
            AddLetters(text.substr(0, open));
            if (!ApplyTag(text.substr(open + 1, close - open - 1))) AddLetters(text.substr(open, close - open + 1));
            text.remove_prefix(close + 1);
        }
        return std::move(_result);
    }

private:
    // The default leaves the label's font size as it is.
    struct Size {
        float fixed = 0;
        float relative = 1;
    };

    bool ApplyTag(std::string_view tag) {
        using Kind = InlinePicture::Kind;
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (const auto value = ValueAfter(tag, "color=")) return Open(_colors, ReadColor(*value));
        if (const auto value = ValueAfter(tag, "size=")) return Open(_sizes, ReadSize(*value));
        if (const auto name = ValueAfter(tag, "glyph ")) return AddPicture({Kind::ActionGlyph, std::string(*name)});
        if (const auto name = ValueAfter(tag, "sprite name="))
            return AddPicture({Kind::SpriteName, std::string(*name)});
        if (const auto value = ValueAfter(tag, "sprite=")) {
            const auto index = ReadNumber<int>(*value);
            // A value that is not a whole number makes this false, and the tag is then shown as
            // text.
            return index && AddPicture({Kind::SpriteIndex, "", *index});
        }
        return false;
    }

    static std::optional<Size> ReadSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        // Noted before the sign is removed, as it decides how the number is used. At a font size
        // of 40, `48` gives {48, 0} and so 48, `+8` gives {8, 1} and so 48, and `150%` gives {0,
        // 1.5} and so 60.
        const bool isStep = value.starts_with('+') || value.starts_with('-');
        if (isPercent) value.remove_suffix(1);
        // `from_chars` accepts a minus sign but no plus.
        if (value.starts_with('+')) value.remove_prefix(1);
        const auto number = ReadNumber<float>(value);
        // Written as a negated comparison so that NaN, which `from_chars` can read, is refused
        // too.
        if (!number || !(std::abs(*number) <= MAX_SIZE_VALUE)) return std::nullopt;
        if (isPercent) return Size{0, *number / 100};
        return Size{*number, isStep ? 1.0f : 0.0f};
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be read pushes nothing, and the false result keeps the tag
        // visible.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is swallowed without effect. One that is never
        // closed lasts to the end of the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool AddPicture(InlinePicture picture) {
        // The index is the length of the list before the picture joins it, so these two steps must
        // keep their order.
        Add(StyledCharacter::PICTURE, static_cast<int>(_result.pictures.size()));
        _result.pictures.push_back(std::move(picture));
        return true;
    }

    void AddLetters(std::string_view letters) {
        for (const char32_t code : Utf8::Decode(letters)) Add(code, -1);
    }

    void Add(char32_t code, int picture) {
        const Size size = _sizes.empty() ? Size() : _sizes.back();
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _result.characters.push_back({code, picture, color, size.fixed, size.relative});
    }

    RichText _result;
    std::vector<Color> _colors;
    std::vector<Size> _sizes;
};

}  // namespace

RichText RichText::Parse(std::string_view text) { return Parser().Parse(text); }

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    // Size, colour and picture keep their defaults, so each character has the label's own look.
    for (const char32_t code : Utf8::Decode(text)) plain.characters.push_back({.code = code});
    return plain;
}

}  // namespace duskar
