// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QComboBox>
#include <string>

namespace tk {

// A drop-down list that keeps its items in alphabetical order, with one item height
// for all. The layout has one, hidden; the game does not use it.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
public:
    ComboBox(QWidget* parent, Component* owner, std::string name);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

private:
    int itemHeight_ = 0;
};

} // namespace tk
