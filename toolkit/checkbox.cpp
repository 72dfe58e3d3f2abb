// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkbox.h"

#include "application.h"

#include <QKeyEvent>

namespace tk {

// Routes the check box's clicks to onClick through runHandler, so an exception there ends in the
// error report.
CheckBox::CheckBox(QWidget* parent, Component* owner, std::string name)
    : QCheckBox(parent), Control(*this, owner, std::move(name), true)
{
    setTristate(false);
    connect(this, &QCheckBox::clicked, this, [this] { runHandler(onClick); });
}

} // namespace tk

namespace tk {

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Return toggles the box and reaches onClick as the mouse does.
        click();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

} // namespace tk
