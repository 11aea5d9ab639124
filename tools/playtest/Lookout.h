#pragma once

#include <optional>
#include <string>
#include <vector>

/// Takes pictures of what comes and goes by chance, such as a combo's banner, while the script plays on.
class Lookout final {
public:
    Lookout() = default;
    Lookout(const Lookout&) = delete;
    Lookout& operator=(const Lookout&) = delete;
    ~Lookout();

    /// The picture is taken `delay` seconds after the text next shows, if it is still there.
    void watchFor(std::string text, float delay, std::string file);
    /// Throws a `PlaytestFailure` that names the first text whose picture is still to be taken.
    void expectAllSeen() const;

private:
    struct Wish {
        std::string text;
        float delay;
        std::string file;
        std::optional<double> shownSince;
    };

    void look();

    std::vector<Wish> wishes_;
};
