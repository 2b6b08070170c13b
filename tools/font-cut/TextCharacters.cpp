/*
 * Gathers the characters a font cut must hold: printable ASCII, a fixed run of Chinese punctuation
 * and every character of the given UTF-8 files, collected in a std::set and then filtered by
 * HarfBuzz's general category. writeCharacters compares against the file already there before
 * writing, so an unchanged set leaves that file and its timestamp alone.
 */
#include "TextCharacters.h"

#include "ReplacedFile.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <hb.h>

#include <set>
#include <stdexcept>
#include <system_error>

namespace font_cut {

namespace {

const std::u32string kAlwaysThere = U"，。、；：？！…—·“”‘’（）《》【】「」～￥％＋－＝";

// Drawn with ink or as ASCII's space: not a control, format, private,
// unassigned or separator character.
bool isDrawn(char32_t character)
{
    // ASCII's space falls in the space separator category, so it is let through here before the
    // switch excludes every other space.
    if (character == U' ')
        return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        return false;
    default:
        return true;
    }
}

} // namespace

std::u32string fromUtf8(const std::string& bytes, const std::string& what)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes));
    if (decoder.hasError())
        throw std::runtime_error(what + " is not UTF-8");
    const QList<uint> characters = text.toUcs4();
    return {characters.begin(), characters.end()};
}

std::string toUtf8(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::u32string textCharacters(const std::vector<std::filesystem::path>& sources)
{
    // A std::set keeps each character once and iterates in code point order, which the returned
    // string keeps; sources holding "b a a" add 'a', 'b' and ' ' once each.
    std::set<char32_t> found(kAlwaysThere.begin(), kAlwaysThere.end());
    for (char32_t c = 0x20; c < 0x7f; ++c)
        found.insert(c);
    for (const std::filesystem::path& source : sources) {
        for (char32_t c : fromUtf8(readFile(source), source.string()))
            found.insert(c);
    }
    std::u32string characters;
    for (char32_t c : found) {
        if (isDrawn(c))
            characters.push_back(c);
    }
    return characters;
}

void writeCharacters(const std::filesystem::path& file, const std::u32string& characters)
{
    const std::string bytes = toUtf8(characters);
    // The error_code overload of exists does not throw: a path it cannot check counts as absent
    // and is written.
    std::error_code missing;
    if (std::filesystem::exists(file, missing) && readFile(file) == bytes)
        return;
    replaceFile(file, bytes);
}

} // namespace font_cut
