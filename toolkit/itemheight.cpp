#include "itemheight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace tk {

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    void setHeight(int height) { height_ = height; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};
} // namespace

void setComboItemHeight(QComboBox& combo, int height)
{
    // The board sets the height at every layout: keep one delegate and change it.
    if (auto* delegate = dynamic_cast<FixedHeightDelegate*>(combo.itemDelegate())) {
        delegate->setHeight(height);
        return;
    }
    auto* old = combo.itemDelegate();
    combo.setItemDelegate(new FixedHeightDelegate(height, &combo));
    if (old && old->parent() == &combo)
        old->deleteLater();
}

} // namespace tk
