// dedar-screenshots: opens every window of the program headless, fills it
// with an example a user might type, and saves pictures of it.
//
//     QT_QPA_PLATFORM=offscreen dedar-screenshots OUTPUT_FOLDER
//
// Letters are written into the current directory, as the program does.

#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalWindows.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// main sets `output` once, before any picture is saved. `failures` counts every reported problem,
// and main exits with 1 when it is not zero.
QDir output;
int failures = 0;

// Reports and counts a problem but lets the run go on. find and menuEntry throw instead, which
// ends the current sequence.
void fail(const QString& what)
{
    std::fprintf(stderr, "dedar-screenshots: %s\n", qPrintable(what));
    ++failures;
}

template <typename T> T* find(QWidget* parent, const char* name)
{
    // The thrown message names both the widget and the parent searched. It is caught in
    // throughMenu or in main, so a missing widget skips the rest of that step.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no widget named ") + name + " in " +
                                 parent->objectName().toStdString());
    return found;
}

void settle()
{
    // A fixed three rounds, so events posted while earlier ones were handled also get their turn
    // before the next action or picture.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void save(QWidget* window, const QString& name)
{
    settle();
    // The window is grabbed only after settling, so the picture shows the effect of the last
    // input. A null grab or a failed PNG write is counted as a failure.
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(output.filePath(name), "PNG"))
        fail(QStringLiteral("could not save %1").arg(name));
    else
        std::printf("%s %dx%d\n", qPrintable(name), picture.width(), picture.height());
}

void mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    // The button is always the left one. It is counted as held on press and double-click, but no
    // longer held on release, as Qt reports it.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left click, pressed and released where a user would aim.
void click(QWidget* widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
    settle();
}

void click(QWidget* widget)
{
    click(widget, widget->rect().center());
}

void doubleClick(QWidget* widget)
{
    // Sends the same sequence as a real double click: press, release, double-click, release.
    const QPoint at = widget->rect().center();
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
    mouse(widget, QEvent::MouseButtonDblClick, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
    settle();
}

// Typed as an input method commits it, which is how Chinese arrives.
void type(QWidget* parent, const char* name, const QString& text)
{
    // The line edit gets focus first, then receives an input method event carrying the whole text
    // as its commit string.
    auto* edit = find<QLineEdit>(parent, name);
    edit->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

void clickTab(QTabWidget* pages, int index)
{
    QTabBar* bar = pages->tabBar();
    click(bar, bar->tabRect(index).center());
    // A tab that did not come into view is only reported. The picture that follows is still saved.
    if (pages->currentIndex() != index)
        fail(QStringLiteral("page %1 of %2 did not come into view")
                 .arg(index)
                 .arg(pages->objectName()));
}

QAction* menuEntry(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr)
        throw std::runtime_error(std::string("no menu entry named ") + name);
    return action;
}

// Opens a dialog from the main window's menu and runs `work` inside it.
void throughMenu(QWidget* window, const char* entry, const std::function<void(QDialog&)>& work)
{
    bool ran = false;
    // The handler is registered before the menu entry is triggered, because the dialog runs
    // modally and trigger() returns only after it closes. Rejecting a dialog still shown, for
    // example after `work` threw, lets trigger() return.
    platform::driveNextModal([&](QDialog& dialog) {
        ran = true;
        settle();
        try {
            work(dialog);
        } catch (const std::exception& error) {
            fail(QString::fromUtf8(error.what()));
        }
        if (dialog.isVisible())
            dialog.reject();
    });
    menuEntry(window, entry)->trigger();
    // `ran` stays false when the entry opened no modal dialog, which is reported instead of
    // passing silently.
    if (!ran)
        fail(QStringLiteral("menu entry %1 opened no dialog").arg(QLatin1String(entry)));
}

void fillMainWindow(TForm1& main)
{
    type(&main, "Edit1", QStringLiteral("张伟"));
    type(&main, "Edit2", QStringLiteral("李晓燕"));

    type(&main, "Edit3", QStringLiteral("乌黑亮丽"));
    type(&main, "Edit4", QStringLiteral("水汪汪"));
    type(&main, "Edit5", QStringLiteral("小巧的嘴唇"));
    type(&main, "Edit6", QStringLiteral("温柔体贴"));

    // Figures for the numeric page's fields, listed field by field in the order they are typed.
    const struct {
        const char* field;
        const char* value;
    } counts[] = {
        {"Edit7", "365"}, {"Edit8", "400"},  {"Edit9", "260"}, {"Edit11", "25"}, {"Edit12", "180"},
        {"Edit13", "1"},  {"Edit10", "120"}, {"Edit14", "70"}, {"Edit15", "3"},  {"Edit16", "12"},
        {"Edit17", "1"},  {"Edit18", "6"},   {"Edit19", "4"},
    };
    for (const auto& count : counts)
        type(&main, count.field, QString::fromLatin1(count.value));

    type(&main, "Edit20", QStringLiteral("春天的阳光"));
    type(&main, "Edit21", QStringLiteral("图书馆"));
    type(&main, "Edit22", QStringLiteral("西湖边"));
    type(&main, "Edit23", QStringLiteral("《甜蜜蜜》"));

    type(&main, "Edit24", QStringLiteral("会说话"));
    type(&main, "Edit25", QStringLiteral("被珍惜的"));
    type(&main, "Edit26", QStringLiteral("永远盛开"));
}

void mainWindowPictures(TForm1& main)
{
    auto* pages = find<QTabWidget>(&main, "PageControl1");
    auto* generate = find<QAbstractButton>(&main, "BitBtn1");
    const char* names[] = {"main-traditional.png", "main-digital.png", "main-radio.png",
                           "main-invincible.png"};
    // Pages go from 3 down to 0, so the traditional page, with its letter, is last in view and is
    // also saved as main-window.png. `names` is indexed by page number.
    for (int page = 3; page >= 0; --page) {
        clickTab(pages, page);
        click(generate);
        // The preview is read through its plainText property, so an empty letter for a page is
        // reported before that page's picture is saved.
        if (find<QWidget>(&main, "Memo1")->property("plainText").toString().isEmpty())
            fail(QStringLiteral("no letter in the preview for page %1").arg(page));
        save(&main, QString::fromLatin1(names[page]));
    }
    // The traditional page, with its letter, is the one shown first.
    save(&main, QStringLiteral("main-window.png"));
}

void aboutPictures(TForm1& main)
{
    throughMenu(&main, "A1", [](QDialog& about) {
        save(&about, QStringLiteral("about.png"));
        // The About dialog's hidden part is expected to show Label3 after a double-click on
        // Image1. If it does not appear, the picture is still saved.
        doubleClick(find<QWidget>(&about, "Image1"));
        if (!find<QWidget>(&about, "Label3")->isVisible())
            fail(QStringLiteral("the double-click revealed nothing"));
        save(&about, QStringLiteral("about-revealed.png"));
        click(find<QAbstractButton>(&about, "OKButton"));
    });
}

void settingsPicture(TForm1& main)
{
    throughMenu(&main, "N7", [](QDialog& settings) {
        auto* types = find<QComboBox>(&settings, "ComboBox1");
        types->setFocus();
        // Focus is set first so the combo box is shown as a user would leave it. Index 3 picks the
        // fourth type.
        types->setCurrentIndex(3);
        type(&settings, "Edit1", QStringLiteral("给晓燕的信"));
        save(&settings, QStringLiteral("settings.png"));
        click(find<QAbstractButton>(&settings, "Button2"));
    });
}

void wizardPictures(TForm1& main)
{
    throughMenu(&main, "W1", [](QDialog& wizard) {
        auto* next = find<QAbstractButton>(&wizard, "Button2");
        auto* steps = find<QTabWidget>(&wizard, "PageControl1");
        // Checks the wizard's page index after each Next click. Index 4 is the fifth step.
        auto expectStep = [&](int step) {
            if (steps->currentIndex() != step)
                fail(QStringLiteral("the wizard is on step %1, not %2")
                         .arg(steps->currentIndex())
                         .arg(step));
        };
        type(&wizard, "Edit1", QStringLiteral("张伟"));
        type(&wizard, "Edit2", QStringLiteral("李晓燕"));
        save(&wizard, QStringLiteral("wizard-step1.png"));
        click(next);
        expectStep(1);

        auto* types = find<QComboBox>(&wizard, "ComboBox1");
        types->setFocus();
        types->setCurrentIndex(0);
        save(&wizard, QStringLiteral("wizard-step2.png"));
        click(next);
        expectStep(2);

        type(&wizard, "Edit4", QStringLiteral("乌黑亮丽"));
        type(&wizard, "Edit5", QStringLiteral("水汪汪"));
        type(&wizard, "Edit6", QStringLiteral("小巧的嘴唇"));
        type(&wizard, "Edit7", QStringLiteral("温柔体贴"));
        save(&wizard, QStringLiteral("wizard-step3.png"));
        click(next);
        expectStep(3);

        save(&wizard, QStringLiteral("wizard-step4.png"));
        click(next);
        expectStep(4);
        // On the last step Edit3 is filled before the picture is taken, then Button3 ends the
        // wizard.
        type(&wizard, "Edit3", QStringLiteral("qtx"));
        save(&wizard, QStringLiteral("wizard-step5.png"));
        click(find<QAbstractButton>(&wizard, "Button3"));
    });
}

void helpPicture(TForm1& main)
{
    click(find<QAbstractButton>(&main, "BitBtn4"));
    // The help window is found among visible top-level windows by its title, then closed so it
    // does not stay open after its picture.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == platform::helpWindowTitle()) {
            save(window, QStringLiteral("help.png"));
            window->close();
            return;
        }
    }
    fail(QStringLiteral("the help button opened no help window"));
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments are checked before QApplication is created, so a bad call needs no display.
    if (argc != 2) {
        std::fprintf(stderr, "usage: QT_QPA_PLATFORM=offscreen %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    output = QDir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder, and any missing parents, relative to the QDir just set.
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dedar-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    platform::installFontSubstitutions();
    // Every box is answered with OK, but an unexpected one is reported:
    // the example is meant to pass every check.
    platform::setBoxAnswerer([](const platform::BoxRequest& box) {
        fail(QStringLiteral("a box appeared: %1").arg(box.text));
        return platform::BoxButton::Ok;
    });

    try {
        // All steps share this main window and are run in order. A throw in one step skips the
        // steps after it and is reported once.
        ProgramWindows windows;
        TForm1& main = *windows.Form1;
        main.show();
        settle();
        fillMainWindow(main);
        mainWindowPictures(main);
        aboutPictures(main);
        settingsPicture(main);
        wizardPictures(main);
        helpPicture(main);
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
    return failures == 0 ? 0 : 1;
}
