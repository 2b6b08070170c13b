#include "LetterForm.h"

#include <QStringList>

namespace paper {

namespace {

constexpr qreal kParagraphIndent = 2;
constexpr qreal kSignatureInset = 2;

QStringList letterLines(const QString& letter)
{
    QStringList lines = letter.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

QString withoutIndent(const QString& line)
{
    return line.mid(indentOf(line).size());
}

FormParagraph paragraphOf(const QString& line, letters::LineRole role)
{
    FormParagraph paragraph;
    paragraph.role = role;
    paragraph.text = withoutIndent(line);
    switch (role) {
    case letters::LineRole::Salutation:
        paragraph.alignment = Alignment::Left;
        paragraph.breaks = BreakStyle::Name;
        break;
    case letters::LineRole::Body:
        paragraph.indent =
            indentOf(line).isEmpty() || paragraph.text.isEmpty() ? 0 : kParagraphIndent;
        break;
    case letters::LineRole::Date:
        break;
    case letters::LineRole::Closing:
        paragraph.indent = kParagraphIndent;
        paragraph.alignment = Alignment::Left;
        break;
    case letters::LineRole::Signature:
        paragraph.alignment = Alignment::Right;
        paragraph.rightInset = kSignatureInset;
        paragraph.breaks = BreakStyle::Name;
        break;
    }
    return paragraph;
}

} // namespace

std::vector<FormParagraph> letterForm(const QString& letter, const QString& date)
{
    const QStringList lines = letterLines(letter);
    std::vector<FormParagraph> form;
    form.reserve(static_cast<std::size_t>(lines.size()) + 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        form.push_back(
            paragraphOf(lines[i], letters::roleOfLine(static_cast<std::size_t>(i),
                                                      static_cast<std::size_t>(lines.size()))));
    }
    if (!date.isEmpty() && !form.empty()) {
        FormParagraph dated;
        dated.role = letters::LineRole::Date;
        dated.text = date;
        dated.alignment = Alignment::Right;
        dated.rightInset = kSignatureInset;
        dated.solid = true;
        form.push_back(dated);
    }
    return form;
}

} // namespace paper
