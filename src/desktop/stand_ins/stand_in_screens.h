// What a phone's store and ad service would draw over the game: the sheet that confirms a purchase, the ad itself, and
// the ad service's debugger.
#pragma once

namespace corvanta {

class LocalAds;
class LocalStore;
class Widget;

/// The layer belongs above all of the game's own. The store and the ads must outlive it.
void AddStandInScreens(Widget& layer, LocalStore& store, LocalAds& ads);

} // namespace corvanta
