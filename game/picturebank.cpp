#include "picturebank.h"

#include "toolkit/text.h"

#include <QDirIterator>

namespace game {

QString ProgramFolder(const QString& executablePath)
{
    return executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString PicturePath(const QString& programFolder, const std::string& pictureName)
{
    return programFolder + QStringLiteral("/immagini/") + tk::fromWindows1252(pictureName);
}

std::vector<std::string> ScanPictureFolder(const QString& programFolder)
{
    std::vector<std::string> names;
    QDirIterator entries(programFolder + QStringLiteral("/immagini/"),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            names.push_back(tk::toWindows1252(name));
    }
    return names;
}

} // namespace game
