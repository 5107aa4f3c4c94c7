/*
 * Mirrors the tail of the log into a pool of text rows, which grows on demand up to `MOST_ROWS`.
 * While the panel is open, `Update` calls `Refresh` at most once per `REFRESH_SECONDS`, and just
 * when the list stands at its bottom. `Refresh` compares each row with its line and lays out and
 * scrolls only if one differs.
 */
#include "platform/ui/widgets/debug_console.h"

#include <span>

#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/scroll_view.h"

namespace duskar {
namespace {

constexpr size_t MOST_ROWS = 200;
constexpr size_t LONGEST_ROW_BYTES = 600;
constexpr float REFRESH_SECONDS = 0.25f;
/// In UI units.
constexpr float BOTTOM_TOLERANCE = 8;

/// Rows read no tags, since the log quotes servers. A line that is marked red as a whole counts as an error instead.
LogEntry ForRow(LogEntry entry) {
    constexpr std::string_view RED = "<color=red>";
    constexpr std::string_view END = "</color>";
    if (entry.text.starts_with(RED) && entry.text.ends_with(END)) {
        entry = {LogLevel::Error, entry.text.substr(RED.size(), entry.text.size() - RED.size() - END.size())};
    }
    // Cut after the tags are stripped, since a long red line would otherwise lose its end tag and
    // no longer be seen as an error.
    if (entry.text.size() > LONGEST_ROW_BYTES) entry.text.replace(LONGEST_ROW_BYTES, std::string::npos, "...");
    return entry;
}

// The normalized position is 0 at the bottom, so the product is the height still hidden below: 600
// hidden units at 0.01 leave 6, which is within the tolerance. Content shorter than the list gives
// a negative product and counts as at the bottom.
bool IsAtBottom(const ScrollView& list) {
    const float hidden = list.Content().Size().y - list.GetRectTransform().Size().y;
    return hidden * list.NormalizedPosition().y <= BOTTOM_TOLERANCE;
}

}  // namespace

void DebugConsole::Describe(Fields<DebugConsole>& fields) {
    fields.Required("panel", &DebugConsole::_panel);
    fields.Required("list", &DebugConsole::_list);
    fields.Required("row", &DebugConsole::_row);
    fields.Optional("infoColor", &DebugConsole::_infoColor);
    fields.Optional("warningColor", &DebugConsole::_warningColor);
    fields.Optional("errorColor", &DebugConsole::_errorColor);
    fields.Action("Toggle", &DebugConsole::Toggle);
}

void DebugConsole::OnCreate() {
    if (first) return GetObject().Destroy();
    first = this;
}

void DebugConsole::Update() {
    // The rows stand still while they are being read further up.
    if (_panel->IsActive() && Time::RealNow() >= _refreshTime && IsAtBottom(*_list)) Refresh();
}

void DebugConsole::Toggle() {
    _panel->SetActive(!_panel->IsActive());
    // Opening skips both the timer and the scroll test of `Update`, so the panel never opens on
    // old rows.
    if (_panel->IsActive()) Refresh();
}

void DebugConsole::Refresh() {
    _refreshTime = Time::RealNow() + REFRESH_SECONDS;
    const std::vector<LogEntry> recent = Log::Recent();
    const auto shown = std::span(recent).last(std::min(recent.size(), MOST_ROWS));
    // Indexed by `LogLevel` below, so the order must match the values of that enum.
    const Color colors[] = {_infoColor, _warningColor, _errorColor};

    bool hasChanged = false;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i == _rows.size()) {
            _rows.push_back(_row->Instantiate({.parent = &_list->Content().GetObject()})->GetComponent<Text>());
        }
        LogEntry entry = ForRow(shown[i]);
        if (_rows[i]->GetText() == entry.text) continue;
        _rows[i]->SetText(std::move(entry.text));
        _rows[i]->SetColor(colors[static_cast<int>(entry.level)]);
        hasChanged = true;
    }
    if (!hasChanged) return;
    UI::UpdateLayout();
    _list->SetNormalizedPosition({0, 0});
}

}  // namespace duskar
