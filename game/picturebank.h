// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture bank: the pictures in the folder "immagini" beside the executable.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The folder of the executable at `executablePath`, up to and including its last "/".
QString ProgramFolder(const QString& executablePath);

// The path of one picture: ProgramFolder + "/immagini/" + its name, as the file is
// named on disk (see pictureNameOf).
QString picturePath(const QString& programFolder, const std::string& pictureName);

// The PictureName of a file named by the bytes `fileName`: a name that is valid UTF-8
// (as Linux names are) becomes Windows-1252 from its composed form (NFC: a name from
// a Mac spells "è" as "e" and a combining accent), where a character that set cannot
// express becomes "?"; any other name (made on another system, for example a zip
// file from Windows) already is Windows-1252 and is taken byte for byte. Either way a
// control character (C0, DEL, C1: a tab, a line break, an escape) becomes "?" too, as
// no caption can show it.
std::string pictureNameOf(std::string_view fileName);

// The names of the entries of ProgramFolder + "/immagini/" whose names end in ".jpg"
// in any letter case (hidden entries and folders included), in the order the folder
// lists them. A missing or unreadable folder gives an empty list.
//
// Names come as Windows-1252 texts by pictureNameOf; a picture whose name holds a "?"
// for a character the set cannot express, or for a control character, stays listed
// and fails, with its name, when it is opened.
std::vector<std::string> ScanPictureFolder(const QString& programFolder);

// One entry of the picture folder: its name as the file system holds it (bytes that
// are not UTF-8 kept as tk::decodeFilePath keeps them) and its PictureName.
struct PictureFile {
    QString fileName;
    std::string pictureName;
};
// The entries ScanPictureFolder lists, in the same order, with their file names.
std::vector<PictureFile> ScanPictureFiles(const QString& programFolder);

// The picture folder of `programFolder`: its "immagini" folder, ending in "/".
QString pictureFolderOf(const QString& programFolder);

} // namespace game
