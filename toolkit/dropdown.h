// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QComboBox>
#include <functional>
#include <string>

namespace tk {

// An editable drop-down with colours of its own: a one-line field with a list below.
// Refilling the list never changes the field's text nor raises onChange; a choice
// from the list and every keyboard edit of the field do raise it.
class DropDown : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ currentText WRITE setEditText)
public:
    DropDown(QWidget* parent, Component* owner, std::string name);

    void clearItems();
    void addItem(const std::string& item);
    std::string fieldText() const;
    void setFieldText(const std::string& text);
    // Shows the list below the field.
    void openList();

    void setColors(const QColor& background, const QColor& text);
    void setItemHeight(int height);

    std::function<void()> onChange;

    void showPopup() override;

protected:
    // Closes the list when the window moves or changes size: it would stay behind,
    // cut off from its field.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void closeList();

    // Qt's combo box rewrites its field when the list is emptied or gets its first
    // item; this puts the text back without letting the change be seen.
    template <typename Edit> void keepingFieldText(Edit edit);
};

} // namespace tk
