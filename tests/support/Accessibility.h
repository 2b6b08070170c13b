#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// How a screen reader and a keyboard user meet a window.
namespace testing_support {

// The name assistive technology hears for `widget`.
QString accessibleName(QWidget* widget);
// The texts of the labels that name `widget` (its buddies' relations), the
// way Qt names a drop-down list for screen readers on Linux, where the
// list's own name is its text.
QStringList accessibleLabels(QWidget* widget);
// The names of the entries of a menu or menu bar, in order.
QStringList accessibleChildNames(QWidget* widget);
// The names of the text fields among the children of `widget` as assistive
// technology sees them, such as an editable drop-down list's own edit box.
QStringList accessibleTextFieldNames(QWidget* widget);

// The widgets the Tab key goes through, from `first` until it comes back
// to it, by object name. A widget that is part of a named one (the tab bar
// of a page control, the edit box of a drop-down list) is given by the
// named one's name.
QStringList tabChain(QWidget* first);

} // namespace testing_support
