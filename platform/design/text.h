// Design and catalogue texts are UTF-16 views; the widgets take QString.
#pragma once

#include <QString>

#include <string_view>

namespace platform {

inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), text.size());
}

} // namespace platform
