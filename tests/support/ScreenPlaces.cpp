/*
 * Finds the rectangles of menu titles, menu items, list rows and alert buttons by asking the
 * platform's own layout functions, and turns them into script lines. Each query starts a platform
 * in the given mode, takes the rectangle by value and stops the platform again when its ModeScope
 * goes out of scope.
 */
#include "support/ScreenPlaces.h"

#include "platform/widgets/ModalLayout.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

// The platform in one video mode for as long as the object lives.
class ModeScope {
public:
    explicit ModeScope(int mode) {
        StartPlatform(device_);
        SetVideoMode(mode);
    }
    ~ModeScope() {
        // Runs for lists and alert boxes too, where no bar was built. The device is a member, so
        // it outlives StopPlatform.
        MenuBarRemove();
        StopPlatform();
    }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    HeadlessDevice device_;
};

std::string Middle(const ModalRect& rect) {
    // Integer division rounds down: x 10 with width 5 gives 12.
    return std::to_string(rect.x + rect.width / 2) + " " + std::to_string(rect.y + rect.height / 2);
}

}  // namespace

ModalRect MenuTitleOnScreen(int mode, const std::vector<std::string>& menus, int menu) {
    ModeScope scope(mode);
    MenuBarBuild(menus);
    return MenuTitleRect(menu);
}

ModalRect MenuItemOnScreen(int mode, const std::vector<std::string>& menus, int menu, int item) {
    ModeScope scope(mode);
    MenuBarBuild(menus);
    return MenuItemRect(menu, item);
}

ModalRect ChoiceRowOnScreen(int mode, std::string_view list, int row) {
    ModeScope scope(mode);
    return ChoiceListRowRect(list, row);
}

ModalRect AlertButtonOnScreen(int mode, std::string_view message, std::string_view buttons,
                              int button) {
    ModeScope scope(mode);
    return AlertButtonRect(1, message, buttons, button);
}

std::string MoveTo(const ModalRect& rect) {
    return "move " + Middle(rect) + "\n";
}

std::string ClickOn(const ModalRect& rect) {
    return "click " + Middle(rect) + "\n";
}
