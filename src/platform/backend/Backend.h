#pragma once

#include <memory>
#include <vector>

#include "platform/backend/Record.h"
#include "platform/scene/Ref.h"

class Transport;

/// The logged-in player's record as this device knows it. What is set here stays set, through
/// failed saves and through fetches, until a save has carried it to the backend.
class BackendUser final {
public:
    const Record& record() const { return record_; }
    void set(const std::string& key, FieldValue value);

private:
    friend class Backend;

    void markSaved(const Record& saved);
    void refresh(Record fetched);

    std::string name_;
    std::string session_;
    Record record_;
    Record unsaved_;
};

/// The client of the account service. Every request returns at once; its completion runs on the
/// main loop in a later frame, unless the asker is gone by then. Nothing is retried or reported.
class Backend final : public Referable {
public:
    using Completion = std::function<void(bool succeeded)>;

    struct Credentials {
        std::string username;
        std::string password;
        std::string email{};
    };

    /// Asks for the records of a class. A condition whose field is left empty does not apply.
    struct Query {
        std::string className = "User";
        std::string having{};  ///< a field that must be present
        std::string where{};   ///< a field that must hold one of `isOneOf`
        std::vector<std::string> isOneOf{};
    };

    explicit Backend(std::unique_ptr<Transport> transport);
    ~Backend();

    /// The game's client. Until it is connected to anything else, it talks to a service inside the game that keeps its
    /// accounts in the data folder and answers by the next frame, so that tests and playtests repeat exactly.
    static Backend& client();
    /// For real play: connects to the server named in the settings or, when none is, moves the service inside the game
    /// off the main loop.
    static void connectForPlay();
    /// Replaces the game's client with a logged-out one that uses `transport`.
    static void connect(std::unique_ptr<Transport> transport);
    /// Drops the game's client, as it is before the app starts; the next use makes the one inside the game again.
    static void disconnect();

    void signUp(Referable& asker, const Credentials& credentials, Completion onDone = {});
    void logIn(Referable& asker, const Credentials& credentials, Completion onDone = {});

    /// Null until a log-in has succeeded.
    BackendUser* currentUser() { return user_.get(); }
    /// Sends the fields set since the last good save. Does nothing without a current user.
    void save(Referable& asker, Completion onDone = {});
    /// Brings the current user's record up to date. Does nothing without a current user.
    void fetch(Referable& asker, Completion onDone = {});

    /// `onFound` runs only when the query succeeds.
    void find(Referable& asker, const Query& query, std::function<void(const std::vector<Record>&)> onFound);

    void trackEvent(const std::string& name, const std::map<std::string, std::string>& dimensions);

private:
    struct Message;
    /// Takes in an answer, and says whether it made sense.
    using Reader = std::function<bool(const Message& answer)>;

    void send(const char* operation, const Message& request, Reader read, Referable& asker, Completion onDone);
    bool isLoggedInAs(const std::string& name) const { return user_ && user_->name_ == name; }

    std::unique_ptr<Transport> transport_;
    std::unique_ptr<BackendUser> user_;
};
