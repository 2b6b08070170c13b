/*
 * Converts between QString and GBK by way of UTF-8. Each direction hands UTF-8 bytes to the letter
 * core's converters. The edit-box helpers apply them to a box's whole text, and the collecting
 * helper reports characters without converting.
 */
#include "GbkText.h"

#include "letters/Gbk.h"

#include <QLineEdit>

namespace widgets {

std::string toGbk(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The view takes its length from size() rather than stopping at the first zero byte.
    return letters::toGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString fromGbk(std::string_view gbk)
{
    const std::string utf8 = letters::fromGbk(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string gbkText(const QLineEdit* edit)
{
    return toGbk(edit->text());
}

void setGbkText(QLineEdit* edit, std::string_view gbk)
{
    edit->setText(fromGbk(gbk));
}

void collectCharactersGbkCannotHold(const QString& text, std::vector<std::string>& found,
                                    std::size_t withinGbkBytes)
{
    const QByteArray utf8 = text.toUtf8();
    letters::collectCharactersGbkCannotHold(
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), found,
        withinGbkBytes);
}

} // namespace widgets
