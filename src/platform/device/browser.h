#pragma once

#include <string>
#include <vector>

/// The device's web browser.
namespace duskar::Browser {

/// Opens an http or https address; anything else is refused with a warning. A run without a window only takes note.
bool Open(const std::string& url);

/// Every address opened since launch.
const std::vector<std::string>& OpenedPages();

}  // namespace duskar::Browser
