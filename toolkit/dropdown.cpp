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
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: the field applies exactly what was typed.
    setCompleter(nullptr);
    // A choice counts even when it repeats the field's text.
    connect(this, &QComboBox::activated, this, [this] { runHandler(onChange); });
    // textEdited comes only from the keyboard, never from the program.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { runHandler(onChange); });
}

template <typename Edit> void DropDown::keepingFieldText(Edit edit)
{
    const QSignalBlocker blockCombo(this);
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
    return toWindows1252(lineEdit()->text());
}

void DropDown::setFieldText(const std::string& text)
{
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(fromWindows1252(text));
}

void DropDown::openList()
{
    showPopup();
}

void DropDown::showPopup()
{
    // The window is watched from the first opening on; installing twice is harmless.
    window()->installEventFilter(this);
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
    lineEdit()->setPalette(colours);
}

void DropDown::setItemHeight(int height)
{
    setComboItemHeight(*this, height);
}

} // namespace tk
