/*
 * Blends colours and moves images between memory and PNG files. Reading goes through stb_image and
 * copies the decoded pixels in one block. Writing builds the file in memory, from packed rows to
 * finished chunks, and hands it over in a single write.
 */
#include "bake/art/image.h"

#include <cstring>

#include <stb_image.h>
#include <zlib.h>

#include "bake/common/files.h"

namespace duskar::bake {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, data.size());
    // The length counts only the data, while the checksum covers type and data, so the start is
    // taken after the length.
    const std::size_t start = out.size();
    out.append(type).append(data);
    AppendBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), out.size() - start));
}

}  // namespace

Rgba Over(Rgba top, Rgba bottom) {
    // Besides being quick, this keeps total above zero for the divisions below.
    if (top.a == 255 || bottom.a == 0) return top;
    // Weights are alphas times 255. A top alpha of 128 over an opaque bottom gives 32640 + 32385 =
    // 65025, and 65025 / 255 is an alpha of 255 again.
    const int upper = top.a * 255;
    const int lower = bottom.a * (255 - top.a);
    const int total = upper + lower;
    const auto mix = [&](int a, int b) {
        return static_cast<std::uint8_t>((a * upper + b * lower + total / 2) / total);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<std::uint8_t>(total / 255)};
}

Image ReadPng(const std::filesystem::path& path) {
    int width = 0, height = 0;
    // The 4 asks for RGBA whatever the file holds, so the buffer matches the layout of Rgba.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, nullptr, 4);
    if (!data) throw std::runtime_error(path.string() + ": error: not a readable PNG");
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), data, image.Bytes().size());
    stbi_image_free(data);
    return image;
}

// Unfiltered rows through zlib suit flat pixel art, and are many times quicker than stb's writer.
void WritePng(const std::filesystem::path& path, const Image& image) {
    constexpr int COMPRESSION_LEVEL = 3;
    const std::size_t stride = image.width * sizeof(Rgba);
    std::string rows;
    rows.reserve((stride + 1) * image.height);
    // Each row starts with a filter byte, here 0 for none, which is why the reserve counts stride
    // + 1.
    for (int y = 0; y < image.height; ++y) rows.append(1, '\0').append(image.Bytes().substr(y * stride, stride));

    // Starts as the worst case; compress2 replaces it with the real size, and the resize below
    // cuts off the unused tail.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                  rows.size(), COMPRESSION_LEVEL) != Z_OK) {
        throw std::runtime_error("cannot compress " + path.string());
    }
    packed.resize(size);

    std::string header;
    AppendBigEndian(header, image.width);
    AppendBigEndian(header, image.height);
    header.append({8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, not interlaced

    std::string file = "\x89PNG\r\n\x1a\n";
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", packed);
    AppendChunk(file, "IEND", "");
    WriteFile(path, file);
}

}  // namespace duskar::bake
