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
    readonly property color muted: "#66788A"
    readonly property int headerHeight: 56
    readonly property int radius: 12

    // Type scale (pixel sizes), times the reader's font scale (the platform's large-text
    // setting; the layout checks run at 1.3).
    property real fontScale: 1.0
    readonly property int display: Math.round(28 * fontScale)   // the app's name on the splash page
    readonly property int headline: Math.round(22 * fontScale)  // the title of a page's content
    readonly property int title: Math.round(19 * fontScale)     // the header, section titles, totals
    readonly property int subtitle: Math.round(16 * fontScale)  // message text, menu entries, emphasised lines
    readonly property int body: Math.round(15 * fontScale)      // buttons, list rows, running text
    readonly property int label: Math.round(14 * fontScale)     // small buttons and toggles
    readonly property int caption: Math.round(13 * fontScale)   // field captions, tile names, column heads
    readonly property int overline: Math.round(12 * fontScale)  // badges
    readonly property int symbol: Math.round(38 * fontScale)    // glyphs drawn as text (rating stars)

    // Spacing.
    readonly property int pageMargin: 24
    readonly property int spacing: 12
}
