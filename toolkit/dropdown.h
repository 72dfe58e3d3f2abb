// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QComboBox>
#include <functional>
#include <optional>
#include <string>

namespace tk {

// An editable drop-down with colours of its own: a one-line field with a list below.
// Refilling the list never changes the field's text nor raises onChange; a choice
// from the list and every keyboard edit of the field do raise it.
// The field (a QLineEdit) is made when the drop-down is first shown, and its text is
// kept here until then: made with the window, it held the game's window back from the
// screen by some 15 ms (bench/startup.sh), for a chooser that stays hidden until
// asked for.
class DropDown : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ fieldString WRITE setFieldString)
public:
    DropDown(QWidget* parent, Component* owner, std::string name);

    void clearItems();
    void addItem(const std::string& item);
    // The field's text, also before the field is made. setFieldText changes it
    // quietly; setFieldString (the property Text) as a program's edit, seen by
    // fieldChanged.
    std::string fieldText() const;
    void setFieldText(const std::string& text);
    QString fieldString() const;
    void setFieldString(const QString& text);
    // Shows the list below the field, on the entry the field reads (the first such).
    void openList();

    void setColors(const QColor& background, const QColor& text);
    void setItemHeight(int height);

    std::function<void()> onChange;

    void showPopup() override;
    void setVisible(bool visible) override;

signals:
    // The field's text changed, but by setFieldText or a refill of the list.
    void fieldChanged();

protected:
    // Closes the list when the window moves or changes size: it would stay behind,
    // cut off from its field.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void closeList();
    void makeField();

    // Qt's combo box rewrites its field when the list is emptied or gets its first
    // item; this puts the text back without letting the change be seen.
    template <typename Edit> void keepingFieldText(Edit edit);

    QString fieldText_; // until the field is made
    std::optional<QPalette> fieldColours_;
};

} // namespace tk
