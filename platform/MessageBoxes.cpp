/*
 * Sends every message box through showBox, which hands the request to a test answerer when one is
 * set and otherwise builds and runs a modal QMessageBox. The answerer lives in a function-local
 * static, so every caller shares it until setBoxAnswerer replaces it. The public helpers only fill
 * a BoxRequest with an icon, caption, text and buttons and pass it to showBox.
 */
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

BoxAnswerer& boxAnswerer()
{
    static BoxAnswerer instance;
    return instance;
}

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    // BoxIcon::None, and any value outside the enum, gives no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(BoxButton button)
{
    // Every button except Cancel maps to OK.
    return button == BoxButton::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
}

BoxButton showRealBox(const BoxRequest& request)
{
    QMessageBox box(qtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    request.parent);
    QList<BoxButton> buttons = request.buttons;
    // A request with no buttons still gets OK.
    if (buttons.isEmpty())
        buttons.append(BoxButton::Ok);
    for (BoxButton button : buttons)
        box.addButton(qtButton(button));
    const bool hasCancel = buttons.contains(BoxButton::Cancel);
    // A default button that is not among the buttons falls back to the first one: buttons {Cancel}
    // with default OK make Cancel the default.
    box.setDefaultButton(qtButton(buttons.contains(request.defaultButton) ? request.defaultButton
                                                                          : buttons.first()));
    // Escape and the close box answer Cancel when there is one, else OK.
    box.setEscapeButton(qtButton(hasCancel ? BoxButton::Cancel : BoxButton::Ok));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Ok))
        return BoxButton::Ok;
    if (clicked == box.button(QMessageBox::Cancel))
        return BoxButton::Cancel;
    // Any other result, such as no recorded button, counts as Cancel when it is offered, else as
    // OK.
    return hasCancel ? BoxButton::Cancel : BoxButton::Ok;
}

BoxButton showSimple(QWidget* parent, BoxIcon icon, const QString& caption, const QString& text)
{
    BoxRequest request;
    request.icon = icon;
    request.caption = caption;
    request.text = text;
    request.buttons = {BoxButton::Ok};
    request.defaultButton = BoxButton::Ok;
    request.parent = parent;
    return showBox(request);
}

} // namespace

BoxButton showBox(const BoxRequest& request)
{
    // An empty std::function tests false, so the real box is shown.
    if (boxAnswerer())
        return boxAnswerer()(request);
    return showRealBox(request);
}

void setBoxAnswerer(BoxAnswerer newAnswerer)
{
    boxAnswerer() = std::move(newAnswerer);
}

QString warningCaption()
{
    return QStringLiteral("出错啦！");
}

QString applicationTitle()
{
    // The name set on the QCoreApplication, read on each call.
    return QCoreApplication::applicationName();
}

void showWarning(QWidget* parent, const QString& text)
{
    showSimple(parent, BoxIcon::Warning, warningCaption(), text);
}

bool confirm(QWidget* parent, const QString& text, const QString& caption, BoxButton defaultButton)
{
    BoxRequest request;
    request.icon = BoxIcon::Information;
    request.caption = caption;
    request.text = text;
    request.buttons = {BoxButton::Ok, BoxButton::Cancel};
    request.defaultButton = defaultButton;
    request.parent = parent;
    return showBox(request) == BoxButton::Ok;
}

void showInformation(QWidget* parent, const QString& text)
{
    showSimple(parent, BoxIcon::Information, QStringLiteral("Information"), text);
}

void showPlainMessage(QWidget* parent, const QString& text)
{
    showSimple(parent, BoxIcon::None, applicationTitle(), text);
}

void showErrorBox(QWidget* parent, const QString& text)
{
    showSimple(parent, BoxIcon::Critical, applicationTitle(), text);
}

} // namespace platform
