// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include "itemheight.h"

namespace tk {

// Passes one item height on to setComboItemHeight and keeps a copy, which itemHeight() answers
// from; it is 0 until set.
ComboBox::ComboBox(QWidget* parent, Component* owner, std::string name)
    : QComboBox(parent), Control(*this, owner, std::move(name), true)
{
    setInsertPolicy(QComboBox::InsertAlphabetically);
}

void ComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    setComboItemHeight(*this, height);
}

} // namespace tk
