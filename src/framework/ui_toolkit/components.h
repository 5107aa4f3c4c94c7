#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterUiToolkit(Registry& registry);

}  // namespace duskar
