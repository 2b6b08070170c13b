/*
 * Ties checkable menu entries to values kept from run to run: each function first restores what is
 * stored under its key, then connects triggered so that later choices by the user are stored.
 */
#include "RememberedChoices.h"

#include "platform/ProgramSettings.h"

#include <QAction>
#include <QObject>
#include <QVariant>

namespace widgets {

QAction* rememberChoice(const QString& key, std::span<const KeptEntry> entries)
{
    const QString kept = platform::rememberedValue(key).toString();
    QAction* restored = nullptr;
    for (const auto& [entry, word] : entries) {
        const QString name = QString::fromUtf8(word);
        // When no entry's word matches the stored text, no entry is checked here and null is
        // returned; if several words match, each is checked and the last is returned.
        if (name == kept) {
            entry->setChecked(true);
            restored = entry;
        }
        // triggered, unlike toggled, comes only from the user's choice.
        QObject::connect(entry, &QAction::triggered, entry, [key, name](bool checked) {
            if (checked)
                platform::remember(key, name);
        });
    }
    return restored;
}

void rememberCheck(const QString& key, QAction* entry)
{
    const QVariant kept = platform::rememberedValue(key);
    // With nothing stored, the entry keeps its current check state.
    if (kept.isValid())
        entry->setChecked(kept.toBool());
    QObject::connect(entry, &QAction::triggered, entry,
                     [key](bool checked) { platform::remember(key, checked); });
}

} // namespace widgets
