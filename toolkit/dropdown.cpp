// SPDX-License-Identifier: GPL-3.0-or-later
#include "dropdown.h"

#include "application.h"
#include "itemheight.h"
#include "text.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

DropDown::DropDown(QWidget* parent, Component* owner, std::string name)
    : QComboBox(parent), Control(*this, owner, std::move(name), true)
{
    setInsertPolicy(QComboBox::NoInsert);
    // A choice counts even when it repeats the field's text.
    connect(this, &QComboBox::activated, this, [this] { runHandler(onChange); });
}

void DropDown::makeField()
{
    {
        const QSignalBlocker block(this);
        setEditable(true);
        lineEdit()->setText(fieldText_);
    }
    // A widget made late joins the end of the window's focus chain; the field belongs
    // right after its drop-down. setTabOrder would take the field for the drop-down
    // it stands in for (its focus proxy), so the proxy steps aside meanwhile.
    QWidget* const proxy = lineEdit()->focusProxy();
    lineEdit()->setFocusProxy(nullptr);
    setTabOrder(this, lineEdit());
    lineEdit()->setFocusProxy(proxy);
    // No completion: the field applies exactly what was typed.
    setCompleter(nullptr);
    if (fieldColours_)
        lineEdit()->setPalette(*fieldColours_);
    // textEdited comes only from the keyboard, never from the program.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { runHandler(onChange); });
    connect(lineEdit(), &QLineEdit::textChanged, this, &DropDown::fieldChanged);
    fieldText_.clear();
}

void DropDown::setVisible(bool visible)
{
    if (visible && !lineEdit())
        makeField();
    // The field is told as the chooser is.
    if (lineEdit())
        lineEdit()->setAccessibleName(accessibleName());
    QComboBox::setVisible(visible);
}

template <typename Edit> void DropDown::keepingFieldText(Edit edit)
{
    const QSignalBlocker blockCombo(this);
    if (!lineEdit()) {
        edit();
        return;
    }
    const QSignalBlocker blockField(lineEdit());
    const QString text = lineEdit()->text();
    edit();
    lineEdit()->setText(text);
}

void DropDown::clearItems()
{
    keepingFieldText([this] { clear(); });
}

void DropDown::addItem(const std::string& item)
{
    keepingFieldText([&] { QComboBox::addItem(fromWindows1252(item)); });
}

std::string DropDown::fieldText() const
{
    return toWindows1252(fieldString());
}

void DropDown::setFieldText(const std::string& text)
{
    if (!lineEdit()) {
        fieldText_ = fromWindows1252(text);
        return;
    }
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(fromWindows1252(text));
}

QString DropDown::fieldString() const
{
    return lineEdit() ? lineEdit()->text() : fieldText_;
}

void DropDown::setFieldString(const QString& text)
{
    if (lineEdit()) {
        lineEdit()->setText(text);
    } else if (text != fieldText_) {
        fieldText_ = text;
        emit fieldChanged();
    }
}

void DropDown::openList()
{
    showPopup();
}

void DropDown::showPopup()
{
    // The window is watched from the first opening on; installing twice is harmless.
    window()->installEventFilter(this);
    // The list opens on the entry the field reads, and on none when none does: a refill
    // leaves Qt's current entry on the first one, which the list would show as chosen.
    keepingFieldText([this] { setCurrentIndex(findText(fieldString())); });
    QComboBox::showPopup();
}

void DropDown::closeList()
{
    if (view()->isVisible())
        hidePopup();
}

bool DropDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Hide:
            closeList();
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void DropDown::moveEvent(QMoveEvent* event)
{
    closeList();
    QComboBox::moveEvent(event);
}

void DropDown::resizeEvent(QResizeEvent* event)
{
    closeList();
    QComboBox::resizeEvent(event);
}

void DropDown::setColors(const QColor& background, const QColor& text)
{
    QPalette colours = palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        colours.setColor(role, background);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        colours.setColor(role, text);
    setPalette(colours);
    fieldColours_ = colours;
    if (lineEdit())
        lineEdit()->setPalette(colours);
}

void DropDown::setItemHeight(int height)
{
    setComboItemHeight(*this, height);
}

} // namespace tk
