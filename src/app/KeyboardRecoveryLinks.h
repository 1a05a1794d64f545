#pragma once
// Composition of the on-screen keyboard and its helpers, password recovery, deep links and
// guest-only switches, and the search panel: what the app's composition calls for them.
#include "platform/AppConfig.h"

class App;
struct PlatformServices;

namespace KeyboardRecoveryLinks {

// Creates the components and puts them on the hub; run at the end of the app's composition.
void Compose(App &app, const PlatformServices &platform, const AppConfig &config);
// Starts them (the view has laid out the page panel by now); run before the hub's start-up.
void Start(App &app);

} // namespace KeyboardRecoveryLinks
