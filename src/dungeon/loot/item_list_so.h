#pragma once

#include "platform/assets/assets.h"

namespace duskar {

/// Base of the lists of things that a loot table can drop.
class ItemListSO : public Record {};

}  // namespace duskar
