#pragma once

namespace duskar {

/// The members are named as in the header of the text table.
enum class Language { SPANISH, ENGLISH };

}  // namespace duskar
