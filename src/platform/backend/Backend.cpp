/*
 * Turns each call into a JSON request for the transport. When an answer comes, a reader checks it
 * and takes it in before the asker's completion learns whether it succeeded. The logged-in player
 * lives in `user_`: a log-in makes or reuses it, a save trims its unsaved fields, and a fetch
 * renews its record. The readers of `save` and `fetch` compare the player's name first, since
 * another log-in may have come while they waited.
 */
#include "platform/backend/Backend.h"

#include "Settings.h"
#include "platform/Device.h"
#include "platform/backend/Transport.h"
#include "platform/backend/Wire.h"

/// Keeps the JSON library out of the header.
struct Backend::Message {
    Wire::Json json;

    const Wire::Json& operator[](const char* key) const { return Wire::member(json, key); }
};

namespace {

// Holds null before the first connection and after `disconnect`; `client` takes that null as its
// cue to connect.
std::unique_ptr<Backend>& gameClient() {
    static std::unique_ptr<Backend> client;
    return client;
}

std::unique_ptr<Transport> localTransport(Transport::Pace pace) {
    return Transport::inProcess(Device::dataFolder() + "/accounts.db", pace);
}

}  // namespace

// The value goes into both records: `record_` shows it at once, and `unsaved_` keeps it for the
// next save. The copy has to come before the move.
void BackendUser::set(const std::string& key, FieldValue value) {
    record_.fields[key] = value;
    unsaved_.fields[key] = std::move(value);
}

// A field that was set again while the save was under way still has to go.
void BackendUser::markSaved(const Record& saved) {
    // If coins went out as 5 and were set to 7 meanwhile, 7 differs from 5 and stays for the next
    // save. The type counts too: the number 5 is not the text "5".
    std::erase_if(unsaved_.fields, [&](const auto& field) {
        const auto sent = saved.fields.find(field.first);
        return sent != saved.fields.end() && sent->second == field.second;
    });
}

// The fetched record replaces the old one whole, and the unsaved fields then go on top: with coins
// fetched as 5 but set here to 7, the record shows 7.
void BackendUser::refresh(Record fetched) {
    record_ = std::move(fetched);
    for (const auto& [key, value] : unsaved_.fields) record_.fields[key] = value;
}

Backend::Backend(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

Backend::~Backend() = default;

Backend& Backend::client() {
    if (!gameClient()) connect(localTransport(Transport::Pace::Lockstep));
    return *gameClient();
}

void Backend::connectForPlay() {
    const std::string address = Settings::backendAddress;
    connect(address.empty() ? localTransport(Transport::Pace::Background) : Transport::overHttp(address));
}

void Backend::connect(std::unique_ptr<Transport> transport) {
    // The old client is destroyed here, so references that `client` gave out earlier no longer
    // hold, and answers still due to it are dropped by the `self` check in `send`.
    gameClient() = std::make_unique<Backend>(std::move(transport));
}

void Backend::disconnect() {
    gameClient().reset();
}

void Backend::signUp(Referable& asker, const Credentials& credentials, Completion onDone) {
    const Message request{
        {{"username", credentials.username}, {"password", credentials.password}, {"email", credentials.email}}};
    // Any JSON object counts as success. Nothing is read from it, and `user_` stays as it was, so
    // a sign-up logs nobody in.
    send(
        "signup", request, [](const Message& answer) { return answer.json.is_object(); }, asker, std::move(onDone));
}

void Backend::logIn(Referable& asker, const Credentials& credentials, Completion onDone) {
    const auto read = [this, name = credentials.username](const Message& answer) {
        // Both members are checked before anything changes, so a malformed answer leaves the
        // current user alone.
        if (!answer["session"].is_string() || !answer["record"].is_object()) return false;
        // The same player keeps the old object and with it the unsaved fields, which `refresh`
        // lays over the new record. Another name gets a fresh object, so that one player's fields
        // never go into another's record; pointers from `currentUser` end with the old one.
        if (!isLoggedInAs(name)) user_ = std::make_unique<BackendUser>();
        user_->name_ = name;
        user_->session_ = answer["session"].get<std::string>();
        user_->refresh(Wire::toRecord(answer["record"]));
        return true;
    };
    const Message request{{{"username", credentials.username}, {"password", credentials.password}}};
    send("login", request, read, asker, std::move(onDone));
}

void Backend::save(Referable& asker, Completion onDone) {
    if (!user_) return;
    // `sent` is a copy of what this request carries. The fields stay in `unsaved_` until the
    // answer confirms them, so a failed save loses nothing and the next one sends them again.
    const auto read = [this, name = user_->name_, sent = user_->unsaved_](const Message& answer) {
        if (answer["saved"] != true || !isLoggedInAs(name)) return false;
        user_->markSaved(sent);
        return true;
    };
    const Message request{{{"session", user_->session_}, {"fields", Wire::fromRecord(user_->unsaved_)}}};
    send("save", request, read, asker, std::move(onDone));
}

void Backend::fetch(Referable& asker, Completion onDone) {
    if (!user_) return;
    const auto read = [this, name = user_->name_](const Message& answer) {
        if (!answer["record"].is_object() || !isLoggedInAs(name)) return false;
        user_->refresh(Wire::toRecord(answer["record"]));
        return true;
    };
    send("fetch", {{{"session", user_->session_}}}, read, asker, std::move(onDone));
}

void Backend::find(Referable& asker, const Query& query, std::function<void(const std::vector<Record>&)> onFound) {
    // Shared by the reader, which fills it, and the completion, which hands it on; both run after
    // this call has returned.
    const auto found = std::make_shared<std::vector<Record>>();
    const auto read = [found](const Message& answer) {
        if (!answer["results"].is_array()) return false;
        for (const Wire::Json& result : answer["results"]) found->push_back(Wire::toRecord(result));
        return true;
    };
    const Message request{{{"session", user_ ? user_->session_ : ""},
                           {"class", query.className},
                           {"having", query.having},
                           {"where", query.where},
                           {"isOneOf", query.isOneOf}}};
    send("query", request, read, asker, [found, onFound = std::move(onFound)](bool succeeded) {
        if (succeeded) onFound(*found);
    });
}

void Backend::trackEvent(const std::string& name, const std::map<std::string, std::string>& dimensions) {
    // Skips the client's own `send`, because the answer is ignored and there is neither a user to
    // update nor an asker to tell.
    transport_->send("event", Wire::write({{"name", name}, {"dimensions", dimensions}}), [](const auto&) {});
}

void Backend::send(const char* operation, const Message& request, Reader read, Referable& asker, Completion onDone) {
    transport_->send(operation, Wire::write(request.json),
                     [self = Ref<Backend>(this), read = std::move(read), asker = Ref<Referable>(&asker),
                      onDone = std::move(onDone)](const std::optional<std::string>& answer) {
                         // Must come first: the readers hold a plain `this`, which is gone once
                         // the client has been replaced.
                         if (!self) return;
                         // The reader runs even if the asker is gone, so a log-in or save still
                         // takes effect; only the completion depends on the asker. Without an
                         // answer the reader is skipped.
                         const bool succeeded = answer && read({Wire::parse(*answer)});
                         if (asker && onDone) onDone(succeeded);
                     });
}
