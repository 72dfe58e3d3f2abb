#pragma once
// The picture bank: the pictures in the folder "immagini" beside the executable.

#include <QString>
#include <string>
#include <vector>

namespace game {

// The folder of the executable at `executablePath`, up to and including its last "/".
QString ProgramFolder(const QString& executablePath);

// The path of one picture: ProgramFolder + "/immagini/" + its name.
QString PicturePath(const QString& programFolder, const std::string& pictureName);

// The names of the entries of ProgramFolder + "/immagini/" whose names end in ".jpg"
// in any letter case (hidden entries and folders included), in the order the folder
// lists them. A missing or unreadable folder gives an empty list.
//
// Names come as Windows-1252 texts; a character that set cannot express becomes "?",
// so such a picture stays listed and fails, with its name, when it is opened.
std::vector<std::string> ScanPictureFolder(const QString& programFolder);

} // namespace game
