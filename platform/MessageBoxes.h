#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through here, so that tests can
// answer them. Production shows a modal QMessageBox.
namespace platform {

enum class BoxIcon { None, Information, Warning, Critical };
enum class BoxButton { Ok, Cancel };

struct BoxRequest {
    BoxIcon icon = BoxIcon::None;
    QString caption;
    QString text;
    QList<BoxButton> buttons;
    BoxButton defaultButton = BoxButton::Ok;
    QWidget* parent = nullptr;
};

// Shows the box and returns the button chosen. Closing the box with Escape
// or its close box counts as Cancel when it has one, else OK.
BoxButton showBox(const BoxRequest& request);

// Replaces the real boxes with `answerer` (tests); an empty function
// restores them.
using BoxAnswerer = std::function<BoxButton(const BoxRequest&)>;
void setBoxAnswerer(BoxAnswerer answerer);

// The caption of every warning about the user's input.
QString warningCaption(); // "出错啦！"

// The application title: the program file's name without extension.
QString applicationTitle();

// A warning box: caption "出错啦！", exclamation icon, OK.
void showWarning(QWidget* parent, const QString& text);

// An information box with OK and Cancel; true when OK was chosen.
bool confirm(QWidget* parent, const QString& text, const QString& caption, BoxButton defaultButton);

// The information dialog: caption "Information", information icon, OK.
void showInformation(QWidget* parent, const QString& text);

// The plain message: the application title as caption, no icon, OK.
void showPlainMessage(QWidget* parent, const QString& text);

// The general error handler's box: critical icon, application title, OK.
void showErrorBox(QWidget* parent, const QString& text);

} // namespace platform
