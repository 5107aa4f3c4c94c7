/*
 * Decodes UTF-8 into code points and encodes them again, putting `REPLACEMENT_CHARACTER` for
 * whatever is malformed instead of failing. `Decode` takes one character at a time off the front
 * with `TakeOne`, and `ToUpper` works on the decoded form.
 */
#include "platform/ui/text/utf8.h"

#include <array>
#include <bit>

namespace duskar::Utf8 {
namespace {

/// The smallest code point that needs a sequence of each length; a smaller one there is an overlong form.
constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Reads the character at the start of `text`, and takes it off.
char32_t TakeOne(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    // Only the first byte goes for now, so that after a bad sequence the next call reads on from
    // the byte behind it.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT_CHARACTER;

    // For é, C3 A9, the lead byte leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < SMALLEST_OF_LENGTH[length] || !IsScalar(code)) return REPLACEMENT_CHARACTER;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    while (!text.empty()) codes += TakeOne(text);
    return codes;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!IsScalar(code)) code = REPLACEMENT_CHARACTER;
        if (code < SMALLEST_OF_LENGTH[2]) {
            bytes += static_cast<char>(code);
            continue;
        }
        const int length = code < SMALLEST_OF_LENGTH[3] ? 2 : code < SMALLEST_OF_LENGTH[4] ? 3 : 4;
        // The shift leaves as many leading ones in the low byte as the sequence has bytes: C0, E0
        // or F0.
        bytes += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string ToUpper(std::string_view text) {
    std::u32string codes = Decode(text);
    for (char32_t& code : codes) {
        // Each capital stands 0x20 below its small letter. ÷ would turn into ×, and ÿ has no
        // capital in Latin-1, so both stay.
        const bool isLower = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
        if (isLower) code -= U'a' - U'A';
    }
    return Encode(codes);
}

}  // namespace duskar::Utf8
