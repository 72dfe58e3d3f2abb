#include "chooser.h"

#include "languagelist.h"

namespace lang {

void OpenChooser(tk::DropDown& chooser, const QString& programFolder)
{
    chooser.clearItems();
    ReadLanguageList(programFolder + QStringLiteral("lingue.txt"),
                     [&](const std::string& entry) { chooser.addItem(entry); });
    chooser.show();
    chooser.openList();
}

void ApplyChosenLanguage(tk::DropDown& chooser, TLanguage& translator, const QString& programFolder)
{
    translator.setLanguageFile(LanguageFilePath(programFolder, chooser.fieldText()));
    translator.Translate();
    chooser.hide();
}

} // namespace lang
