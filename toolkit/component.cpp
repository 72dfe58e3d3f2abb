// SPDX-License-Identifier: GPL-3.0-or-later
#include "component.h"

#include "text.h"

#include <algorithm>

namespace tk {

Component::Component(QObject& self, Component* owner, std::string name)
    : self_(self), owner_(owner), name_(std::move(name))
{
    self_.setObjectName(fromWindows1252(name_));
    if (owner_)
        owner_->owned_.push_back(this);
}

Component::~Component()
{
    // The owner may go first (its Qt parent deletes controls after it): forget it.
    for (Component* owned : owned_)
        owned->owner_ = nullptr;
    if (owner_)
        std::erase(owner_->owned_, this);
}

Component* Component::findComponent(std::string_view name) const
{
    const auto it = std::find_if(owned_.begin(), owned_.end(),
                                 [&](const Component* c) { return sameTextAscii(c->name(), name); });
    return it == owned_.end() ? nullptr : *it;
}

} // namespace tk
