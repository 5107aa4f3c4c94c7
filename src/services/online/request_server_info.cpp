/*
 * Fetches one address with limits that suit the kind of content, and leaves the outcome in the
 * object's own fields for the awaiting routine to read.
 */
#include "services/online/request_server_info.h"

#include "platform/core/log.h"
#include "services/online/servers.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

constexpr size_t MAX_MEDIA_BYTES = 64 << 20;

}  // namespace

Routine RequestServerInfo::RequestInfoFromWeb(std::string uri, Content content) {
    success = false;
    HttpRequest request{.url = uri, .maxSeconds = ServiceSettings::Current().requestSeconds};
    if (content == Content::Media) {
        request.maxSeconds = ServiceSettings::Current().downloadSeconds;
        request.maxReplyBytes = MAX_MEDIA_BYTES;
    }

    HttpResponse response;
    co_await Servers::Send(std::move(request), &response);
    success = response.Succeeded();
    if (success) {
        // A failed download leaves the bytes of an earlier one in place, so callers must test
        // success before they use data.
        data = std::move(response.body);
    } else {
        Log::Info("{} IN LINK: {}", response.error, WithoutCredentials(uri));
    }
}

}  // namespace duskar
