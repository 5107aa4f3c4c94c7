/*
 * Bakes the sounds whose sources changed and leaves the rest alone. `ReadSources` turns the
 * sources into jobs with fingerprints, keyed by output name; `BakeSounds` compares those with the
 * table of the last bake, deletes sound files that no job claims, and runs the stale jobs in
 * parallel. The table is written twice, first without the stale rows and then with them filled in.
 * Its rows are read back by field order, so writer and reader must change together.
 */
#include "bake/sound/sound_baker.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "bake/common/files.h"
#include "bake/common/parallel.h"
#include "bake/common/source_error.h"
#include "bake/sound/ogg.h"
#include "bake/sound/sequencer.h"
#include "bake/sound/synth.h"

namespace duskar::bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when a change to the synthesis should bake unchanged sources again.
constexpr std::uint64_t SYNTH_VERSION = 1;

/// A sound that the sources ask for: either rendered or, with a `recording`, copied.
struct Job {
    std::uint64_t fingerprint = 0;
    bool loops = false;
    // Owns a copy of what it renders, since the parsed sources are gone by the time it runs.
    std::function<Audio()> render;
    fs::path recording;
};

using Jobs = std::map<std::string, Job>;

fs::path SoundFolder(const fs::path& out) { return out / "sound"; }
fs::path SoundPath(const fs::path& out, const std::string& name) { return SoundFolder(out) / (name + ".ogg"); }
fs::path TablePath(const fs::path& out) { return SoundFolder(out) / "levels.txt"; }

std::string NameOf(const fs::path& file, const fs::path& root) {
    // With the root 'src', 'src/ui/door.score' becomes 'ui/door', with forward slashes on every
    // platform.
    return file.lexically_relative(root).replace_extension().generic_string();
}

void AddEffect(Jobs& jobs, const Recipe& recipe, const std::string& name) {
    for (int variant = 0; variant < recipe.variants; ++variant) {
        // Three variants of 'hit' become 'hit_1' to 'hit_3', so a separate sound named 'hit_1'
        // clashes and fails below.
        const std::string clip = recipe.variants == 1 ? name : fmt::format("{}_{}", name, variant + 1);
        // The variants share one fingerprint and so go stale together.
        Job job{recipe.fingerprint + SYNTH_VERSION, recipe.loopSeconds > 0,
                [recipe, variant] { return RenderEffect(recipe, variant); }};
        if (!jobs.emplace(clip, std::move(job)).second) recipe.heading.Fail(fmt::format("'{}' is made twice", clip));
    }
}

Jobs ReadSources(const fs::path& source) {
    Jobs jobs;
    Instruments instruments;
    // Recipes come first because a score can use an instrument from any of their files.
    for (const fs::path& file : FindFiles(source, ".recipe")) {
        for (const Recipe& recipe : ParseRecipes(file.string(), ReadFile(file))) {
            if (!recipe.isInstrument) {
                AddEffect(jobs, recipe, NameOf(file.parent_path() / recipe.name, source));
            } else if (!instruments.emplace(recipe.name, recipe).second) {
                // Instruments are known by bare name, so two folders can't both define the same
                // one.
                recipe.heading.Fail(fmt::format("'{}' is made twice", recipe.name));
            }
        }
    }
    for (const fs::path& file : FindFiles(source, ".score")) {
        const Score score = ParseScore(file.string(), ReadFile(file), instruments);
        const std::string name = NameOf(file, source);
        Job job{score.fingerprint + SYNTH_VERSION, score.loops, [score] { return RenderScore(score); }};
        if (!jobs.emplace(name, std::move(job)).second) {
            throw SourceError(file.string(), 1, fmt::format("'{}' is made twice", name));
        }
    }
    for (const fs::path& file : FindFiles(source, ".ogg")) {
        // Assigned rather than emplaced: a recording takes the place of a synthesised sound with
        // the same name. Its hash leaves out the synthesis version, which has no bearing on copied
        // bytes.
        jobs[NameOf(file, source)] = {.fingerprint = HashBytes(ReadFile(file)), .recording = file};
    }
    return jobs;
}

BakedSound Bake(const Job& job, const fs::path& target) {
    // A recording is decoded just to measure it, and before the write, so a damaged one throws
    // with the target untouched.
    const Audio audio = job.render ? job.render() : DecodeOgg(job.recording);
    WriteFile(target, job.render ? EncodeOgg(audio) : ReadFile(job.recording));
    return {audio.Seconds(), Peak(audio), Loudness(audio), job.loops, job.fingerprint};
}

void WriteSoundTable(const fs::path& out, const SoundTable& table) {
    std::string text =
        fmt::format("{:<32} {:>8} {:>6} {:>8} {}  {}\n", "name", "seconds", "peak", "loudness", "play", "source");
    for (const auto& [name, sound] : table) {
        // Seconds and levels come back rounded to these digits; the fingerprint, which decides
        // what is stale, is written whole.
        text += fmt::format("{:<32} {:8.2f} {:6.1f} {:8.1f} {}  {}\n", name, sound.seconds, sound.peak, sound.loudness,
                            sound.loops ? "loop" : "once", sound.fingerprint);
    }
    WriteFile(TablePath(out), text);
}

}  // namespace

std::size_t BakeSounds(const fs::path& source, const fs::path& out) {
    const Jobs jobs = ReadSources(source);
    for (const fs::path& file : FindFiles(SoundFolder(out), ".ogg")) {
        if (!jobs.contains(NameOf(file, SoundFolder(out)))) fs::remove(file);
    }

    SoundTable table = ReadSoundTable(out);
    std::erase_if(table, [&](const auto& row) {
        const auto job = jobs.find(row.first);
        return job == jobs.end() || job->second.fingerprint != row.second.fingerprint ||
               !fs::exists(SoundPath(out, row.first));
    });
    // Should this bake be cut short, the table must not vouch for a file that it has replaced.
    WriteSoundTable(out, table);

    std::vector<std::string> stale;
    for (const auto& [name, job] : jobs) {
        // Adds blank rows now, so that the parallel jobs just fill rows of their own and never
        // change the map's structure.
        if (table.try_emplace(name).second) stale.push_back(name);
    }
    ParallelFor(stale.size(),
                [&](std::size_t i) { table.at(stale[i]) = Bake(jobs.at(stale[i]), SoundPath(out, stale[i])); });
    WriteSoundTable(out, table);
    return stale.size();
}

SoundTable ReadSoundTable(const fs::path& out) {
    SoundTable table;
    std::ifstream file(TablePath(out));
    std::string heading;
    // Skips the heading. With no table the stream has already failed, so the loop ends at once and
    // the result is empty. A row that can't be read ends it too, and the sounds from there on are
    // baked again.
    std::getline(file, heading);
    std::string name;
    std::string play;
    for (BakedSound sound;
         file >> name >> sound.seconds >> sound.peak >> sound.loudness >> play >> sound.fingerprint;) {
        sound.loops = play == "loop";
        table[name] = sound;
    }
    return table;
}

}  // namespace duskar::bake
