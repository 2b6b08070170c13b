/*
 * Puts the choose prompt in a letter-type list, and reads a type back after passing the list's
 * text through toGbk.
 */
#include "TypeList.h"

#include "GbkText.h"

#include <QComboBox>

namespace platform {

void showChoosePrompt(QComboBox* list)
{
    list->setCurrentIndex(-1);
    list->setEditText(QStringLiteral("请选择"));
}

std::optional<letters::LetterType> typeNamedBy(const QComboBox* list)
{
    return letters::letterTypeCaptioned(toGbk(list->currentText()));
}

} // namespace platform
