// The print preview dialog on its own, driven through its tool bar as a
// user clicks it: paging through, zooming and fitting, printing left to
// its owner, Qt's words for all of it in the session's language.
#include "paper/commands/PreviewDialog.h"

#include "platform/QtTranslations.h"
#include "tests/support/Typing.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The paint handler draws this many pages, which the tool bar shows as "1 / 3".
constexpr int kPages = 3;

class PreviewDialog : public ::testing::Test {
protected:
    // Puts Qt's translations back to the C locale after every test, so a language chosen by a
    // LetterPreviewLanguage case does not carry into later tests.
    ~PreviewDialog() override { platform::useQtTranslations(QLocale::c()); }

    // A preview of kPages numbered pages, shown.
    paper::PreviewDialog& open()
    {
        dialog = std::make_unique<paper::PreviewDialog>(&printer, QStringLiteral("信.txt"));
        // Each page carries its own number at (100, 100). newPage is called only between pages,
        // because calling it before the first would leave a blank page and make four.
        QObject::connect(dialog.get(), &paper::PreviewDialog::paintRequested, [](QPrinter* pages) {
            QPainter painter(pages);
            for (int page = 1; page <= kPages; ++page) {
                if (page > 1)
                    pages->newPage();
                painter.drawText(100, 100, QString::number(page));
            }
        });
        dialog->show();
        // Waits until the window is on screen, so the tool bar's buttons are visible and clicks
        // reach them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    // The tool bar's button for Qt's word `text`, as the session says it.
    QToolButton* button(const char* text) const
    {
        // Looks the word up in Qt's own translation context, so buttons are found by their action
        // text in whatever language the session uses.
        const QString shown = QCoreApplication::translate("QPrintPreviewDialog", text);
        for (auto* button : dialog->findChildren<QToolButton*>()) {
            if (button->defaultAction() != nullptr && button->defaultAction()->text() == shown)
                return button;
        }
        // The failure is recorded without stopping the test. click() then does nothing with the
        // null button.
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }

    void click(const char* text) const
    {
        if (QToolButton* found = button(text))
            testing_support::click(found);
    }

    QPrintPreviewWidget* pages() const { return dialog->pages(); }
    QSpinBox* pageNumber() const { return dialog->findChild<QSpinBox*>(); }
    // What the tool bar says of the pages: "2 / 3".
    QString shownPage() const
    {
        // The spin box holds the number and the first label holds the rest. The expectations show
        // the label's text as " / 3 ", trailing space included.
        return QString::number(pageNumber()->value()) + dialog->findChild<QLabel*>()->text();
    }
    bool enabled(const char* text) const { return button(text)->isEnabled(); }

    // Declared before `dialog`, so the printer the dialog was given is destroyed after the dialog.
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<paper::PreviewDialog> dialog;
};

TEST_F(PreviewDialog, PagesThroughTheLetterByItsButtonsAndThePageTyped)
{
    open();
    ASSERT_EQ(pages()->pageCount(), kPages);
    EXPECT_EQ(pages()->currentPage(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("1 / 3 "));
    // On the first page there is nothing earlier to go to.
    EXPECT_FALSE(enabled("First page"));
    EXPECT_FALSE(enabled("Previous page"));
    EXPECT_TRUE(enabled("Next page"));

    click("Next page");
    EXPECT_EQ(pages()->currentPage(), 2);
    EXPECT_EQ(shownPage(), QStringLiteral("2 / 3 "));
    EXPECT_TRUE(enabled("Previous page"));

    click("Last page");
    EXPECT_EQ(pages()->currentPage(), 3);
    EXPECT_FALSE(enabled("Next page"));
    EXPECT_FALSE(enabled("Last page"));
    click("Previous page");
    EXPECT_EQ(pages()->currentPage(), 2);
    click("First page");
    EXPECT_EQ(pages()->currentPage(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("1 / 3 "));

    QSpinBox* field = pageNumber();
    field->setFocus();
    // Ctrl+A selects the "1" already in the field, so typing "3" replaces it instead of adding to
    // it. Return commits the number.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(pages()->currentPage(), 3);
    EXPECT_FALSE(enabled("Last page"));
}

TEST_F(PreviewDialog, ZoomsInAndOutAndFitsTheWidthOrTheWholePage)
{
    open();
    EXPECT_EQ(pages()->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_TRUE(button("Fit page")->isChecked());
    // The fit-page factor is kept as the baseline that the zoom steps are measured against.
    const qreal whole = pages()->zoomFactor();

    click("Zoom in");
    EXPECT_EQ(pages()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    // One step in multiplies the factor by 1.25, within 1%. Two steps out then give whole × 1.25 /
    // 1.25², which is whole / 1.25.
    EXPECT_NEAR(pages()->zoomFactor(), whole * 1.25, whole * 0.01);
    EXPECT_FALSE(button("Fit page")->isChecked());
    click("Zoom out");
    click("Zoom out");
    EXPECT_NEAR(pages()->zoomFactor(), whole / 1.25, whole * 0.01);

    click("Fit width");
    EXPECT_EQ(pages()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_TRUE(button("Fit width")->isChecked());
    EXPECT_GT(pages()->zoomFactor(), whole); // an A4 page is taller than the window
    click("Fit page");
    EXPECT_EQ(pages()->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_NEAR(pages()->zoomFactor(), whole, whole * 0.01);
    EXPECT_FALSE(button("Fit width")->isChecked());
    click("Fit page"); // again: still the fit chosen
    EXPECT_TRUE(button("Fit page")->isChecked());
    EXPECT_EQ(pages()->zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST_F(PreviewDialog, PrintingIsLeftToItsOwnerAndClosingPrintsNothing)
{
    open();
    int printRequests = 0;
    QObject::connect(dialog.get(), &paper::PreviewDialog::printRequested, [&] { ++printRequests; });
    click("Print");
    EXPECT_EQ(printRequests, 1);
    EXPECT_TRUE(dialog->isVisible()) << "only the owner knows whether printing went well";

    // Escape rejects the dialog, and closing it sends no further print request.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(printRequests, 1);
}

// One language to check: `name` labels the case, and `title` and `tips` are what the dialog must
// show in that locale.
struct LanguageCase {
    const char* name;
    QLocale locale;
    QString title;
    QStringList tips; // the tool bar's, left to right
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Built on the PreviewDialog fixture, so its destructor resets the translations after each
// language.
class LetterPreviewLanguage : public PreviewDialog,
                              public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LetterPreviewLanguage, TheToolBarSpeaksTheSessionsLanguage)
{
    const LanguageCase& c = GetParam();
    platform::useQtTranslations(c.locale);
    open();
    EXPECT_EQ(dialog->windowTitle(), c.title);
    QStringList tips;
    // Only visible buttons with an action are counted, in the order findChildren returns them.
    for (auto* button : dialog->findChildren<QToolButton*>()) {
        if (button->defaultAction() != nullptr && button->isVisible())
            tips << button->toolTip();
    }
    EXPECT_EQ(tips, c.tips);
}

// The name lambda gives each case a readable suffix, "Chinese" or "C".
INSTANTIATE_TEST_SUITE_P(
    Locales, LetterPreviewLanguage,
    ::testing::Values(LanguageCase{"Chinese",
                                   QLocale(QLocale::Chinese, QLocale::China),
                                   QStringLiteral("打印预览: 信.txt"),
                                   {QStringLiteral("适应宽度"), QStringLiteral("适应页面"),
                                    QStringLiteral("缩小"), QStringLiteral("放大"),
                                    QStringLiteral("第一页"), QStringLiteral("上一页"),
                                    QStringLiteral("下一页"), QStringLiteral("最后一页"),
                                    QStringLiteral("打印")}},
                      LanguageCase{"C",
                                   QLocale::c(),
                                   QStringLiteral("Print Preview: 信.txt"),
                                   {QStringLiteral("Fit width"), QStringLiteral("Fit page"),
                                    QStringLiteral("Zoom out"), QStringLiteral("Zoom in"),
                                    QStringLiteral("First page"), QStringLiteral("Previous page"),
                                    QStringLiteral("Next page"), QStringLiteral("Last page"),
                                    QStringLiteral("Print")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
