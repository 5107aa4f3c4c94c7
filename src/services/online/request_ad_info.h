#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace duskar {

/// Fetches the remote settings file once, at launch, and keeps its "key,value" lines. Until then, and for good if that
/// fails, it knows no key. It shares the ad manager's object.
class RequestAdInfo : public Component {
public:
    static inline Ref<RequestAdInfo> instance;

    static void Describe(Fields<RequestAdInfo>& fields);

    void OnCreate() override;

    /// The game's name on its servers.
    const std::string& GameTag() const { return _gameTag; }
    bool Initialized() const { return _initialized; }
    /// Lasts as long as its routine if the file is never read.
    static Wait UntilInitialized();

    std::optional<std::string> RequestValue(const std::string& key) const;
    /// The server offers a cross-promotion ad for as long as its id is one of the file's keys.
    bool HasAdKey(const std::string& key) const { return _adInfo.contains(key); }

private:
    Routine IRead();
    void AddEntries(std::string_view file);

    std::string _gameTag;
    std::map<std::string, std::string> _adInfo;
    bool _initialized = false;
};

}  // namespace duskar
