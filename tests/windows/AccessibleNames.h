#pragma once

// The names a screen reader hears for the controls of a window, checked as
// a table.

#include "tests/support/Accessibility.h"
#include "tests/support/Typing.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace accessible_names {

struct Named {
    const char* widget;
    QString name;
};
using NameTable = std::vector<Named>;

// The digital letter's calls, dates and visits, named after the question
// each field answers; the fields have the same names in the main window and
// in the wizard.
inline NameTable digitalCountNames()
{
    return {
        {"Edit8", QStringLiteral("一共打了…次电话")},
        {"Edit9", QStringLiteral("其中你给她打了…次")},
        {"Edit11", QStringLiteral("平均通话…分钟")},
        {"Edit12", QStringLiteral("通话最长…分钟")},
        {"Edit13", QStringLiteral("通话最短…分钟")},
        {"Edit10", QStringLiteral("到现在为止共约会…次")},
        {"Edit14", QStringLiteral("其中你主动约她…次")},
        {"Edit15", QStringLiteral("每次约会平均花…小时")},
        {"Edit16", QStringLiteral("约会最长…小时")},
        {"Edit17", QStringLiteral("约会最短…小时")},
        {"Edit18", QStringLiteral("你到她家看望你父母…次")},
        {"Edit19", QStringLiteral("她到你家看望你父母…次")},
    };
}

inline void expectNames(QWidget* window, const NameTable& table)
{
    for (const Named& named : table) {
        auto* widget = testing_support::child<QWidget>(window, named.widget);
        EXPECT_EQ(testing_support::accessibleName(widget), named.name) << named.widget;
    }
}

} // namespace accessible_names
