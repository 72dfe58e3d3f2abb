// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// A named part of the program with an owner. The owner lists what it owns in
// creation order; ownership is independent of where a control is drawn (its Qt
// parent), so a control drawn inside a frame can still be owned by the window.
class Component {
public:
    Component(QObject& self, Component* owner, std::string name);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    Component* owner() const { return owner_; }
    const std::vector<Component*>& components() const { return owned_; }
    QObject& object() const { return self_; }

    // The first owned component, in creation order, whose name equals `name` with
    // only the letters a..z of both taken as capitals.
    Component* findComponent(std::string_view name) const;

private:
    QObject& self_;
    Component* owner_;
    std::string name_;
    std::vector<Component*> owned_;
};

} // namespace tk
