#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace letters {

// Names and file names hold at most this many GBK bytes.
inline constexpr std::size_t kMaxNameBytes = 80;

// The sender and recipient of a letter, GBK bytes, each cut to 80 bytes
// at a whole character.
class LetterNames {
public:
    void store(std::string_view senderGbk, std::string_view recipientGbk);

    const std::string& sender() const { return sender_; }
    const std::string& recipient() const { return recipient_; }

private:
    std::string sender_;
    std::string recipient_;
};

} // namespace letters
