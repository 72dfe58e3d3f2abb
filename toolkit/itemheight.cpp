#include "itemheight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace tk {

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }
    int height() const { return height_; }

private:
    int height_;
};
} // namespace

void setComboItemHeight(QComboBox& combo, int height)
{
    auto* old = combo.itemDelegate();
    combo.setItemDelegate(new FixedHeightDelegate(height, &combo));
    if (old && old->parent() == &combo)
        old->deleteLater();
}

int comboItemHeight(const QComboBox& combo)
{
    const auto* delegate = dynamic_cast<const FixedHeightDelegate*>(combo.itemDelegate());
    return delegate ? delegate->height() : 0;
}

} // namespace tk
