pragma Singleton
import QtQuick
import Quellix

// Colours, the type scale and the spacing every page uses; pages name a size here rather
// than giving pixels.
QtObject {
    readonly property color brand: Qt.rgba(4 / 255, 120 / 255, 185 / 255, 1)
    readonly property color brandDark: "#035A8B"
    readonly property color brandLight: "#EAF4FB"
    readonly property color line: "#D6E6F2"
    readonly property color accent: "#F5A623"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#1F2933"
    readonly property color muted: "#5A6B7C"
    // Text of a control that cannot be used: still 4.5:1 on white, told apart by its outline.
    readonly property color disabledText: "#6B7785"
    // The outline of the control the keyboard is on.
    readonly property color focusRing: "#F5A623"
    // The smallest control a finger can hit, in dp.
    readonly property int minimumTarget: 48
    readonly property int headerHeight: 56
    readonly property int radius: 12

    // Type scale (pixel sizes), grown by the device's text size and the app's "Larger text".
    // Set by the main window from the hub (a component shown alone keeps the standard size).
    property real textScale: 1
    readonly property int display: Math.round(28 * textScale)   // the app's name on the splash page
    readonly property int headline: Math.round(22 * textScale)  // the title of a page's content
    readonly property int title: Math.round(19 * textScale)     // the header, section titles, totals
    readonly property int subtitle: Math.round(16 * textScale)  // message text, menu entries, emphasised lines
    readonly property int body: Math.round(15 * textScale)      // buttons, list rows, running text
    readonly property int label: Math.round(14 * textScale)     // small buttons and toggles
    readonly property int caption: Math.round(13 * textScale)   // field captions, tile names, column heads
    readonly property int overline: Math.round(12 * textScale)  // badges
    readonly property int symbol: Math.round(38 * textScale)    // glyphs drawn as text (rating stars)

    // Spacing.
    readonly property int pageMargin: 24
    readonly property int spacing: 12
}
