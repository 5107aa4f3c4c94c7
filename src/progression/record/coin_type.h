#pragma once

namespace duskar {

enum class CoinType { Silver, Gold, Premium };

}  // namespace duskar
