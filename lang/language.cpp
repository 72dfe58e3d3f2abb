// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "inifile.h"
#include "integer.h"

#include "toolkit/properties.h"
#include "toolkit/text.h"

namespace lang {

// Writes texts from a language file into the properties of a component tree. Translate loads the
// file and looks up each listed path in its "Translations" section; TranslateProperty then walks
// from the topmost owner to the named component and writes the value by the property's kind.
// Paths, values and the separator are held as Windows-1252 and converted where they meet Qt
// strings.
TLanguage::TLanguage(QObject* parent, tk::Component* owner, std::string name)
    : QObject(parent), Component(*this, owner, std::move(name))
{
}

QStringList TLanguage::propertiesText() const
{
    QStringList result;
    for (const std::string& path : properties_)
        result.append(tk::fromWindows1252(path));
    return result;
}

void TLanguage::setPropertiesText(const QStringList& paths)
{
    properties_.clear();
    for (const QString& path : paths)
        properties_.push_back(tk::toWindows1252(path));
}

void TLanguage::setSeparator(const std::string& separator)
{
    // Trimming only serves the test: a separator with visible characters is stored with its
    // blanks.
    separator_ = tk::trimControls(separator).empty() ? std::string(",") : separator;
}

QString TLanguage::separatorText() const
{
    return tk::fromWindows1252(separator_);
}

void TLanguage::setSeparatorText(const QString& separator)
{
    setSeparator(tk::toWindows1252(separator));
}

tk::Component& TLanguage::root()
{
    tk::Component* top = this;
    while (top->owner())
        top = top->owner();
    return *top;
}

void TLanguage::Translate()
{
    // Runs before the file is loaded and the paths are counted, so changes the handler makes to
    // either still take effect.
    if (onBeforeTranslation)
        onBeforeTranslation(*this);
    const IniFile file = IniFile::load(languageFile_);
    // The count is taken once; a handler that shortens the list ends the run early.
    const std::size_t count = properties_.size();
    for (std::size_t i = 0; i < count && i < properties_.size(); ++i) {
        // A copy, because a handler may change the list while this path is in use.
        const std::string path = properties_[i];
        if (tk::trimControls(path).empty())
            continue;
        // A path the file does not list gives an empty value, which TranslateProperty skips,
        // leaving the property as it is.
        TranslateProperty(path, file.readString("Translations", path));
    }
    if (onAfterTranslation)
        onAfterTranslation(*this);
}

void TLanguage::TranslateProperty(const std::string& path, std::string value)
{
    std::string rest = tk::trimControls(path);
    if (rest.empty())
        return;
    tk::Component* component = &root();
    // Each segment before a dot names a component inside the one found so far; what remains after
    // the last dot is the property. A path without a dot therefore names a property of the root
    // itself.
    for (std::size_t dot = rest.find('.'); dot != std::string::npos; dot = rest.find('.')) {
        const std::string segment = tk::trimControls(std::string_view(rest).substr(0, dot));
        rest = tk::trimControls(std::string_view(rest).substr(dot + 1));
        if (component)
            component = component->findComponent(segment);
    }
    if (!component || value.empty())
        return;

    QObject& object = component->object();
    const auto property = tk::findProperty(object, rest);
    // Called before the write, and also when the property does not exist. The old value is filled
    // in for text properties only.
    if (onTranslate) {
        std::string oldValue;
        if (property && tk::kindOf(*property) == tk::PropertyKind::Text)
            oldValue = tk::toWindows1252(property->read(&object).toString());
        onTranslate(*this, *component, rest, oldValue, value);
    }
    if (!property)
        return;
    switch (tk::kindOf(*property)) {
    case tk::PropertyKind::Text:
        property->write(&object, tk::fromWindows1252(value));
        break;
    case tk::PropertyKind::Integer:
        // A value that is no number throws out of Translate: later paths stay untranslated and
        // onAfterTranslation is not called.
        property->write(&object, StrToInt(value));
        break;
    case tk::PropertyKind::TextList: {
        QStringList items;
        for (const std::string& item : splitListValue(value, separator_))
            items.append(tk::fromWindows1252(item));
        property->write(&object, items);
        break;
    }
    case tk::PropertyKind::Other:
        break;
    }
}

std::vector<std::string> splitListValue(std::string_view value, std::string_view separator)
{
    std::vector<std::string> items;
    // An empty separator would be found at 0 again and again without shortening the value, and the
    // loop would not end.
    if (!separator.empty()) {
        for (std::size_t at = value.find(separator); at != std::string_view::npos;
             at = value.find(separator)) {
            items.push_back(tk::trimControls(value.substr(0, at)));
            value.remove_prefix(at + separator.size());
        }
    }
    std::string last = tk::trimControls(value);
    // Only an empty last item is dropped; empty ones before a separator stay. With ",", the value
    // "a,,b," gives "a", "" and "b".
    if (!last.empty())
        items.push_back(std::move(last));
    return items;
}

} // namespace lang
