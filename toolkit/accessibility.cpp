// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "panel.h"
#include "picturebox.h"
#include "shape.h"

#include <QAccessibleWidget>

namespace tk {

namespace {

// A panel's role is read when asked: the interface may be made before the role is set.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel* panel) : QAccessibleWidget(panel) {}
    QAccessible::Role role() const override { return static_cast<Panel*>(widget())->accessibleRole(); }
};

QAccessibleInterface* describeControl(const QString&, QObject* object)
{
    if (auto* panel = qobject_cast<Panel*>(object))
        return new AccessiblePanel(panel);
    if (auto* shape = qobject_cast<Shape*>(object))
        return new QAccessibleWidget(shape, QAccessible::Button);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(describeControl);
        return true;
    }();
    (void)installed;
}

} // namespace tk
