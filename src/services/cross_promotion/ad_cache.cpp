#include "services/cross_promotion/ad_cache.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "services/online/server_text.h"

namespace duskar {
namespace {

constexpr std::string_view ID_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
/// The id and the path.
constexpr size_t LEADING_FIELDS = 2;

bool IsId(std::string_view id) { return !id.empty() && id.find_first_not_of(ID_CHARACTERS) == std::string_view::npos; }

}  // namespace

bool AdCache::CheckId(std::string_view id) {
    if (!IsId(id)) Log::Error("Not an ad id: {}", id);
    return IsId(id);
}

void AdCache::Load() {
    for (size_t index = 0; Settings::Has(Key(index)); ++index) {
        const std::vector<std::string> fields = SplitFields(Settings::GetString(Key(index)));
        if (fields.size() < LEADING_FIELDS + _textCount || !IsId(fields[0])) {
            Log::Warning("The setting {} is malformed", Key(index));
        } else if (!Find(fields[0])) {
            // From the end, since the data folder's own name may have commas.
            _entries.push_back({fields[0], {fields.end() - static_cast<ptrdiff_t>(_textCount), fields.end()}});
        }
    }
}

const AdCache::Entry* AdCache::Find(std::string_view id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : &*found;
}

std::filesystem::path AdCache::FileOf(const std::string& id) const {
    return FileInFolder(Device::DataDir(), id + _extension);
}

int AdCache::IndexOf(std::string_view id) const {
    for (int index = 0; Settings::Has(Key(index)); ++index) {
        const std::string setting = Settings::GetString(Key(index));
        if (setting.substr(0, setting.find(',')) == id) return index;
    }
    return -1;
}

void AdCache::Add(Entry entry, std::string_view content) {
    WriteFileAtomically(FileOf(entry.id), AsBytes(content));
    for (std::string& text : entry.texts) std::erase(text, ',');
    // Two downloads of one ad may have run side by side.
    if (!Find(entry.id)) _entries.push_back(std::move(entry));
    Store();
}

void AdCache::Remove(const std::string& id) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    if (found == _entries.end()) return;
    std::error_code error;
    std::filesystem::remove(FileOf(id), error);
    if (error) Log::Warning("{} cannot be deleted: {}", FileOf(id).string(), error.message());
    _entries.erase(found);
    Store();
}

void AdCache::Store() const {
    size_t index = 0;
    for (const Entry& entry : _entries) {
        Settings::SetString(Key(index++),
                            fmt::format("{},{},{}", entry.id, FileOf(entry.id).string(), fmt::join(entry.texts, ",")));
    }
    while (Settings::Has(Key(index))) Settings::Delete(Key(index++));
}

}  // namespace duskar
