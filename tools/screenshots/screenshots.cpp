// dedar-screenshots: opens every window of the program headless, fills it
// with an example a user might type, and saves pictures of it.
//
//     QT_QPA_PLATFORM=offscreen dedar-screenshots OUTPUT_FOLDER
//
// Letters are written into the current directory, as the program does.

#include "harness/ProcessRunner.h"
#include "harness/SampleLetterTyping.h"
#include "harness/SampleLetters.h"
#include "harness/UiDriving.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalWindows.h"
#include "platform/QtTranslations.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

QDir output;
int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "dedar-screenshots: %s\n", qPrintable(what));
    ++failures;
}

template <typename T> T* find(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no widget named ") + name + " in " +
                                 parent->objectName().toStdString());
    return found;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void savePicture(const QPixmap& picture, const QString& name)
{
    if (picture.isNull() || !picture.save(output.filePath(name), "PNG"))
        fail(QStringLiteral("could not save %1").arg(name));
    else
        std::printf("%s %dx%d\n", qPrintable(name), picture.width(), picture.height());
}

void save(QWidget* window, const QString& name)
{
    settle();
    savePicture(window->grab(), name);
}

// Every box is answered with OK, but reported: the example is meant to pass
// every check.
platform::BoxButton answerUnexpectedBox(const platform::BoxRequest& box)
{
    fail(QStringLiteral("a box appeared: %1").arg(box.text));
    return platform::BoxButton::Ok;
}

// `window` with `above` (a box or a menu, a window of its own) drawn where
// it stands on the screen over it, framed.
void saveWithWindowAbove(QWidget* window, QWidget* above, const QString& name)
{
    settle();
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    const QRect where(above->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), above->size());
    painter.drawPixmap(where.topLeft(), above->grab());
    // Headless windows have no frame of their own; a thin line sets it off.
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(where.adjusted(0, 0, -1, -1));
    painter.end();
    savePicture(picture, name);
}

void click(QWidget* widget)
{
    ui_driving::click(widget);
    settle();
}

// Typed as a user would, Chinese as an input method commits it.
void type(QWidget* parent, const char* name, const QString& text)
{
    ui_driving::typeText(find<QLineEdit>(parent, name), text);
}

void clickTab(QTabWidget* pages, int index)
{
    const bool shown = ui_driving::clickTab(pages, index);
    settle();
    if (!shown)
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
    if (!ran)
        fail(QStringLiteral("menu entry %1 opened no dialog").arg(QLatin1String(entry)));
}

// The sample names, typed into a window's two name boxes.
void typeNames(QWidget* window)
{
    type(window, "Edit1", QString::fromUtf8(sample_letters::kSender));
    type(window, "Edit2", QString::fromUtf8(sample_letters::kRecipient));
}

void fillMainWindow(TForm1& main)
{
    typeNames(&main);
    for (letters::LetterType type : letters::kAllLetterTypes)
        sample_letters::typeAnswers(&main, TForm1::answerEditTable(),
                                    sample_letters::answers(type));
}

void mainWindowPictures(TForm1& main)
{
    auto* pages = find<QTabWidget>(&main, "PageControl1");
    auto* generate = find<QAbstractButton>(&main, "BitBtn1");
    const char* names[] = {"main-traditional.png", "main-digital.png", "main-radio.png",
                           "main-invincible.png"};
    for (int page = 3; page >= 0; --page) {
        clickTab(pages, page);
        click(generate);
        if (find<QWidget>(&main, "Memo1")->property("plainText").toString().isEmpty())
            fail(QStringLiteral("no letter in the preview for page %1").arg(page));
        save(&main, QString::fromLatin1(names[page]));
    }
    // The traditional page, with its letter, is the one shown first.
    save(&main, QStringLiteral("main-window.png"));
}

// A page of the letter in `pdf` rendered by poppler's pdftoppm as `picture`.
void renderFirstPage(const QString& pdf, const QString& picture)
{
    const testing_support::ProcessOutcome render = testing_support::runProcess(
        {.program = "/usr/bin/pdftoppm",
         .arguments = {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf.toStdString(),
                       output.filePath(picture).toStdString()},
         .environment = testing_support::environmentWith({})});
    if (!render.exitedWith(0))
        fail(QStringLiteral("pdftoppm could not render the letter: %1")
                 .arg(QString::fromStdString(render.startError + render.err)));
}

// The letter in the preview on each paper of 信纸(&L), and in 楷体 on the
// red-ruled one and on 八行笺, exported as a PDF, its first page rendered by poppler;
// and the top of the picture for a phone, as a phone's screen shows it.
void letterPaperPictures(TForm1& main)
{
    const struct {
        const char* paper;
        const char* face;
        const char* picture;
    } papers[] = {{"N13", "N19", "paper-plain"},
                  {"N14", "N19", "paper-red-ruled"},
                  {"N15", "N19", "paper-cloud"},
                  {"N14", "N20", "paper-kai"},
                  {"N21", "N20", "paper-eight-line"}};
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("letter.pdf"));
    platform::setSaveFileAnswerer([&pdf](const platform::SaveFileRequest&) { return pdf; });
    for (const auto& paper : papers) {
        menuEntry(&main, paper.paper)->trigger();
        menuEntry(&main, paper.face)->trigger();
        menuEntry(&main, "N9")->trigger();
        renderFirstPage(pdf, QString::fromLatin1(paper.picture));
    }
    const QString png = QDir::current().absoluteFilePath(QStringLiteral("letter.png"));
    platform::setSaveFileAnswerer([&png](const platform::SaveFileRequest&) { return png; });
    menuEntry(&main, "N14")->trigger();
    menuEntry(&main, "N19")->trigger();
    menuEntry(&main, "N11")->trigger();
    const QImage phone(png);
    if (phone.isNull())
        fail(QStringLiteral("the picture for a phone was not written"));
    else if (!phone.copy(0, 0, phone.width(), std::min(phone.height(), 1920))
                  .save(output.filePath(QStringLiteral("picture.png"))))
        fail(QStringLiteral("cannot save picture.png"));
    platform::setSaveFileAnswerer({});
    menuEntry(&main, "N13")->trigger();
}

// The print preview of the letter on red-ruled paper.
void previewPicture(TForm1& main)
{
    menuEntry(&main, "N14")->trigger();
    throughMenu(&main, "N10", [](QDialog& preview) {
        // The size a desktop's screen gives it, larger than the headless one.
        preview.resize(760, 900);
        save(&preview, QStringLiteral("preview.png"));
    });
    menuEntry(&main, "N13")->trigger();
}

void aboutPictures(TForm1& main)
{
    throughMenu(&main, "A1", [](QDialog& about) {
        save(&about, QStringLiteral("about.png"));
        ui_driving::doubleClick(find<QWidget>(&about, "Image1"));
        settle();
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
        types->setCurrentIndex(3);
        type(&settings, "Edit1", QStringLiteral("给小红的信"));
        save(&settings, QStringLiteral("settings.png"));
        click(find<QAbstractButton>(&settings, "Button2"));
    });
}

void wizardPictures(TForm1& main)
{
    throughMenu(&main, "W1", [](QDialog& wizard) {
        auto* next = find<QAbstractButton>(&wizard, "Button2");
        auto* steps = find<QTabWidget>(&wizard, "PageControl1");
        auto expectStep = [&](int step) {
            if (steps->currentIndex() != step)
                fail(QStringLiteral("the wizard is on step %1, not %2")
                         .arg(steps->currentIndex())
                         .arg(step));
        };
        typeNames(&wizard);
        save(&wizard, QStringLiteral("wizard-step1.png"));
        click(next);
        expectStep(1);

        auto* types = find<QComboBox>(&wizard, "ComboBox1");
        types->setFocus();
        types->setCurrentIndex(0);
        save(&wizard, QStringLiteral("wizard-step2.png"));
        click(next);
        expectStep(2);

        sample_letters::typeAnswers(&wizard, Twizard::answerEditTable(),
                                    sample_letters::traditional());
        save(&wizard, QStringLiteral("wizard-step3.png"));
        click(next);
        expectStep(3);

        save(&wizard, QStringLiteral("wizard-step4.png"));
        click(next);
        expectStep(4);
        type(&wizard, "Edit3", QStringLiteral("qtx"));
        save(&wizard, QStringLiteral("wizard-step5.png"));
        click(find<QAbstractButton>(&wizard, "Button3"));
    });
}

// The exit confirmation, a real box with the buttons Qt draws in the
// session's language; answered with Escape (Cancel), so the run goes on.
void confirmationPicture(TForm1& main)
{
    platform::setBoxAnswerer({});
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown = true;
        saveWithWindowAbove(&main, box, QStringLiteral("main-confirmation.png"));
        box->reject();
    });
    click(find<QAbstractButton>(&main, "BitBtn3"));
    platform::setBoxAnswerer(answerUnexpectedBox);
    if (!shown)
        fail(QStringLiteral("the exit button showed no confirmation"));
    if (!main.isVisible())
        fail(QStringLiteral("the main window closed on Cancel"));
}

// A right-click on a field: Qt's own context menu, in the session's language.
void contextMenuPicture(TForm1& main)
{
    clickTab(find<QTabWidget>(&main, "PageControl1"), 0);
    auto* field = find<QLineEdit>(&main, "Edit3");
    field->setFocus();
    field->selectAll();
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        fail(QStringLiteral("the right-click opened no menu"));
        return;
    }
    saveWithWindowAbove(&main, menu, QStringLiteral("field-context-menu.png"));
    menu->close();
}

void helpPicture(TForm1& main)
{
    click(find<QAbstractButton>(&main, "BitBtn4"));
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: QT_QPA_PLATFORM=offscreen %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // What the program keeps between runs goes to a folder of its own: the
    // pictures start from the defaults, and the user's own settings stay
    // untouched.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    output = QDir(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dedar-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    platform::installFontSubstitutions();
    // Qt's buttons and menus in the session's language, as the program does.
    platform::useQtTranslations(QLocale::system());
    platform::setBoxAnswerer(answerUnexpectedBox);

    try {
        // Every letter dated the same day, so that the pictures only change
        // when the program does.
        ProgramWindows windows([] { return QDateTime(QDate(2026, 12, 17), QTime(20, 0)); });
        TForm1& main = *windows.Form1;
        main.show();
        settle();
        fillMainWindow(main);
        mainWindowPictures(main);
        letterPaperPictures(main);
        previewPicture(main);
        aboutPictures(main);
        settingsPicture(main);
        wizardPictures(main);
        confirmationPicture(main);
        contextMenuPicture(main);
        helpPicture(main);
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
    return failures == 0 ? 0 : 1;
}
