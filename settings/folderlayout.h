// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program folder: what it holds and under which names.
//   immagini/         the pictures of the game (and the teacher's recordings)
//   lingue.txt        the list of the languages of the game's texts,
//   <language>.lng    each language's texts, named after it in small letters
//   tessellino.conf   the settings (keys.h), over an administrator's defaults for every
//                     user of the computer in /etc/tessellino/tessellino.conf, which no
//                     package ships and so no upgrade overwrites
//   classe.txt        the class list
// The settings are read with the folder's own file over the administrator's: a key of
// the folder's file counts, one it does not hold comes from the administrator's file.
// Only the folder's file is written, through the one writer of settings files
// (tk::changeSettingsFile: atomic, never through a link, comments kept).

#include "toolkit/settingsfile.h"

#include <QString>

#include <functional>
#include <string_view>

namespace settings {

inline constexpr char kPictureFolderName[] = "immagini";
inline constexpr char kLanguageListName[] = "lingue.txt";
inline constexpr char kLanguageFileSuffix[] = ".lng";
inline constexpr char kSettingsFileName[] = "tessellino.conf";
inline constexpr char kClassListName[] = "classe.txt";

// The picture folder of `programFolder`, ending in "/".
QString pictureFolderOf(const QString& programFolder);
QString languageListPath(const QString& programFolder);
// The texts of the language `smallLetterName` (as the list names it, in small letters).
QString languageFilePath(const QString& programFolder, const QString& smallLetterName);
// The program folder's own settings file, the one that is written.
QString settingsFilePath(const QString& programFolder);
QString classListPath(const QString& programFolder);
// Whether `name`, a file beside the picture folder, belongs to the program folder (the
// language files and the settings): what a copy of the folder takes with the pictures.
bool isProgramFolderFile(std::string_view name);

// The administrator's defaults for every user of the computer.
QString administratorSettingsPath();

// The settings the program runs with.
tk::SettingsFile readProgramSettings(const QString& programFolder,
                                     const QString& administratorFile = administratorSettingsPath());

// Reads the folder's own settings file again, lets `change` change it and writes it
// back (tk::changeSettingsFile).
tk::SettingsWrite changeProgramSettings(const QString& programFolder,
                                        const std::function<void(tk::SettingsFile&)>& change);

} // namespace settings
