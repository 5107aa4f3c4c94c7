#pragma once

#include <string>

#include "platform/net/http.h"
#include "platform/scene/routine.h"

/// The servers that the game talks to. Where the settings give no address, a stand-in answers without leaving the
/// process, always in the next frame.
namespace duskar::Servers {

// Addresses, without a slash at the end.
std::string GameData();
std::string Analytics();
std::string ProbedSite();

/// Ends once `response`, which must outlive the routine, holds the reply or the error. Stopping it drops the request.
Routine Send(HttpRequest request, HttpResponse* response);

}  // namespace duskar::Servers
