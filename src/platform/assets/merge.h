#pragma once

#include "platform/assets/data_node.h"

namespace duskar {

/// `base` with `overrides` worked in, by the rules of `use` that `Template` describes.
DataNode Merge(const DataNode& base, const DataNode& overrides);

}  // namespace duskar
