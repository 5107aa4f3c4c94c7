/*
 * Turns the text of recipe files into `Recipe` values, and evaluates the curves in them. A block's
 * heading gives the kind, name and settings, and each line of its body becomes one layer. A
 * setting that is left out keeps the default of its struct, and bad input throws through `Fail`
 * with its line. Curve points at or below zero are refused on reading, which `Curve::At` depends
 * on.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "bake/sound/audio.h"

namespace duskar::bake {
namespace {

constexpr float MAX_SECONDS = 30;
constexpr float MIN_SECONDS = 0.001f;
constexpr float MIN_HZ = 10;
constexpr float MAX_HZ = 14000;
constexpr float MAX_VARIANTS = 8;

Wave ParseWave(const SourceLine& line) {
    static const std::map<std::string, Wave> WAVES = {
        {"sine", Wave::Sine}, {"tri", Wave::Triangle}, {"square", Wave::Square}, {"pulse", Wave::Pulse},
        {"saw", Wave::Saw},   {"pluck", Wave::Pluck},  {"noise", Wave::Noise},   {"crackle", Wave::Crackle}};
    const auto wave = WAVES.find(line.words.front());
    if (wave == WAVES.end()) line.Fail(fmt::format("unknown wave '{}'", line.words.front()));
    return wave->second;
}

// A capital letter marks a note; other text must be a number in hertz. 'A4' is note 69, a shift of
// 0 semitones, hence 440. Notes need no range check here, as `Note` gives only 11 to 120, about 15
// to 8372 Hz.
float ParseFrequency(const SourceLine& line, std::string_view text) {
    if (text.empty() || !std::isupper(static_cast<unsigned char>(text[0]))) return line.Number(text, MIN_HZ, MAX_HZ);
    return REFERENCE_HZ * SemitonesToRatio(static_cast<float>(line.Note(text) - REFERENCE_NOTE));
}

SoundLayer ParseLayer(const SourceLine& line) {
    SoundLayer layer{.wave = ParseWave(line)};
    LineSettings settings(line, 1);
    auto readList = [&](const std::string& key, char separator, std::vector<float>& values, auto parse) {
        const auto text = settings.Take(key);
        if (!text) return;
        // Without this the written points would follow the default one, and 'pitch=200' would
        // glide from 440 to 200.
        values.clear();
        for (std::string_view item : SplitAt(*text, separator)) values.push_back(parse(item));
    };
    auto readFrequencies = [&](const std::string& key, Curve& curve) {
        readList(key, '>', curve.points, [&](std::string_view item) { return ParseFrequency(line, item); });
    };
    auto readWobble = [&](const std::string& key, Wobble& wobble, float maxDepth) {
        const auto text = settings.Take(key);
        if (!text) return;
        const std::vector<std::string_view> pair = SplitAt(*text, ',');
        if (pair.size() != 2) line.Fail(fmt::format("'{}' takes a rate and a depth", key));
        wobble = {line.Number(pair[0], 0, 100), line.Number(pair[1], 0, maxDepth)};
    };

    readFrequencies("pitch", layer.pitch);
    settings.Read("detune", layer.detune, 0, 100);
    settings.Read("fm", layer.fmRatio, 0, 20);
    // The lowest depth is above zero because a curve divides by its points.
    readList("depth", '>', layer.fmDepth.points, [&](std::string_view item) { return line.Number(item, 0.01f, 20); });
    readWobble("vib", layer.vibrato, 12);
    readWobble("trem", layer.tremolo, 1);
    settings.Read("drive", layer.drive, 0, 20);

    readFrequencies("lp", layer.lowPass);
    readFrequencies("bp", layer.bandPass);
    readFrequencies("hp", layer.highPass);
    settings.Read("q", layer.resonance, 0.5f, 30);

    settings.Read("at", layer.start, 0, MAX_SECONDS);
    settings.Read("len", layer.length, MIN_SECONDS, MAX_SECONDS);
    settings.Read("attack", layer.attack, MIN_SECONDS, MAX_SECONDS);
    settings.Read("decay", layer.decay, 0, 10);
    settings.Read("sustain", layer.sustain, 0, 1);
    settings.Read("release", layer.release, MIN_SECONDS, MAX_SECONDS);
    settings.Read("gain", layer.gain, 0.01f, 10);

    readList("steps", ',', layer.steps, [&](std::string_view item) { return line.Number(item, -36, 36); });
    settings.Read("every", layer.stepSeconds, 0, MAX_SECONDS);
    settings.Read("fade", layer.stepFade, 0, 2);
    // Must come after all the reads, since whatever is still untaken here counts as unknown.
    settings.Finish();
    // The default attack counts too: 'len=0.001' alone fails, as 0.002 is not shorter. A length of
    // 0 is open-ended and skips the check.
    if (layer.length > 0 && layer.attack >= layer.length) line.Fail("'attack' must be shorter than 'len'");
    return layer;
}

Recipe ParseRecipe(const SourceBlock& block) {
    const SourceLine& head = block.head;
    const std::string& kind = head.words.front();
    if (kind != "sound" && kind != "instrument") head.Fail("expected 'sound' or 'instrument'");
    Recipe recipe{.name = head.Word(1, "a name"),
                  .heading = head,
                  .isInstrument = kind == "instrument",
                  .fingerprint = block.Fingerprint(0)};
    // An effect's name becomes a file name, and `NameOf` in the baker would cut off whatever
    // follows a dot.
    if (recipe.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        head.Fail("a name is made of small letters, digits and '_'");
    }

    LineSettings settings(head, 2);
    // An instrument's heading takes no settings: they stay untaken, so `Finish` refuses them.
    if (!recipe.isInstrument) {
        if (const auto count = settings.Take("variants")) {
            // A fraction is dropped, so 2.7 makes 2.
            recipe.variants = static_cast<int>(head.Number(*count, 2, MAX_VARIANTS));
        }
        settings.Read("level", recipe.level, -20, 3);
        settings.Read("loop", recipe.loopSeconds, 0.5f, MAX_SECONDS);
        settings.Read("reverb", recipe.reverb, 0, 1);
    }
    settings.Finish();

    if (block.body.empty()) head.Fail(fmt::format("'{}' has no layers", recipe.name));
    for (const SourceLine& line : block.body) {
        recipe.layers.push_back(ParseLayer(line));
        if (recipe.layers.back().length == 0 && !recipe.isInstrument && recipe.loopSeconds == 0) {
            line.Fail("a layer needs 'len' unless its sound loops");
        }
    }
    return recipe;
}

}  // namespace

// Interpolates by ratio, so equal steps of progress multiply by equal factors: 200 to 800 passes
// 400 halfway, not 500. Progress past 1 holds the last point. It must not be negative, and the
// curve must not be empty, or the size less one wraps round.
float Curve::At(float progress) const {
    if (points.size() == 1) return points.front();
    const float position = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
    // Capped so that progress 1 still has a point after it: with three points the position is 2,
    // the index 1 and the exponent 1.
    const std::size_t index = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<float>(index));
}

std::vector<Recipe> ParseRecipes(const std::string& file, std::string_view text) {
    std::vector<Recipe> recipes;
    for (const SourceBlock& block : ReadBlocks(file, text)) recipes.push_back(ParseRecipe(block));
    return recipes;
}

}  // namespace duskar::bake
