/*
 * Maps each input-check result to the GBK message the user sees, and checks that both names were
 * filled in.
 */
#include "InputCheckResult.h"

#include "Gbk.h"

#include <string>

namespace letters {

std::string_view message(InputCheckResult result)
{
    // Function-local statics convert each message once, on first call, so the returned views stay
    // valid for the rest of the program.
    static const std::string namesMissing = toGbk("还没有写名字嘛！不要那么粗心哟！");
    static const std::string incomplete = toGbk("还没有填完！不要那么粗心哟！");
    static const std::string notANumber = toGbk("要求填数字！不要那么粗心哟！");
    static const std::string inconsistent = toGbk("要求填真实的数据！要对她诚实！");
    switch (result) {
    case InputCheckResult::NamesMissing:
        return namesMissing;
    case InputCheckResult::Incomplete:
        return incomplete;
    case InputCheckResult::NotANumber:
        return notANumber;
    case InputCheckResult::Inconsistent:
        return inconsistent;
    case InputCheckResult::Ok:
        break;
    }
    // Ok, and any value outside the enumerators, yields an empty view.
    return {};
}

InputCheckResult checkNames(std::string_view sender, std::string_view recipient)
{
    // Blanks count as a name; only an empty field is missing.
    if (sender.empty() || recipient.empty())
        return InputCheckResult::NamesMissing;
    return InputCheckResult::Ok;
}

} // namespace letters
