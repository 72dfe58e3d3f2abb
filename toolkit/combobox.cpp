#include "combobox.h"

#include "itemheight.h"
#include "text.h"

#include <algorithm>

namespace tk {

ComboBox::ComboBox(QWidget* parent, Component* owner, std::string name, const Collation& collation)
    : QComboBox(parent), Control(*this, owner, std::move(name), true), collation_(collation)
{
}

void ComboBox::clearItems()
{
    items_.clear();
    clear();
}

void ComboBox::addItem(const std::string& item)
{
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), item,
        [this](const std::string& a, const std::string& b) { return collation_.before(a, b); });
    const auto index = static_cast<int>(at - items_.begin());
    items_.insert(at, item);
    insertItem(index, fromWindows1252(item));
}

QStringList ComboBox::itemsText() const
{
    QStringList result;
    for (const std::string& item : items_)
        result.append(fromWindows1252(item));
    return result;
}

void ComboBox::setItemsText(const QStringList& items)
{
    clearItems();
    for (const QString& item : items)
        addItem(toWindows1252(item));
}

void ComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    setComboItemHeight(*this, height);
}

} // namespace tk
