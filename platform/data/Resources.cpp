#include "platform/data/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include "platform/data/AsciiCase.h"

namespace tresilva {
namespace {

std::optional<std::vector<std::uint8_t>> Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// The entries of one resource folder by their name in lower case, listed once:
// the embedded resources all register before main runs. Only the folders on a
// wanted path are listed, never the whole tree (Qt embeds large ones of its own).
const QHash<QString, QString>& EntriesByLowerCaseName(const QString& folder) {
    static QHash<QString, QHash<QString, QString>> listings;
    auto it = listings.find(folder);
    if (it == listings.end()) {
        QHash<QString, QString> entries;
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& name : names) entries.insert(name.toLower(), name);
        it = listings.insert(folder, entries);
    }
    return it.value();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FindResource(std::string_view name) {
    QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    wanted.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (wanted.startsWith(QLatin1Char(':'))) wanted.remove(0, 1);
    while (wanted.startsWith(QLatin1Char('/'))) wanted.remove(0, 1);
    if (wanted.isEmpty()) return std::nullopt;
    const QString exact = QStringLiteral(":/") + wanted;
    const std::string wantedText = wanted.toStdString();
    if (QFileInfo(exact).isFile()) return Load(exact);

    // Folder by folder, each name matched without regard to case.
    QString path = QStringLiteral(":");
    for (const QString& part : wanted.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const auto& entries = EntriesByLowerCaseName(path + QLatin1Char('/'));
        const auto found = entries.constFind(part.toLower());
        if (found == entries.constEnd()) return std::nullopt;
        path += QLatin1Char('/') + found.value();
    }
    if (!QFileInfo(path).isFile()) return std::nullopt;
    return Load(path);
}

}  // namespace tresilva
