#pragma once

#include "collation.h"
#include "control.h"

#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

namespace tk {

// A drop-down list whose items stay in the order of the Collation; an item equal to
// ones already there goes after them.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ itemsText WRITE setItemsText)
    Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
public:
    ComboBox(QWidget* parent, Component* owner, std::string name, const Collation& collation);

    void clearItems();
    void addItem(const std::string& item);
    const std::vector<std::string>& items() const { return items_; }

    QStringList itemsText() const;
    void setItemsText(const QStringList& items);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

private:
    const Collation& collation_;
    std::vector<std::string> items_;
    int itemHeight_ = 0;
};

} // namespace tk
