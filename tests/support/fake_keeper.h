// A GameKeeper with no app around it: its time moves when a test moves it, and it notes what it is told.
#pragma once

#include "simulation/game_keeper.h"

#include <deque>

namespace corvanta {

class FakeKeeper : public GameKeeper {
public:
    double time = 0;
    std::deque<Product> pendingPurchases;

    std::vector<std::string> events; ///< "stations id=1 purch=soft level=0"
    int saveFailedDialogs = 0;       ///< For whatever reason.
    int diskFullDialogs = 0;
    std::function<void()> retryRead; ///< Set while the player is told that the save could not be read.
    std::string uploadedDatabase;

    double fixedTime() const override { return time; }

    std::optional<Product> GetNextPendingPurchase() override {
        return pendingPurchases.empty() ? std::nullopt : std::optional(pendingPurchases.front());
    }

    void ResolvePendingPurchase(const Product& product) override { std::erase(pendingPurchases, product); }

    void ReportEvent(const std::string& id, const EventParameters& parameters) override {
        std::string& text = events.emplace_back(id);
        for (const auto& [name, value] : parameters)
            text += " " + name + "=" + value;
    }

private:
    void ShowDiskFull() override {
        ++saveFailedDialogs;
        ++diskFullDialogs;
    }
    void ShowCannotWrite() override { ++saveFailedDialogs; }
    void ShowDiskUnreadable(std::function<void()> retry) override { retryRead = std::move(retry); }
    void UploadDatabase(const std::string& json) override { uploadedDatabase = json; }
    void EnterMap() override {}
};

} // namespace corvanta
