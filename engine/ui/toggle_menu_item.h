#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/ui/menu_item.h"

namespace engine {

// A switch: it shows one of its sub-items (index 0 first) and moves to the next one, wrapping
// round, each time it is tapped, before its handler runs. Its content size is the shown
// sub-item's. Setting the index from code runs no handler.
class ToggleMenuItem : public MenuItem {
public:
    static ToggleMenuItem* create(MenuHandler handler, const std::vector<MenuItem*>& subItems);
    virtual bool initWithItems(MenuHandler handler, const std::vector<MenuItem*>& subItems);

    void addSubItem(MenuItem* item);
    MenuItem* subItem(size_t index) const;

    // An index past the end is ignored.
    void setSelectedIndex(size_t index);
    size_t selectedIndex() const { return selectedIndex_; }
    MenuItem* selectedItem() const { return subItem(selectedIndex_); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(unsigned char opacity) override;
    void setColour(Rgb colour) override;

protected:
    ToggleMenuItem() = default;

private:
    void showSelected();

    std::vector<RefPtr<MenuItem>> subItems_;
    size_t selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;
};

}  // namespace engine
