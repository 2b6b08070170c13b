#include "OneLineFields.h"

#include "letters/ControlCharacters.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace widgets {

namespace {

// A validator that mends rather than refuses: the field's text comes back
// without its control characters and is always acceptable, so a paste of
// several lines goes in as one instead of being thrown away whole.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        const auto isControl = [](QChar c) { return letters::isControlCharacter(c.unicode()); };
        if (std::none_of(input.cbegin(), input.cend(), isControl))
            return Acceptable;
        QString kept;
        kept.reserve(input.size());
        int cursor = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!isControl(input.at(i)))
                kept.append(input.at(i));
            else if (i < position)
                --cursor; // the cursor stays after what was typed or pasted
        }
        input = kept;
        position = cursor;
        return Acceptable;
    }

    void fixup(QString& input) const override
    {
        int position = 0;
        validate(input, position);
    }
};

} // namespace

void keepOnOneLine(QLineEdit* field)
{
    field->setValidator(new OneLineValidator(field));
}

} // namespace widgets
