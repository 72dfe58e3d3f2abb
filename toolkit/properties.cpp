// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties.h"

#include "text.h"

#include <QStringList>

namespace tk {

// Looks up a Qt property by name through the class chain and sorts properties into the few kinds
// that can be written by type.
std::optional<QMetaProperty> findProperty(const QObject& object, std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    // propertyOffset skips the inherited entries, so each round sees one class's own properties
    // and a redeclared property wins over its base's.
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass()) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (sameTextAscii(property.name(), name))
                return property;
        }
    }
    return std::nullopt;
}

PropertyKind kindOf(const QMetaProperty& property)
{
    // Tested before the type, so a read-only QString is Other, not Text.
    if (!property.isWritable())
        return PropertyKind::Other;
    switch (property.metaType().id()) {
    case QMetaType::QString:
        return PropertyKind::Text;
    case QMetaType::Int:
        return PropertyKind::Integer;
    case QMetaType::QStringList:
        return PropertyKind::TextList;
    default:
        return PropertyKind::Other;
    }
}

} // namespace tk
