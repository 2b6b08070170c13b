/*
 * Shows GBK letter bytes in a plain-text preview box: loadPreviewFile reads a file and passes its
 * bytes to showPreviewText, which decodes them, normalises line ends and puts the cursor at the
 * start; stylePreviewBox gives the box tooltip colours.
 */
#include "PreviewBox.h"

#include "letters/LetterFile.h"
#include "windows/widgets/GbkText.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace widgets {

void loadPreviewFile(QPlainTextEdit* memo, std::string_view fileNameGbk)
{
    // Read first: a file that cannot be read leaves the box as it was.
    const std::string letter = letters::readPreview(fileNameGbk);
    showPreviewText(memo, letter);
}

void showPreviewText(QPlainTextEdit* memo, std::string_view letterGbk)
{
    QString text = widgets::fromGbk(letterGbk);
    // CR LF is replaced before any lone CR, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::Start);
}

void stylePreviewBox(QPlainTextEdit* memo, bool readOnly)
{
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo->setPalette(palette);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setReadOnly(readOnly);
}

} // namespace widgets
