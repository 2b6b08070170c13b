#include "ProgramSettings.h"

#include <QSettings>

namespace platform {

namespace {

// Named here rather than through the application's names, so that every
// window, made by the program or by a test, reads the same file.
QString organisation()
{
    return QStringLiteral("dedar");
}

QString application()
{
    return QStringLiteral("dedar");
}

} // namespace

QVariant rememberedValue(const QString& key, const QVariant& fallback)
{
    const QSettings settings(organisation(), application());
    return settings.value(key, fallback);
}

void remember(const QString& key, const QVariant& value)
{
    QSettings settings(organisation(), application());
    settings.setValue(key, value);
    settings.sync();
}

} // namespace platform
