#pragma once

#include <string>

#include "platform/backend/Record.h"
#include "platform/scene/Component.h"

/// The device's anonymous account. It signs up and logs in when it starts, and is the one path by which progress
/// reaches the backend, or comes back from it. Nothing waits for it: the game plays the same without a connection.
class InitializeBackendUser final : public Component {
public:
    static inline Ref<InitializeBackendUser> mee;

    std::string userId;

    /// The logged-in player's record; null while nobody is logged in.
    static const Record* currentRecord();
    /// The record's field for the best score of a map level.
    static std::string bestScoreKey(int level);

    /// Writes one field. A best score below the record's is not written: the record's comes to this device instead.
    void saveUserDataToBackend(const std::string& key, const FieldValue& value);
    /// Gives both this device and the record the higher of their stars for each level.
    void SetStarsFromBackend();
    void saveReferrer(const std::string& referrer);
    /// Takes the push token off the record. Does nothing while nobody is logged in.
    static void turnNotificationsOff();

    /// Signs up and logs in, should the install's identity not have been readable when the game started.
    void signInOnceIdentityIsRead();

    /// Reports something that happened on the current level.
    static void storeAnlyticsData(const std::string& etype);
    void pluginAnalytics(const std::string& etype) { storeAnlyticsData(etype); }

private:
    void start() override;
    void signIn();
    void onLoggedIn(int randomSum);

    bool signingIn = false;
};
