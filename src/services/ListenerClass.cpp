/*
 * Passes app-wide events to the object that carries this component and handles them there. The
 * constructor ties each event name to a static handler, `wake` publishes the object as the relay,
 * and `sendEventTypeOf` sends it the message. The handlers log the event; those for coins and
 * powers also refresh labels from values stored elsewhere, so a sender must update these values
 * first.
 */
#include "services/ListenerClass.h"

#include <utility>

#include "metagame/ExtraPack.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/StoreManager.h"

namespace {

template <class Value>
void logEvent(const char* event, const Value& value) {
    Log::info("***VoskEvent Fired {} ={}", event, value);
}

// Unpacks the argument for a typed handler. A missing argument or one of another type becomes the
// default value: `false` for a status, an empty string for a product.
template <class Argument, class Receiver>
auto taking(Receiver receiver) {
    return [receiver](const std::any& argument) {
        const auto* value = std::any_cast<Argument>(&argument);
        receiver(value ? *value : Argument{});
    };
}

}  // namespace

ListenerClass::ListenerClass() {
    listen(VoskEvents::COINS_UPDATED, [](const std::any&) { coinsupdatedfun(); });
    listen(VoskEvents::MOVES_BUY_STATUS, taking<bool>(movesbuystatusfun));
    listen(VoskEvents::TIME_BUY_STATUS, taking<bool>(timebuystatusfun));
    listen(VoskEvents::LIFE_BUY_STATUS, taking<bool>(lifebuystatusfun));
    listen(VoskEvents::BOOSTER_BUY_STATUS, taking<bool>(boosterbuystatusfun));
    listen(VoskEvents::POWERUP_BUY_STATUS, taking<std::string>(powerupbuystatusfun));
}

void ListenerClass::wake() {
    object().keepAcrossScenes();
    mygobj = object();
}

void ListenerClass::sendEventTypeOf(std::string_view eventtype, const std::any& paramsExtra) {
    // The relay is set in `wake`; an event sent earlier is logged and dropped, not queued.
    if (mygobj)
        mygobj->sendMessage(eventtype, paramsExtra);
    else
        Log::error("The event \"{}\" was sent before there was a relay", eventtype);
}

void ListenerClass::sendEventTypeOf(std::string_view eventtype, const char* text) {
    // A bare literal would be stored as a `const char*`, which the cast to `std::string` in
    // `taking` would not match, and the handler would get an empty string.
    sendEventTypeOf(eventtype, std::string(text));
}

void ListenerClass::coinsupdatedfun() {
    // The event carries no amount; the stored one is read.
    const int coins = Prefs::getInt(StoreManager::KEY_COINS);
    logEvent(VoskEvents::COINS_UPDATED, coins);
    // The map has one in its header and one on the target board.
    for (const SceneObject* object : Scenes::activeObjects())
        if (auto* label = object->name == "totalcoins" ? object->get<Label>() : nullptr) label->setNumber(coins);
}

void ListenerClass::movesbuystatusfun(bool status) {
    logEvent(VoskEvents::MOVES_BUY_STATUS, status);
}

void ListenerClass::timebuystatusfun(bool status) {
    logEvent(VoskEvents::TIME_BUY_STATUS, status);
}

void ListenerClass::lifebuystatusfun(bool status) {
    logEvent(VoskEvents::LIFE_BUY_STATUS, status);
}

void ListenerClass::boosterbuystatusfun(bool status) {
    logEvent(VoskEvents::BOOSTER_BUY_STATUS, status);
}

void ListenerClass::powerupbuystatusfun(const std::string& product_Id) {
    logEvent(VoskEvents::POWERUP_BUY_STATUS, product_Id);
    if (!Scenes::find("BoosterPanel") || !ExtraPack::mee) {
        Log::info("No Booster Panel in the Scene..");
        return;
    }
    // A product without a power slot leaves the counts as they are.
    const std::optional<int> slot = StoreManager::powerSlotOf(product_Id);
    if (Label* count = slot ? ExtraPack::mee->specialPacks_txt[*slot].get() : nullptr)
        count->setNumber(ExtraPack::powerPacks[*slot]);
}
