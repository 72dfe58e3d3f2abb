// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemheight.h"

#include <QAbstractItemView>
#include <QListView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tk {

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    void setHeight(int height) { height_ = height; }
    // Never lower than a line of the list's font, which grows with the board.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                std::max(height_, option.fontMetrics.height())};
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
    // Every item has the height of the first: the list lays out without measuring
    // each one, which a long list of languages would feel at every change of font.
    if (auto* list = qobject_cast<QListView*>(combo.view()))
        list->setUniformItemSizes(true);
    // Qt's own delegate belongs to the combo box, which no longer uses it.
    QAbstractItemDelegate* old = combo.itemDelegate();
    combo.setItemDelegate(new FixedHeightDelegate(height, &combo));
    old->deleteLater();
}

} // namespace tk
