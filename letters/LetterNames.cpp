/*
 * Stores both names as GBK, each cut to kMaxNameBytes at a whole character.
 */
#include "LetterNames.h"

#include "Gbk.h"

namespace letters {

void LetterNames::store(std::string_view senderGbk, std::string_view recipientGbk)
{
    sender_ = cutGbk(senderGbk, kMaxNameBytes);
    recipient_ = cutGbk(recipientGbk, kMaxNameBytes);
}

} // namespace letters
