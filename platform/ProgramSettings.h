#pragma once

#include <QString>
#include <QVariant>

// What the program keeps between runs, in the user's configuration folder
// (~/.config/dedar/dedar.conf, where XDG_CONFIG_HOME points Qt).
namespace platform {

// The value kept under `key`, or `fallback` when none is.
QVariant rememberedValue(const QString& key, const QVariant& fallback = {});

// Keeps `value` under `key`, written at once.
void remember(const QString& key, const QVariant& value);

} // namespace platform
