// Owned and viewed wide texts in the library's wide type: char16_t here,
// wchar_t on Windows, so neither std::u16string nor std::wstring is right on
// both systems.
#ifndef ZT_PLATFORM_WIDE_H
#define ZT_PLATFORM_WIDE_H

#include <string>
#include <string_view>

#include "zetostr_tipos.h"

namespace zt {

using WideString = std::basic_string<zt_wchar>;
using WideView = std::basic_string_view<zt_wchar>;

}  // namespace zt

#endif
