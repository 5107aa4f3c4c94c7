#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace duskar {

/// Downloads one address. It must outlive its routine, so it is usually a local of the routine that awaits it.
struct RequestServerInfo {
    /// Media may be larger and take longer.
    enum class Content { Text, Media };

    Routine RequestInfoFromWeb(std::string uri, Content content = Content::Text);

    bool success = false;
    /// The bytes of the last download that succeeded.
    std::string data;
};

}  // namespace duskar
