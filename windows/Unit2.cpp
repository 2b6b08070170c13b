#include "Unit2.h"

#include "ui_Unit2.h"

#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/HelpKey.h"
#include "platform/NavyText.h"
#include "platform/ProgramPicture.h"
#include "platform/Shell.h"

#include "ProgramVersion.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QTime>

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::array<const char*, TAboutBox::kNicknameCount> kNicknames = {
    "小雨", "阿杰",   "老猫", "大头", "小鱼儿", "阿飞", "胖胖", "小燕子", "木头", "阿宝",
    "豆豆", "小蚂蚁", "老K",  "阿星", "糖糖",   "小白", "大熊", "阿朵",   "小树"};

// Where the links lead.
QString mailAddress()
{
    return QStringLiteral("yunjian@example.com");
}

QString authorHomePage()
{
    return QStringLiteral("https://yunjian.example.com/");
}

QString communityPage()
{
    return QStringLiteral("https://tingyu.example.org/");
}

int millisecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

// A left-button release over the widget: what counts as a click on a label.
bool isClick(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

// Enter, Return or Space: what opens a link that has the keyboard focus.
bool isOpeningKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
           key->key() == Qt::Key_Space;
}

// The mail and web links are reached with Tab, and show a dotted frame
// while they have the focus, since a label draws none of its own.
void makeKeyboardLink(QLabel* link)
{
    link->setFocusPolicy(Qt::StrongFocus);
    link->setStyleSheet(
        QStringLiteral("QLabel:focus { border: 1px dotted palette(window-text); }"));
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent, Clock clock)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    // The dialog font before its controls exist, so none is laid out twice.
    setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 11));
    ui->setupUi(this);
    ui->Image1->setPixmap(platform::programPicture());
    ui->Image3->setPixmap(QPixmap(QStringLiteral(":/about-banner.png")));
    ui->Version->setText(
        QString::fromUtf8(program_version::kAboutText.data(), program_version::kAboutText.size()));
    for (QLabel* link : {ui->Label1, ui->Label2}) {
        platform::keepTextReadableNavy(link);
        makeKeyboardLink(link);
    }
    // The icon is reached with Tab too: Enter or Space on it reveals what a
    // double-click reveals.
    makeKeyboardLink(ui->Image1);
    ui->Image1->setAccessibleName(QStringLiteral("程序图标"));
    ui->Image1->setAccessibleDescription(QStringLiteral("按回车键或空格键显示作者"));
    // Read in order: the mail link, the web link, the icon, then OK, which
    // has the focus when the box opens so that Enter still closes it
    // (showEvent).
    setTabOrder(ui->Label1, ui->Label2);
    setTabOrder(ui->Label2, ui->Image1);
    setTabOrder(ui->Image1, ui->OKButton);
    // A dialog border: fixed size, no minimise or maximise box.
    setFixedSize(362, 296);
    platform::centreOnScreen(this);

    for (QWidget* watched : {ui->Image1, ui->Label1, ui->Label2, ui->Image3})
        watched->installEventFilter(this);
    platform::onEvent(ui->OKButton, &QPushButton::clicked, this, [this] { accept(); });
    platform::openHelpContentsOnF1(this);

    FormCreate(clock ? clock : Clock(millisecondsSinceMidnight));
}

TAboutBox::~TAboutBox() = default;

const char* TAboutBox::nickname(int index)
{
    return kNicknames.at(static_cast<std::size_t>(index));
}

int TAboutBox::drawNicknameIndex(int millisecondsSinceMidnight)
{
    // The Mersenne Twister's numbers are the same everywhere, but what
    // uniform_int_distribution makes of them is each library's own; so the
    // scaling is spelt out, and a time draws the same name with any
    // library: the number times the count, its upper half, drawn again in
    // the rare cases that would favour the first names.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(millisecondsSinceMidnight));
    constexpr std::uint64_t kCount = kNicknameCount;
    constexpr std::uint32_t kUneven = static_cast<std::uint32_t>((std::uint64_t(1) << 32) % kCount);
    while (true) {
        const std::uint64_t scaled = std::uint64_t(generator()) * kCount;
        if (static_cast<std::uint32_t>(scaled) >= kUneven)
            return static_cast<int>(scaled >> 32);
    }
}

QString TAboutBox::drawnNickname() const
{
    return ui->Label3->text();
}

void TAboutBox::FormCreate(const Clock& clock)
{
    ui->Label3->hide();
    ui->Label4->hide();
    ui->Label3->setText(QString::fromUtf8(nickname(drawNicknameIndex(clock()))));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts on OK, wherever the focus was left last time.
    if (!event->spontaneous())
        ui->OKButton->setFocus();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Image1 &&
        (event->type() == QEvent::MouseButtonDblClick || isOpeningKey(event))) {
        platform::guarded(this, [this] { Image1DblClick(); });
        return true;
    }
    const bool isLink = watched == ui->Label1 || watched == ui->Label2;
    if (isClick(watched, event) || (isLink && isOpeningKey(event))) {
        if (watched == ui->Label1)
            platform::guarded(this, [this] { Label1Click(); });
        else if (watched == ui->Label2)
            platform::guarded(this, [this] { Label2Click(); });
        else if (watched == ui->Image3)
            platform::guarded(this, [this] { Image3Click(); });
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Image1DblClick()
{
    ui->Comments->setText(QStringLiteral("作者：墨客（Moke）"));
    ui->Label4->show();
    ui->Label3->show();
}

void TAboutBox::Label1Click()
{
    platform::shellOpen(QStringLiteral("mailto:") + mailAddress());
}

void TAboutBox::Label2Click()
{
    platform::shellOpen(authorHomePage());
}

void TAboutBox::Image3Click()
{
    platform::shellOpen(communityPage());
}
