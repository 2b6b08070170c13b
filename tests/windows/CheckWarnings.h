#pragma once

// The warnings a window shows when its answers do not pass the checks, as
// the user reads them.

#include <QString>

namespace check_warnings {

inline const QString kNamesMissing = QStringLiteral("还没有写名字嘛！不要那么粗心哟！");
inline const QString kIncomplete = QStringLiteral("还没有填完！不要那么粗心哟！");
inline const QString kNotANumber = QStringLiteral("要求填数字！不要那么粗心哟！");
inline const QString kInconsistent = QStringLiteral("要求填真实的数据！要对她诚实！");

} // namespace check_warnings
