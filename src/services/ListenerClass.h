#pragma once

#include <any>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "services/VoskEvents.h"

/// Relays app-wide events by name to the components of its object, and is itself the receiver that keeps the coin
/// display and the power counts up to date. It lives for the whole run.
class ListenerClass final : public Component {
public:
    static inline Ref<SceneObject> mygobj;

    ListenerClass();

    /// The receivers have run by the time this returns.
    static void sendEventTypeOf(std::string_view eventtype, const std::any& paramsExtra = {});
    /// Text always travels as a `std::string`.
    static void sendEventTypeOf(std::string_view eventtype, const char* text);

    static void coinsupdatedfun();
    static void movesbuystatusfun(bool status);
    static void timebuystatusfun(bool status);
    static void lifebuystatusfun(bool status);
    static void boosterbuystatusfun(bool status);
    static void powerupbuystatusfun(const std::string& product_Id);

private:
    void wake() override;
};
