#pragma once
// Asks the window system how it repeats a held key, and for the clearest
// way where it can choose: an X server is asked for detectable auto-repeat,
// so that it sends repeated presses and one release, never a release while
// the key is held (which would leave every release waiting to see whether a
// press follows). The answer goes to the key-release rules.
namespace tresilva {

// Needs the application object; repeated calls ask again.
void InstallKeyRepeat();

}  // namespace tresilva
