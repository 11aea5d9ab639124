#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The player's coins and everything that coins can buy, at the end of one frame.
/// A frame is saved whole or not at all, so if coins and goods always change hands within one frame, no crash can
/// leave a purchase half done.
class Ledger final {
public:
    static Ledger now();

    /// What has been bought or used since the frame before, in words. Throws a `PlaytestFailure` when the coins that
    /// were paid are not the price of the goods that came, or when the wheel did not pay what it owed.
    std::vector<std::string> dealsSince(const Ledger& before) const;

    int coins = 0;

private:
    int lives_ = 0;
    std::array<int, 3> boosters_{};
    std::vector<int> powers_;
    std::optional<int> wheelOwes_;
    /// An offer of more moves or more time is waiting for its answer.
    bool hasOffer_ = false;
    bool isPlaying_ = false;
};
