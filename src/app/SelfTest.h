#pragma once
// --self-test: loads the whole UI description, shows every page and overlay once and
// reports any QML error or warning through the exit code.
class QQmlApplicationEngine;
class App;

namespace SelfTest {
// Call before the QML is loaded: counts QML warnings from then on.
void InstallMessageCounter();
// Shows each page, message box, loading panel and menu; returns the process exit code.
int Run(App &app, QQmlApplicationEngine &engine);
// --page-tour: a tester outside the process (the screen-reader tests) walks the pages. The app
// prints "pages NAME..." once, then takes lines on standard input: "show NAME" shows that page,
// "scale S" sets the larger-text choice; each is answered with "ready" once the frame is drawn.
void ServePageTour(App &app, QQmlApplicationEngine &engine);
} // namespace SelfTest
