// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Properties of a component, looked up by name through Qt's meta-object system.

#include <QMetaProperty>
#include <QObject>
#include <optional>
#include <string_view>

namespace tk {

enum class PropertyKind { Text, Integer, TextList, Other };

// The property named `name`, without regard to case, looking first at the object's
// own class and then at its more general ones. An empty name never matches.
std::optional<QMetaProperty> findProperty(const QObject& object, std::string_view name);

// QString, int and QStringList properties that can be written are of the kinds text,
// integer and list of texts; everything else is of another kind.
PropertyKind kindOf(const QMetaProperty& property);

} // namespace tk
