/*
 * Builds the letter-type lists and page titles from the core's type list, decoding captions from
 * UTF-8, and reads a type back by matching the list's current text, converted to GBK, against
 * those captions.
 */
#include "TypeList.h"

#include "windows/widgets/GbkText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace widgets {

namespace {

QString captionOf(letters::LetterType type)
{
    return QString::fromUtf8(letters::entryOf(type).captionUtf8);
}

// The list's own name, else the text of the label it is the buddy of.
QString nameOf(const QComboBox* list)
{
    if (!list->accessibleName().isEmpty())
        return list->accessibleName();
    // Searches every label in the list's window; the first whose buddy is this list names it, with
    // its '&' mnemonic markers removed.
    for (const QLabel* label : list->window()->findChildren<QLabel*>()) {
        if (label->buddy() == list)
            return label->text().remove(QLatin1Char('&'));
    }
    // Empty when neither exists, and the edit box then gets an empty name.
    return {};
}

} // namespace

void listLetterTypes(QComboBox* list)
{
    for (letters::LetterType type : letters::kAllLetterTypes)
        list->addItem(captionOf(type));
    if (QLineEdit* edit = list->lineEdit())
        edit->setAccessibleName(nameOf(list));
}

void titleLetterPages(QTabWidget* pages)
{
    for (letters::LetterType type : letters::kAllLetterTypes)
        pages->setTabText(letters::indexOf(type), captionOf(type));
}

void showChoosePrompt(QComboBox* list)
{
    list->setCurrentIndex(-1);
    list->setEditText(QStringLiteral("请选择"));
}

std::optional<letters::LetterType> typeNamedBy(const QComboBox* list)
{
    return letters::letterTypeCaptioned(widgets::toGbk(list->currentText()));
}

} // namespace widgets
