// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/component.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace lang {

// The translator: for each property path of its list ("Principale.Esci.Caption"),
// reads a value from the language file and writes it into the property it names.
// Paths are resolved from the application object through owned components.
class TLanguage : public QObject, public tk::Component {
    Q_OBJECT
    Q_PROPERTY(QString LanguageFile READ languageFile WRITE setLanguageFile)
    Q_PROPERTY(QStringList Properties READ propertiesText WRITE setPropertiesText)
    Q_PROPERTY(QString Separator READ separatorText WRITE setSeparatorText)
public:
    using Notify = std::function<void(TLanguage& sender)>;
    using TranslateNotify =
        std::function<void(TLanguage& sender, tk::Component& component, const std::string& propertyName,
                           const std::string& oldValue, std::string& newValue)>;

    TLanguage(QObject* parent, tk::Component* owner, std::string name);

    const QString& languageFile() const { return languageFile_; }
    void setLanguageFile(const QString& path) { languageFile_ = path; }

    const std::vector<std::string>& properties() const { return properties_; }
    void setProperties(std::vector<std::string> paths) { properties_ = std::move(paths); }
    QStringList propertiesText() const;
    void setPropertiesText(const QStringList& paths);

    const std::string& separator() const { return separator_; }
    // A text that is empty or only blanks and control characters stores ",".
    void setSeparator(const std::string& separator);
    QString separatorText() const;
    void setSeparatorText(const QString& separator);

    Notify onBeforeTranslation;
    Notify onAfterTranslation;
    TranslateNotify onTranslate;

    // One run over all the property paths. An integer value that does not convert
    // stops the run there with EConvertError; what was written before stays.
    void Translate();
    // Resolves `path` and writes `value` into the property it names.
    void TranslateProperty(const std::string& path, std::string value);

private:
    tk::Component& root();

    QString languageFile_;
    std::vector<std::string> properties_;
    std::string separator_;
};

// The items of a list value: split at every `separator`, each item trimmed of
// blanks and control characters; empty items before the last one stay, an empty
// last one does not. An empty separator splits nothing.
std::vector<std::string> splitListValue(std::string_view value, std::string_view separator);

} // namespace lang
