#include "Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QStringLiteral("<none>") : accessible->text(QAccessible::Name);
}

QStringList accessibleLabels(QWidget* widget)
{
    QStringList labels;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return labels;
    // Each Label relation pairs the labelling interface with a relation flag, and only the label's
    // name is kept.
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    return labels;
}

QStringList accessibleChildNames(QWidget* widget)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names.append(accessible->child(i)->text(QAccessible::Name));
    return names;
}

QStringList accessibleTextFieldNames(QWidget* widget)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return names;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        // Only children whose role is EditableText are counted, and a null child is skipped.
        if (child != nullptr && child->role() == QAccessible::EditableText)
            names.append(child->text(QAccessible::Name));
    }
    return names;
}

namespace {

QString ownName(const QWidget* widget)
{
    // Widgets with no name, or with a name starting with "qt_", give way to their parent. For
    // example, an inner edit box is reported under the name of the drop-down list that holds it.
    while (widget != nullptr &&
           (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget == nullptr ? QStringLiteral("<unnamed>") : widget->objectName();
}

} // namespace

QStringList tabChain(QWidget* first)
{
    QWidget* window = first->window();
    window->activateWindow();
    // Key clicks reach focus only in an active window. If activation times out, the chain is the
    // single marker entry.
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("<window not active>")};
    first->setFocus(Qt::TabFocusReason);
    QStringList chain;
    // The start is the widget that Qt actually focused, which can differ from `first`, so the loop
    // ends when focus comes back there.
    QWidget* start = QApplication::focusWidget();
    QWidget* focused = start;
    // A cap, so that a chain that never comes back still ends.
    for (int presses = 0; focused != nullptr && presses < 80; ++presses) {
        chain.append(ownName(focused));
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        // Example: with A, B and C in the chain, the third press lands on A again and the result
        // is A, B, C. A null focus ends the loop early, and a chain that never comes back stops at
        // 80 entries.
        if (focused == start)
            break;
    }
    return chain;
}

} // namespace testing_support
