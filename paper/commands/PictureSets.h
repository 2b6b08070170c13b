#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The numbered pictures saved under one name, which the user sees as one
// file: a new export replaces the whole set, asking first.
namespace paper {

// The numbered pictures ("qtx-1.png", "qtx-2.png"…) in the folder of
// `chosen` ("…/qtx.png"), by their number, as paths beside it; the name
// chosen itself is not one of them.
QStringList numberedPicturesOf(const QString& chosen);

// Those of them that a new export of `count` pictures has no place for:
// the numbers past `count`, or every one when the letter fits one
// picture, which keeps the name chosen.
QStringList leftoverPicturesOf(const QString& chosen, int count);

// Asks once, naming how many numbered pictures of `chosen` there are,
// before an export replaces or removes them; true when there are none or
// the user says to go on. (The save dialog asked about the name chosen.)
bool confirmReplacingPictures(QWidget* parent, const QString& chosen);

} // namespace paper
