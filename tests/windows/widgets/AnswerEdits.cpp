// A window's table of answer boxes: it must name every answer once, and
// it reads each answer from its own box.
#include "windows/widgets/AnswerEdits.h"

#include "letters/Gbk.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using letters::DigitalAnswers;
using letters::LetterType;
using widgets::AnswerEdit;

// A window with one box per answer of every type, "box0", "box1", ... in
// the order of the types' own tables, and the table that names them.
class AnswerWindow : public ::testing::Test {
protected:
    AnswerWindow()
    {
        for (LetterType type : letters::kAllLetterTypes)
            letters::forEachAnswerField(type, [&](const auto& field) { add(field.member); });
    }

    void add(const widgets::AnswerMember& answer)
    {
        names.push_back("box" + std::to_string(names.size()));
        auto* edit = new QLineEdit(&window);
        edit->setObjectName(QString::fromStdString(names.back()));
        table.push_back({answer, nullptr});
    }

    // The table with its names pointing into `names`, which stay put.
    std::vector<AnswerEdit> fullTable() const
    {
        std::vector<AnswerEdit> full = table;
        for (std::size_t i = 0; i < full.size(); ++i)
            full[i].editName = names[i].c_str();
        return full;
    }

    QLineEdit* box(std::size_t index) const
    {
        return window.findChild<QLineEdit*>(QString::fromStdString(names[index]));
    }

    QWidget window;
    std::vector<std::string> names;
    std::vector<AnswerEdit> table;
};

TEST_F(AnswerWindow, ReadsEachAnswerFromItsOwnBoxAsGbk)
{
    const widgets::AnswerEdits edits(&window, fullTable());
    for (std::size_t i = 0; i < names.size(); ++i)
        box(i)->setText(QStringLiteral("答%1").arg(i));

    // The digital answers are boxes 4 to 16, in the order of their table.
    const auto digital = std::get<DigitalAnswers>(edits.read(LetterType::DigitalRevolution));
    EXPECT_EQ(digital.daysKnown, letters::toGbk("答4"));
    EXPECT_EQ(digital.callsByMe, letters::toGbk("答6"));
    EXPECT_EQ(digital.visitsByHer, letters::toGbk("答16"));
    const auto invincible =
        std::get<letters::InvincibleAnswers>(edits.read(LetterType::Invincible));
    EXPECT_EQ(invincible.eyes, letters::toGbk("答21"));
    EXPECT_EQ(invincible.flowerWish, letters::toGbk("答23"));
    EXPECT_EQ(edits.editOf(&letters::TraditionalAnswers::character), box(3));
}

// The same rule holds when a window's table compiles.
constexpr AnswerEdit kTraditionalOnly[] = {
    {&letters::TraditionalAnswers::hair, "Edit3"},
    {&letters::TraditionalAnswers::eyes, "Edit4"},
    {&letters::TraditionalAnswers::feature, "Edit5"},
    {&letters::TraditionalAnswers::character, "Edit6"},
};
static_assert(!widgets::namesEveryAnswerOnce(kTraditionalOnly));
static_assert(!widgets::namesEveryAnswerOnce({}));

TEST_F(AnswerWindow, ATableThatLeavesOutNamesTwiceOrMissesABoxIsRefused)
{
    std::vector<AnswerEdit> leftOut = fullTable();
    leftOut.pop_back();
    EXPECT_THROW(widgets::AnswerEdits(&window, leftOut), std::logic_error);

    std::vector<AnswerEdit> sameAnswerTwice = fullTable();
    sameAnswerTwice[1].answer = sameAnswerTwice[0].answer;
    EXPECT_THROW(widgets::AnswerEdits(&window, sameAnswerTwice), std::logic_error);

    std::vector<AnswerEdit> sameBoxTwice = fullTable();
    sameBoxTwice[1].editName = sameBoxTwice[0].editName;
    EXPECT_THROW(widgets::AnswerEdits(&window, sameBoxTwice), std::logic_error);

    std::vector<AnswerEdit> noSuchBox = fullTable();
    noSuchBox[2].editName = "nowhere";
    EXPECT_THROW(widgets::AnswerEdits(&window, noSuchBox), std::logic_error);
}

TEST_F(AnswerWindow, ShowsOnlyTheResetsTheFiguresAskFor)
{
    const widgets::AnswerEdits edits(&window, fullTable());
    for (std::size_t i = 0; i < names.size(); ++i)
        box(i)->setText(QStringLiteral("typed"));
    QLineEdit* callsByMe = edits.editOf(&DigitalAnswers::callsByMe);
    QLineEdit* datesByMe = edits.editOf(&DigitalAnswers::datesByMe);

    letters::PreparedLetter letter;
    letter.answers = DigitalAnswers{};
    std::get<DigitalAnswers>(letter.answers).callsByMe = "0";
    std::get<DigitalAnswers>(letter.answers).datesByMe = "0";
    letter.figures.emplace();
    letter.figures->resetDatesByMe = true;
    edits.showResets(letter);
    EXPECT_EQ(callsByMe->text(), QStringLiteral("typed"));
    EXPECT_EQ(datesByMe->text(), QStringLiteral("0"));

    letter.figures->resetCallsByMe = true;
    edits.showResets(letter);
    EXPECT_EQ(callsByMe->text(), QStringLiteral("0"));

    // A letter without figures resets nothing.
    datesByMe->setText(QStringLiteral("typed"));
    letter.figures.reset();
    edits.showResets(letter);
    EXPECT_EQ(datesByMe->text(), QStringLiteral("typed"));
}

} // namespace
