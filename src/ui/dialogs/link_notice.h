// Opens the links that the game's buttons lead to, and tells the player in words when one leads nowhere: it has no
// address in this version of the game, or nothing on this device could open it. The words stand over every screen
// for a few seconds and let every tap through to what lies below.
#pragma once

#include "base/service.h"
#include "engine/widgets/widget.h"

#include <string>

namespace corvanta {

class LocalizedLabel;

class LinkNotice final : public Widget, public Service<LinkNotice> {
public:
    static constexpr float SHOWN_SECONDS = 4;

    LinkNotice();

    /// Opens the link for the click that asked for it: the rest of a burst of clicks there opens nothing more.
    static void OpenForClick(const std::string& url);

    /// Opens a link that the game has made on its own time.
    static void Open(const std::string& url);

private:
    void Say(std::string key);

    Widget& plate_;
    LocalizedLabel& text_;
    TweenHandle fade_;
};

} // namespace corvanta
