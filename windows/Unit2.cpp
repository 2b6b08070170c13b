#include "Unit2.h"

#include "ui_Unit2.h"

#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/ProgramPicture.h"
#include "platform/Shell.h"

#include "ProgramVersion.h"

#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QTime>

#include <array>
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

} // namespace

TAboutBox::TAboutBox(QWidget* parent, Clock clock)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    // The dialog font before its controls exist, so none is laid out twice.
    setFont(platform::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    ui->setupUi(this);
    ui->Image1->setPixmap(platform::programPicture());
    ui->Image3->setPixmap(QPixmap(QStringLiteral(":/about-banner.png")));
    ui->Version->setText(
        QString::fromUtf8(program_version::kAboutText.data(), program_version::kAboutText.size()));
    for (QLabel* link : {ui->Label1, ui->Label2}) {
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(Qt::darkBlue));
        link->setPalette(palette);
    }
    // A dialog border: fixed size, no minimise or maximise box.
    setFixedSize(362, 296);
    platform::centreOnScreen(this);

    for (QWidget* watched : {ui->Image1, ui->Label1, ui->Label2, ui->Image3})
        watched->installEventFilter(this);
    platform::onEvent(ui->OKButton, &QPushButton::clicked, this, [this] { accept(); });

    FormCreate(clock ? clock : Clock(millisecondsSinceMidnight));
}

TAboutBox::~TAboutBox() = default;

const char* TAboutBox::nickname(int index)
{
    return kNicknames.at(static_cast<std::size_t>(index));
}

int TAboutBox::drawNicknameIndex(int millisecondsSinceMidnight)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(millisecondsSinceMidnight));
    return std::uniform_int_distribution<int>(0, kNicknameCount - 1)(generator);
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

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Image1 && event->type() == QEvent::MouseButtonDblClick) {
        platform::guarded(this, [this] { Image1DblClick(); });
        return true;
    }
    if (isClick(watched, event)) {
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
