// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkbox.h"

#include "application.h"

namespace tk {

CheckBox::CheckBox(QWidget* parent, Component* owner, std::string name)
    : QCheckBox(parent), Control(*this, owner, std::move(name), true)
{
    setTristate(false);
    connect(this, &QCheckBox::clicked, this, [this] { runHandler(onClick); });
}

} // namespace tk
