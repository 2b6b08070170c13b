#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TAboutBox;
}

// The about box: product name, version, credits, links, and a hidden
// credit revealed by a double-click on the icon.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // The clock that seeds the nickname draw: milliseconds since midnight.
    using Clock = std::function<int()>;

    explicit TAboutBox(QWidget* parent = nullptr, Clock clock = {});
    ~TAboutBox() override;

    static constexpr int kNicknameCount = 19;
    // The nicknames, UTF-8, in their fixed order.
    static const char* nickname(int index);
    // The index drawn by a generator seeded with `millisecondsSinceMidnight`;
    // every index is equally likely.
    static int drawNicknameIndex(int millisecondsSinceMidnight);
    // The one drawn for this run.
    QString drawnNickname() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const Clock& clock);
    void Image1DblClick();
    void Label1Click();
    void Label2Click();
    void Image3Click();

    std::unique_ptr<Ui::TAboutBox> ui;
};
